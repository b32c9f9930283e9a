#include "engine/ui/LoadingBar.h"

#include <cmath>

namespace engine {

LoadingBar* LoadingBar::create(const std::string& image, float percent) {
    return create(image, ImageSource::Auto, percent);
}

LoadingBar* LoadingBar::create(const std::string& image, ImageSource source, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(image, source);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    fill_ = Sprite::create();
    return fill_ && Widget::init();
}

bool LoadingBar::loadTexture(const std::string& image, ImageSource source) {
    image_ = image;
    bool found = loadImage(*fill_, image, source);
    full_ = fill_->getSpriteFrame();
    refreshNaturalSize();
    updateFill();
    return found;
}

void LoadingBar::setPercent(float percent) {
    float p = std::isnan(percent) ? 0 : percent;
    p = p < 0 ? 0 : (p > 100 ? 100 : p);
    if (p == percent_) return;
    percent_ = p;
    updateFill();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    updateFill();
}

void LoadingBar::updateFill() {
    if (!full_) return;  // the sprite keeps the missing name and draws its placeholder
    // The visible part as a frame of its own: the region of the picture that shows, cut from
    // the end the bar fills from. A frame stored turned in its atlas runs along the other axis.
    const float f = percent_ / 100.0f;
    const bool fromRight = direction_ == Direction::Right;
    Rect r = full_->getRect();
    if (full_->isRotated()) {
        // Stored turned: the picture's left edge lies at the bottom of the stored region.
        float h = r.size.height * f;
        r = Rect(r.origin.x, fromRight ? r.origin.y : r.origin.y + r.size.height - h, r.size.width, h);
    } else {
        float w = r.size.width * f;
        r = Rect(fromRight ? r.origin.x + r.size.width - w : r.origin.x, r.origin.y, w, r.size.height);
    }
    fill_->setSpriteFrame(SpriteFrame::create(full_->getTexture(), r, full_->isRotated()));
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    const Size size = getContentSize();
    if (!full_) {
        fill_->setContentSize(size);
        fill_->draw(renderer, world, opacity, color);
        return;
    }
    if (percent_ <= 0) return;
    const float width = size.width * percent_ / 100.0f;
    fill_->setContentSize(Size(width, size.height));
    const float x = direction_ == Direction::Right ? size.width - width : 0;
    fill_->draw(renderer, world * AffineTransform{1, 0, 0, 1, x, 0}, opacity, color);
}

}  // namespace engine
