/*
 * Keeps one sprite for each look and chooses among them at draw time from the widget's enabled,
 * bright and highlighted state, so a change of state needs no work here. The sprites are not
 * children: draw sizes and paints them itself. The title is a child found by name, and the setters
 * create it when there is none. Only a title made here is moved when the button's size changes.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace engine {

// A picture that is not found does not fail creation: the button is returned all the same.
Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       ImageSource source) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, source);
    return button;
}

// The sprites are created first because the size, loading and drawing code uses them without
// checking for null.
bool Button::init() {
    normal_ = NineSliceSprite::create();
    pressed_ = NineSliceSprite::create();
    disabled_ = NineSliceSprite::create();
    if (!normal_ || !pressed_ || !disabled_ || !Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          ImageSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(pressed, source);
    loadTextureDisabled(disabled, source);
}

// Only the normal picture decides the natural size, so the other two loads do not refresh it.
bool Button::loadTextureNormal(const std::string& image, ImageSource source) {
    normalName_ = image;
    bool found = loadImage(*normal_, image, source);
    refreshNaturalSize();
    return found;
}

bool Button::loadTexturePressed(const std::string& image, ImageSource source) {
    pressedName_ = image;
    return loadImage(*pressed_, image, source);
}

bool Button::loadTextureDisabled(const std::string& image, ImageSource source) {
    disabledName_ = image;
    return loadImage(*disabled_, image, source);
}

// Disabled is tested first, so a button that is highlighted and disabled at once shows the
// disabled look.
Button::Look Button::getLook() const {
    if (!isEnabled() || !isBright()) return Look::Disabled;
    return isHighlighted() ? Look::Pressed : Look::Normal;
}

// --- title ----------------------------------------------------------------------------------

Text* Button::getTitleLabel() const { return dynamic_cast<Text*>(getChildByName(kTitleName)); }

// Looks for an existing child first, so a layout's title is reused and never becomes ownTitle_.
Text* Button::ensureTitle() {
    if (Text* title = getTitleLabel()) return title;
    Text* title = Text::create("", "", kDefaultTitleFontSize);
    if (!title) return nullptr;
    title->setTextHorizontalAlignment(TextHAlignment::Center);
    title->setTextVerticalAlignment(TextVAlignment::Center);
    addChild(title, 1, std::string(kTitleName));
    // Must be set before onSizeChanged, which centres the title only when it is the one held here.
    ownTitle_ = title;
    onSizeChanged();
    return title;
}

void Button::setTitleText(const std::string& text) {
    if (Text* title = ensureTitle()) title->setString(text);
}

std::string Button::getTitleText() const {
    Text* title = getTitleLabel();
    return title ? title->getString() : std::string();
}

void Button::setTitleFontName(const std::string& font) {
    if (Text* title = ensureTitle()) title->setFontName(font);
}

void Button::setTitleFontSize(float size) {
    if (Text* title = ensureTitle()) title->setFontSize(size);
}

void Button::setTitleColor(const Color4B& color) {
    if (Text* title = ensureTitle()) title->setTextColor(color);
}

// Once the made title is no longer the child found by name, the reference is let go, and that
// title is not centred again even if it is added back.
void Button::onSizeChanged() {
    // Only the title this button made follows its centre; a layout's own "Text" keeps its place.
    if (ownTitle_ && ownTitle_.get() == getTitleLabel()) {
        const Size& s = getContentSize();
        ownTitle_->setPosition(Vec2(s.width / 2, s.height / 2));
    } else {
        ownTitle_.reset();
    }
}

void Button::setCapInsets(const CapInsets& insets) {
    normal_->setCapInsets(insets);
    pressed_->setCapInsets(insets);
    disabled_->setCapInsets(insets);
}

// --- drawing --------------------------------------------------------------------------------

void Button::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    // The fallback to the normal look depends on whether a name was given, not on whether its
    // picture was found. A pressed picture that is missing therefore does not bring back the
    // normal one.
    Sprite* look = normal_.get();
    const Look state = getLook();
    if (state == Look::Disabled && !disabledName_.empty()) look = disabled_.get();
    else if (state == Look::Pressed && !pressedName_.empty()) look = pressed_.get();
    if (!look->getSpriteFrame() && !look->isMissing()) return;  // no picture asked for
    const Size size = getContentSize();
    look->setContentSize(size);
    AffineTransform t = world;
    if (pressedAction_ && state == Look::Pressed && zoomScale_ != 0) {
        // Grows about the centre so the button stays where it is.
        const float z = 1 + zoomScale_;
        // The shift makes up for scaling from the corner. With zoom 0.1 and width 200, z is 1.1
        // and x moves by -10, so the picture spans -10 to 210 and its centre stays at 100. Only
        // the picture gets this transform, not the title.
        t = world * AffineTransform{z, 0, 0, z, size.width * (1 - z) / 2, size.height * (1 - z) / 2};
    }
    look->draw(renderer, t, opacity, color);
}

}  // namespace engine
