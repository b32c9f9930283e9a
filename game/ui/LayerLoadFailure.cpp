/*
 * Builds a failure screen in code, from filled boxes and fitted texts, without loading a layout.
 * The failure code picks a title, a message and a button label, each read from the text table with
 * built-in English behind it. Creation adds the backdrop first and the panel over it, and fails as
 * a whole when the button could not be made. The first release of the button runs the caller's
 * action; taking the layer down is left to that action.
 */
#include "game/ui/LayerLoadFailure.h"

#include <new>
#include <string>

#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

const engine::Color4B kBackdropColor{62, 104, 150, 255};
const engine::Color4B kFrameColor{96, 62, 38, 255};
const engine::Color4B kPanelColor{252, 243, 224, 255};
const engine::Color4B kTitleBandColor{236, 144, 58, 255};
const engine::Color4B kButtonColor{76, 172, 84, 255};
const engine::Color4B kTitleTextColor{255, 255, 255, 255};
const engine::Color4B kMessageTextColor{88, 58, 36, 255};

const engine::Size kPanelSize{600, 420};
constexpr float kFrameWidth = 8;
constexpr float kTitleBandHeight = 96;
const engine::Size kButtonSize{320, 96};
constexpr float kButtonBottom = 40;
constexpr float kTitleFontSize = 44;
constexpr float kMessageFontSize = 32;
constexpr float kButtonFontSize = 38;
constexpr float kTextMargin = 40;
constexpr float kMessageGap = 20;
constexpr float kButtonPadding = 16;

// Row numbers first, then the English for the same three places; the brace lists in textsFor rely
// on this order.
struct Texts {
    int titleRow, messageRow, buttonRow;
    const char *title, *message, *button;
};

// The English of the rows, shown when the table itself could not be read.
Texts textsFor(int failure) {
    switch (failure) {
        case LayerLoadFailure::kLevelNotLoaded:
            return {LayerLoadFailure::kLevelTitleRow,
                    LayerLoadFailure::kLevelMessageRow,
                    LayerLoadFailure::kBackToMapRow,
                    "Level not available",
                    "This level could not be loaded.\nPlease try again later.",
                    "Back to map"};
        case LayerLoadFailure::kPanelNotLoaded:
            return {LayerLoadFailure::kScreenTitleRow,  LayerLoadFailure::kPanelMessageRow,
                    LayerLoadFailure::kOkRow,           "Something went wrong",
                    "This window could not be opened.", "OK"};
        case LayerLoadFailure::kWonLevelPanelNotLoaded:
            return {LayerLoadFailure::kWonLevelTitleRow,
                    LayerLoadFailure::kWonLevelMessageRow,
                    LayerLoadFailure::kContinueRow,
                    "Level complete!",
                    "Your reward has been added.\nThis screen could not be shown.",
                    "Continue"};
        // A code without a case of its own gets the general screen texts, so an unknown number
        // still gives a filled panel.
        default:
            return {LayerLoadFailure::kScreenTitleRow,
                    LayerLoadFailure::kScreenMessageRow,
                    LayerLoadFailure::kTryAgainRow,
                    "Something went wrong",
                    "This screen could not be loaded.\nPlease try again.",
                    "Try again"};
    }
}

std::string rowOr(int row, const char* english) {
    std::string text = localizedString(row);
    // An empty string is taken as a missing row, so the English steps in row by row, not for the
    // table as a whole.
    return text.empty() ? english : text;
}

// A filled box of `size` centred at `centre` of its parent.
engine::Layout* addBox(engine::Node* parent, const engine::Vec2& centre, const engine::Size& size,
                       const engine::Color4B& color) {
    engine::Layout* box = engine::Layout::create();
    if (!box) return nullptr;
    // With the anchor in the middle, the position given is the centre; children are still placed
    // from the box's lower left corner.
    box->setAnchorPoint({0.5f, 0.5f});
    box->setContentSize(size);
    box->setPosition(centre);
    box->setBackgroundColor(color);
    parent->addChild(box);
    return box;
}

// A centred text fitted into `box`.
engine::Text* addText(engine::Node* parent, const std::string& value, float fontSize, const engine::Vec2& centre,
                      const engine::Size& box, const engine::Color4B& color) {
    engine::Text* text = engine::Text::create(value, kWesternFont, fontSize);
    if (!text) return nullptr;
    text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    text->setTextVerticalAlignment(engine::TextVAlignment::Center);
    text->setTextColor(color);
    text->setPosition(centre);
    setLocalizedText(text, value, engine::Vec2(box.width, box.height));
    parent->addChild(text);
    return text;
}

}  // namespace

