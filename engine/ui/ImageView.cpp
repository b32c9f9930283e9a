/*
 * Draws one picture through a sprite kept outside the node tree. Loading passes the name to the
 * sprite and then refreshes the natural size, which is taken from it; each draw first fits the
 * sprite to the widget's current size.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView* ImageView::create(const std::string& image, ImageSource source) {
    ImageView* view = create();
    if (view) view->loadTexture(image, source);
    return view;
}

bool ImageView::init() {
    sprite_ = NineSliceSprite::create();
    return sprite_ && Widget::init();
}

bool ImageView::loadTexture(const std::string& image, ImageSource source) {
    image_ = image;
    bool found = loadImage(*sprite_, image, source);
    refreshNaturalSize();
    return found;
}

void ImageView::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    sprite_->setContentSize(getContentSize());
    sprite_->draw(renderer, world, opacity, color);
}

}  // namespace engine
