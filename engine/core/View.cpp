/*
 * Maps window pixels to design points and back. Changes to the frame size, design size or policy
 * end in updateScale, which derives the scales and viewport that both conversions read.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace engine {

View* View::createWithRect(const std::string& name, const Rect& rect, float zoom) {
    View* v = createRef<View>();
    if (!v) return nullptr;
    v->name_ = name;
    v->zoom_ = zoom > 0 ? zoom : 1;
    // The rectangle's size serves twice: zoomed as the frame, unzoomed as the design size.
    v->frameSize_ = Size(rect.size.width * v->zoom_, rect.size.height * v->zoom_);
    v->designSize_ = rect.size;
    v->updateScale();
    return v;
}

void View::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void View::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        // Scales of 1 keep the divisions in windowToDesign defined when a size is empty.
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(Vec2(), frameSize_);
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
    // Centres the scaled design area. With ShowAll, a 100x100 design in a 300x200 frame scales by
    // 2, giving a 200x200 viewport at (50, 0).
    viewport_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Size View::getVisibleSize() const { return designSize_; }

Vec2 View::getVisibleOrigin() const { return Vec2(); }

Vec2 View::windowToDesign(const Vec2& pixel) const {
    float x = (pixel.x - viewport_.origin.x) / scaleX_;
    float yFromTop = (pixel.y - viewport_.origin.y) / scaleY_;
    // Flips the y axis: in that example pixel (50, 0) becomes point (0, 100).
    return Vec2(x, designSize_.height - yFromTop);
}

Vec2 View::designToWindow(const Vec2& point) const {
    return Vec2(point.x * scaleX_ + viewport_.origin.x, (designSize_.height - point.y) * scaleY_ + viewport_.origin.y);
}

}  // namespace engine