LayerLoadFailure* LayerLoadFailure::create(int failure, std::function<void()> action) {
    auto* layer = new (std::nothrow) LayerLoadFailure();
    if (layer && layer->initWith(failure, std::move(action))) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerLoadFailure::initWith(int failure, std::function<void()> action) {
    if (!Layer::init()) return false;
    setName(kNodeName);
    action_ = std::move(action);
    addBackdrop();
    addPanel(failure);
    // Each early return in addPanel leaves button_ null, so a panel that could offer no way out is
    // reported as a failed creation.
    return button_ != nullptr;
}

void LayerLoadFailure::addBackdrop() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Layout* backdrop = addBox(this, {visible.width / 2, visible.height / 2}, visible, kBackdropColor);
    // Takes every touch, so nothing of the screen below reacts while the panel is up.
    if (backdrop) backdrop->setTouchEnabled(true);
}

void LayerLoadFailure::addPanel(int failure) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const Texts texts = textsFor(failure);
    // The frame is the panel plus 8 on each side, 616 x 436, and shows as a border because the
    // panel is laid over its middle.
    engine::Layout* frame =
        addBox(this, {visible.width / 2, visible.height / 2},
               {kPanelSize.width + 2 * kFrameWidth, kPanelSize.height + 2 * kFrameWidth}, kFrameColor);
    if (!frame) return;
    // In the frame's own coordinates: (8 + 300, 8 + 210) = (308, 218).
    const engine::Vec2 middle{kFrameWidth + kPanelSize.width / 2, kFrameWidth + kPanelSize.height / 2};
    engine::Layout* panel = addBox(frame, middle, kPanelSize, kPanelColor);
    if (!panel) return;

    const float width = kPanelSize.width;
    const float top = kPanelSize.height;
    // The band spans y 324 to 420 at the top of the panel. If it cannot be made only the title is
    // lost, and the message and button still follow.
    if (engine::Layout* band =
            addBox(panel, {width / 2, top - kTitleBandHeight / 2}, {width, kTitleBandHeight}, kTitleBandColor)) {
        addText(band, rowOr(texts.titleRow, texts.title), kTitleFontSize, {width / 2, kTitleBandHeight / 2},
                {width - 2 * kTextMargin, kTitleBandHeight - 16}, kTitleTextColor);
    }
    const float buttonTop = kButtonBottom + kButtonSize.height;
    // The message gets what is left between band and button: 420 - 96 - 136 - 40 = 148. Its centre
    // is at 136 + 20 + 74 = 230, so it runs from 156 to 304, 20 clear of both. A taller band or
    // button shrinks it.
    const float messageHeight = top - kTitleBandHeight - buttonTop - 2 * kMessageGap;
    addText(panel, rowOr(texts.messageRow, texts.message), kMessageFontSize,
            {width / 2, buttonTop + kMessageGap + messageHeight / 2}, {width - 2 * kTextMargin, messageHeight},
            kMessageTextColor);

    // The box is what shows (and takes the press feedback); the button over it takes the touch.
    engine::Layout* face =
        addBox(panel, {width / 2, kButtonBottom + kButtonSize.height / 2}, kButtonSize, kButtonColor);
    engine::Button* button = face ? engine::Button::create() : nullptr;
    if (!button) return;
    // The button's lower left corner meets that of the face and both have the same size, so the
    // touch area covers the whole visible box.
    button->setAnchorPoint({0, 0});
    button->setContentSize(kButtonSize);
    button->setTag(kButtonTag);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this](engine::Ref*, engine::TouchEventType type) { onButtonTouch(type); });
    face->addChild(button);
    const std::string label = rowOr(texts.buttonRow, texts.button);
    button->setTitleText(label);
    button->setTitleFontName(kWesternFont);
    button->setTitleFontSize(kButtonFontSize);
    button->setTitleColor(kTitleTextColor);
    // Fits the label into 320 - 32 = 288 by 96 - 16 = 80, once the title text and font are in
    // place.
    setLocalizedText(button->getTitleLabel(), label,
                     engine::Vec2(kButtonSize.width - 2 * kButtonPadding, kButtonSize.height - kButtonPadding));
    // Set last, as this pointer is what initWith takes as the sign of success.
    button_ = button;
}

void LayerLoadFailure::onButtonTouch(engine::TouchEventType type) {
    // The parent is the colored face, and the button scales with it as its child. Feedback comes
    // before the check below, so it goes on after the action has run.
    showButtonFeedback(button_->getParent(), type);
    // A cancelled press does not act. The flag is set before the action is called, so a second
    // release, even one that arrives while the action runs, does nothing.
    if (type != engine::TouchEventType::Ended || acted_) return;
    acted_ = true;
    playSoundEffect(kClickSound);
    // The action may remove the panel; it stays alive until the action returns.
    engine::RefPtr<LayerLoadFailure> keep(this);
    if (action_) action_();
}

}  // namespace game
