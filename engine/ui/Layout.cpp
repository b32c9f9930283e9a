#include "engine/ui/Layout.h"

#include "engine/core/Renderer.h"

namespace engine {

namespace {
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    return true;
}

void Layout::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    const Size& size = getContentSize();
    if (background_.a == 0 || opacity == 0 || size.width <= 0 || size.height <= 0) return;
    Color4B fill(mul(background_.r, color.r), mul(background_.g, color.g), mul(background_.b, color.b),
                 mul(background_.a, opacity));
    renderer.addQuad(nullptr, world, size, Rect(0, 0, 1, 1), fill);
}

}  // namespace engine
