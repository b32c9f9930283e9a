/*
 * Paints a panel's color and then its picture, both tinted and faded by the values passed to draw.
 * The picture's sprite exists only while a name is set.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Renderer.h"

namespace engine {

namespace {
// Multiplies two channels where 255 stands for one, rounding to nearest: 255 and 90 give 90, 128
// and 128 give 64.
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    return true;
}

bool Layout::setBackgroundImage(const std::string& image, const CapInsets& insets, ImageSource source) {
    backgroundName_ = image;
    // Dropping the sprite drops its cap insets too, so getBackgroundCapInsets returns empty ones
    // afterwards.
    if (image.empty()) {
        backgroundImage_.reset();
        return true;
    }
    if (!backgroundImage_) backgroundImage_ = NineSliceSprite::create();
    backgroundImage_->setCapInsets(insets);
    return loadImage(*backgroundImage_, image, source);
}

const CapInsets& Layout::getBackgroundCapInsets() const {
    // Static because the function returns a reference, which must outlive the call.
    static const CapInsets none;
    return backgroundImage_ ? backgroundImage_->getCapInsets() : none;
}

void Layout::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    const Size& size = getContentSize();
    if (opacity == 0 || size.width <= 0 || size.height <= 0) return;
    if (background_.a != 0) {
        Color4B fill(mul(background_.r, color.r), mul(background_.g, color.g), mul(background_.b, color.b),
                     mul(background_.a, opacity));
        renderer.addQuad(nullptr, world, size, Rect(0, 0, 1, 1), fill);
    }
    if (backgroundImage_) {
        backgroundImage_->setContentSize(size);
        backgroundImage_->draw(renderer, world, opacity, color);
    }
}

}  // namespace engine
