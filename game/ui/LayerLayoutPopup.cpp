#include "game/ui/LayerLayoutPopup.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonFeedback.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 35;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kCloseSeconds = 1.0f / 3.0f;
constexpr unsigned char kDimOpacity = 200;

engine::Node* child(engine::Node* parent, int entry) {
    return parent ? engine::findChild(parent, layoutName(entry)) : nullptr;
}

engine::Text* textOf(engine::Node* node) { return node ? engine::findChild<engine::Text>(node, "Text") : nullptr; }

}  // namespace

LayerLayoutPopup* LayerLayoutPopup::create(const std::string& layoutFile, int titleRow, int textRow, int buttonRow,
                                           int textLines) {
    auto* popup = new (std::nothrow) LayerLayoutPopup();
    if (popup && popup->init(layoutFile, titleRow, textRow, buttonRow, textLines)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerLayoutPopup::init() {
    if (!engine::Layer::init()) return false;
    playSoundEffect("kvx_pla_compile");
    return true;
}

bool LayerLayoutPopup::init(const std::string& layoutFile, int titleRow, int textRow, int buttonRow, int textLines) {
    return init() && initWithLayout(layoutFile, titleRow, textRow, buttonRow, textLines);
}

bool LayerLayoutPopup::initWithLayout(const std::string& layoutFile, int titleRow, int textRow, int buttonRow,
                                      int textLines) {
    root_ = engine::LayoutReader::createNode(layoutFile);
    if (!root_) return false;
    addChild(root_);
    if (isTallScreen()) root_->setPositionY(root_->getPositionY() + kTallScreenShift);

    timeline_ = engine::Timeline::create(layoutFile);
    if (timeline_) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPlay(0, kOpenLastFrame, false);
    }

    if (engine::Node* dim = child(root_, kDimEntry)) {
        const engine::Size size = dim->getContentSize();
        if (engine::LayerColor* shade =
                engine::LayerColor::create({0, 0, 0, kDimOpacity}, size.width, size.height)) {
            dim->addChild(shade);
        }
    }

    engine::Node* panel = child(child(child(root_, kContentEntry), kFrameEntry), kPanelEntry);
    engine::Node* confirm = child(panel, kConfirmButtonEntry);
    bindButton(child(panel, kCloseButtonEntry));
    bindButton(confirm);

    buttonLabel_ = textOf(confirm);
    title_ = textOf(child(panel, kTitleEntry));
    body_ = dynamic_cast<engine::Text*>(child(panel, kBodyEntry));
    setLocalizedText(buttonLabel_, buttonRow);
    setLocalizedText(title_, titleRow);
    if (textLines >= 2) {
        setLocalizedText(body_, textRow, textLines);
    } else {
        setLocalizedText(body_, textRow);
    }
    return true;
}

void LayerLayoutPopup::bindButton(engine::Node* node) {
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (!widget) return;
    // The button lives inside this popup, so it cannot call back after the popup is gone.
    widget->addTouchEventListener(
        [this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
}

void LayerLayoutPopup::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type == engine::TouchEventType::Ended) close();
}

void LayerLayoutPopup::close() {
    if (closing_) return;
    closing_ = true;
    playSoundEffect("kvx_cha_search");
    if (timeline_) timeline_->gotoFrameAndPlay(kCloseFirstFrame, kCloseLastFrame, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
}

}  // namespace game
