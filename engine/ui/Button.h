#pragma once
// A push button: three looks (normal, pressed while highlighted, disabled while not enabled
// or not bright), each a sprite frame or an image file, and an optional title. The button is
// as large as its normal picture until given a size, which the pictures are stretched to; a
// button whose pictures are missing draws nothing (a placeholder in a window) but is still hit
// anywhere in its content size. A look that was not given falls back to the normal one.
//
// The title is the child Text named "Text", so code that looks the label up by name finds it
// whether the button made it or a layout put it there. Press feedback beyond the pressed
// picture (scaling, tinting, sounds) is the caller's; an optional zoom enlarges the pictures
// while pressed.
#include <cmath>
#include <string>

#include "engine/core/NineSlice.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ImageSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static constexpr const char* kTitleName = "Text";
    static constexpr float kDefaultTitleFontSize = 24;

    ENGINE_CREATE_FUNC(Button)
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", ImageSource source = ImageSource::Auto);
    bool init() override;
    const char* typeName() const override { return "Button"; }

    // --- looks ------------------------------------------------------------------------------
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      ImageSource source = ImageSource::Auto);
    bool loadTextureNormal(const std::string& image, ImageSource source = ImageSource::Auto);
    bool loadTexturePressed(const std::string& image, ImageSource source = ImageSource::Auto);
    bool loadTextureDisabled(const std::string& image, ImageSource source = ImageSource::Auto);
    const std::string& getNormalImage() const { return normalName_; }
    const std::string& getPressedImage() const { return pressedName_; }
    const std::string& getDisabledImage() const { return disabledName_; }
    enum class Look { Normal, Pressed, Disabled };
    // The look the button shows now.
    Look getLook() const;
    // Cuts shared by the three looks for drawing them nine-sliced; empty stretches them whole.
    void setCapInsets(const CapInsets& insets);
    const CapInsets& getCapInsets() const { return normal_->getCapInsets(); }

    // Extra scale of the pictures while pressed (0.1 draws them at 110 %); off by default.
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = std::isfinite(scale) ? scale : 0; }
    float getZoomScale() const { return zoomScale_; }

    // --- title ------------------------------------------------------------------------------
    // Creates the "Text" child on first use, centred on the button.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(const Color4B& color);
    // The "Text" child, or null when there is none yet.
    Text* getTitleLabel() const;

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Size naturalSize() const override { return imageSize(*normal_); }
    void onSizeChanged() override;

private:
    Text* ensureTitle();

    RefPtr<NineSliceSprite> normal_, pressed_, disabled_;  // draw the looks; not part of the tree
    std::string normalName_, pressedName_, disabledName_;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
    RefPtr<Text> ownTitle_;  // the title this button made, kept centred while it is the "Text" child
};

}  // namespace engine
