#pragma once
// A picture widget. It is as large as its picture until given a size, which the picture is
// then stretched to, or drawn nine-sliced when it has cap insets. A missing picture leaves it
// empty (a labelled placeholder in a window).
#include <string>

#include "engine/core/NineSlice.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ImageSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    ENGINE_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& image, ImageSource source = ImageSource::Auto);
    bool init() override;
    const char* typeName() const override { return "ImageView"; }

    // Replaces the picture; false when it was not found.
    bool loadTexture(const std::string& image, ImageSource source = ImageSource::Auto);
    const std::string& getImageName() const { return image_; }
    bool hasImage() const { return sprite_->getSpriteFrame() != nullptr; }
    Sprite* getImageRenderer() const { return sprite_.get(); }
    // Cuts for drawing the picture nine-sliced at the widget's size; empty stretches it whole.
    void setCapInsets(const CapInsets& insets) { sprite_->setCapInsets(insets); }
    const CapInsets& getCapInsets() const { return sprite_->getCapInsets(); }

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Size naturalSize() const override { return imageSize(*sprite_); }

private:
    RefPtr<NineSliceSprite> sprite_;  // draws the picture; not part of the tree
    std::string image_;
};

}  // namespace engine
