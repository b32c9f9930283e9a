#pragma once
// A panel: a rectangular container widget, optionally filled with a color and covered by a
// picture (nine-sliced when given cap insets), both behind its children. A touch-enabled
// panel takes every touch over its area and, swallowing by default, keeps it from everything
// behind it: that is how a popup's full-screen background blocks the screen below. A panel
// that is not touch-enabled (the default), disabled or hidden lets touches through. Its
// children are in front of it and are asked first. Anchored at its bottom-left corner.
#include <string>

#include "engine/core/NineSlice.h"
#include "engine/ui/ImageSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Layout : public Widget {
public:
    ENGINE_CREATE_FUNC(Layout)
    bool init() override;
    const char* typeName() const override { return "Layout"; }

    // Alpha 0 (the default) draws nothing.
    void setBackgroundColor(const Color4B& color) { background_ = color; }
    const Color4B& getBackgroundColor() const { return background_; }
    // A picture over the whole panel, drawn over the color; an empty name removes it. False
    // when the picture was not found.
    bool setBackgroundImage(const std::string& image, const CapInsets& insets = {},
                            ImageSource source = ImageSource::Auto);
    const std::string& getBackgroundImage() const { return backgroundName_; }
    const CapInsets& getBackgroundCapInsets() const;

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    Color4B background_{0, 0, 0, 0};
    RefPtr<NineSliceSprite> backgroundImage_;  // only while a picture is set; not part of the tree
    std::string backgroundName_;
};

}  // namespace engine
