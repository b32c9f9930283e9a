#pragma once
// The window (or offscreen surface) seen from the game: its size in pixels, the design
// resolution the game lays itself out in, and conversion of window points to design points.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,  // stretch to fill, x and y scaled separately
    ShowAll,   // uniform scale, letterboxed
};

class View : public Ref {
public:
    static View* createWithRect(const std::string& name, const Rect& rect, float zoom = 1.0f);
    bool init() { return true; }

    const std::string& getName() const { return name_; }
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(float width, float height);
    float getZoom() const { return zoom_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the window, in pixels.
    Rect getViewport() const { return viewport_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Window pixels (top-left origin) to design points (bottom-left origin).
    Vec2 windowToDesign(const Vec2& pixel) const;
    Vec2 designToWindow(const Vec2& point) const;

private:
    void updateScale();
    std::string name_;
    Size frameSize_;
    Size designSize_;
    float zoom_ = 1;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
};

}  // namespace engine
