#include "engine/ui/ImageSource.h"

namespace engine {

bool loadImage(Sprite& sprite, const std::string& name, ImageSource source) {
    if (name.empty()) {
        // Clears the picture and the remembered name, so nothing is drawn, not even a placeholder.
        sprite.setTexture(std::string());
        return true;
    }
    if (source == ImageSource::File) return sprite.setTexture(name);
    // A frame name with no atlas entry falls back to the file of that name.
    return sprite.setSpriteFrame(name);
}

Size imageSize(const Sprite& sprite) {
    SpriteFrame* frame = sprite.getSpriteFrame();
    return frame ? frame->getOriginalSize() : Size();
}

}  // namespace engine
