#pragma once
// A panel: a rectangular container widget, optionally filled with a color. A touch-enabled
// panel takes every touch over its area and, swallowing by default, keeps it from everything
// behind it: that is how a popup's full-screen background blocks the screen below. A panel
// that is not touch-enabled (the default), disabled or hidden lets touches through. Its
// children are in front of it and are asked first. Anchored at its bottom-left corner.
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

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    Color4B background_{0, 0, 0, 0};
};

}  // namespace engine
