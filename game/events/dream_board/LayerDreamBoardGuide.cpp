/*
 * Leads the player over the dream board with dimmed plates, short tips and a pointing hand. The
 * two due functions choose a step from what the rules have stored, and showOn() puts that step on
 * the board in place of an earlier guide. initWith() builds the step's nodes around the origin,
 * then follow() moves them each frame to the throw button or the meter. A tap on the backdrop
 * turns the welcome into the bare hand or closes the first-throw tips; the meter tip removes
 * itself after a delay.
 */
#include "game/events/dream_board/LayerDreamBoardGuide.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/events/dream_board/DreamBoardRules.h"

namespace game {

namespace {

using Step = LayerDreamBoardGuide::Step;

constexpr engine::Color4B kDimColor{0, 0, 0, 170};
constexpr engine::Color4B kInkColor{74, 42, 58, 255};
constexpr engine::Color4B kHintColor{140, 90, 60, 255};
constexpr const char* kPlateImage = "ui/plate.png";
constexpr const char* kHandImage = "dream_board/tap_hint.png";
constexpr float kPlateWidth = 560.0f;
constexpr float kPlateCap = 28.0f;
constexpr float kLineWidth = 500.0f;
// Plates are built in rows of this height, and a line's y counts up from the plate's lower edge:
// the welcome's three rows make 192, with lines at 152, 88 and 32.
constexpr float kLineHeight = 64.0f;
constexpr float kTextSize = 26.0f;
constexpr float kTitleSize = 32.0f;
constexpr float kHintSize = 20.0f;
// The welcome's plate stands this far above the throw button, the meter tip's this far below
// the meter.
constexpr float kWelcomeLift = 330.0f;
constexpr float kMeterTipDrop = 90.0f;
constexpr float kHandLift = 70.0f;

// The middle of what `node` draws (its bar for the meter, whose holder has no size of its own).
engine::Vec2 middleIn(const engine::Node& layer, const engine::Node* node) {
    if (const engine::Node* bar = node ? node->getChildByName("bar_holder") : nullptr) node = bar;
    // A missing node gives the layer's origin, so a hand without a button would stand at (0, 70).
    if (!node) return engine::Vec2();
    const engine::Size size = node->getContentSize();
    // Goes through world space because the button and the meter sit deeper in the layout, under
    // parents that may be moved or scaled.
    return layer.convertToNodeSpace(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}


}  // namespace

// The order is the priority: the welcome wins while a throw is possible and it has not been shown,
// then unseen tips. The meter tip is the fallback, so an opening never gets Step::none.
Step LayerDreamBoardGuide::dueAtOpening(bool canThrow) {
    if (canThrow && !DreamBoardRules::isThrowGuideShown()) return Step::welcome;
    if (DreamBoardRules::areFirstThrowTipsDue()) return Step::firstThrowTips;
    return Step::meterTip;
}

// Step::none may go straight to showOn(), which then clears any earlier guide and returns null.
Step LayerDreamBoardGuide::dueAfterThrow() {
    return DreamBoardRules::areFirstThrowTipsDue() ? Step::firstThrowTips : Step::none;
}

// Returns an autoreleased guide, which the caller must add to a parent to keep, or null when
// initWith() refuses. A refused guide was not autoreleased yet, so it is deleted directly.
LayerDreamBoardGuide* LayerDreamBoardGuide::create(Step step, engine::Node* throwButton, const engine::Node* meter) {
    auto* guide = new (std::nothrow) LayerDreamBoardGuide();
    if (guide && guide->initWith(step, throwButton, meter)) {
        guide->autorelease();
        return guide;
    }
    delete guide;
    return nullptr;
}

bool LayerDreamBoardGuide::initWith(Step step, engine::Node* throwButton, const engine::Node* meter) {
    if (step == Step::none || !Node::init()) return false;
    // removeFrom() finds the guide by this name.
    setName(kNodeName);
    step_ = step;
    throwButton_ = throwButton;
    meter_ = meter;
    // Built around the origin; follow() puts them by what they point at, every frame, as the
    // board's opening moves its bars in.
    const engine::Vec2 handAt;
    const engine::Vec2 meterAt;
    schedule([this](float) { follow(); }, 0.0f, "dream_guide_follow");
    switch (step) {
        case Step::welcome:
            // Added before the plate and the hand so that both draw above the dimming.
            addBackdrop();
            plate_ = addPlate(engine::Vec2(0, kWelcomeLift), 3 * kLineHeight);
            plateFollowsMeter_ = false;
            addLine(plate_, kWelcomeRow, 2.5f * kLineHeight - 8, kTextSize);
            addLine(plate_, kWelcomeNextRow, 1.5f * kLineHeight - 8, kTextSize);
            addLine(plate_, kTapOnRow, 0.5f * kLineHeight, kHintSize)->setTextColor(kHintColor);
            addHand(handAt);
            follow();
            return true;
        // Has no backdrop, so taps reach the throw button. It has no timer either: the hand stays
        // until the guide is removed from outside.
        case Step::pointThrow:
            addHand(handAt);
            follow();
            return true;
        case Step::firstThrowTips: {
            addBackdrop();
            const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
            plate_ = addPlate(engine::Vec2(visible.width / 2, visible.height / 2), 4 * kLineHeight);
            // Keeps follow() from moving this plate, which belongs in the middle of the screen and
            // not beside the button or the meter.
            plateStays_ = true;
            addLine(plate_, kTipsTitleRow, 3.5f * kLineHeight - 8, kTitleSize);
            addLine(plate_, kTipMeterRow, 2.5f * kLineHeight - 8, kTextSize);
            addLine(plate_, kTipGiftsRow, 1.5f * kLineHeight - 8, kTextSize);
            addLine(plate_, kTipsCloseRow, 0.5f * kLineHeight, kHintSize)->setTextColor(kHintColor);
            // The tips close by a tap or by this delay, whichever comes first.
            runAction(engine::Sequence::create(engine::DelayTime::create(kTipsSeconds),
                                               engine::CallFunc::create([this] { closeTips(); })));
            return true;
        }
        case Step::meterTip:
            // One row plus 16 makes a plate 80 high, with its line in the middle at 40. The offset
            // is negative because the tip hangs below the meter, and with no backdrop the board
            // stays usable meanwhile.
            plate_ = addPlate(engine::Vec2(0, -kMeterTipDrop), kLineHeight + 16);
            addLine(plate_, kMeterTipRow, kLineHeight / 2 + 8, kTextSize);
            runAction(engine::Sequence::create(engine::DelayTime::create(kMeterTipSeconds), engine::RemoveSelf::create()));
            follow();
            return true;
        case Step::none: return false;
    }
    return false;
}

void LayerDreamBoardGuide::addBackdrop() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    backdrop_ = engine::Layout::create();
    if (!backdrop_) return;
    backdrop_->setContentSize(visible);
    backdrop_->setBackgroundColor(kDimColor);
    // Takes every tap, so nothing under the dimmed screen reacts while the guide speaks.
    backdrop_->setTouchEnabled(true);
    backdrop_->addTouchEventListener([this](engine::Ref*, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) tap();
    });
    addChild(backdrop_);
}

engine::Node* LayerDreamBoardGuide::addPlate(const engine::Vec2& centre, float height) {
    engine::ImageView* plate = engine::ImageView::create(kPlateImage);
    if (!plate) return nullptr;
    // The same point is the plate's first position and the offset follow() adds later; follow()
    // uses only its y.
    plateOffset_ = centre;
    plate->setCapInsets({kPlateCap, kPlateCap, kPlateCap, kPlateCap});
    plate->setContentSize(engine::Size(kPlateWidth, height));
    plate->setAnchorPoint({0.5f, 0.5f});
    plate->setPosition(centre);
    addChild(plate);
    return plate;
}

engine::Text* LayerDreamBoardGuide::addLine(engine::Node* plate, int row, float y, float fontSize) {
    engine::Text* text = engine::Text::create("", kWesternFont, fontSize);
    if (!text || !plate) return text;
    text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    text->setTextVerticalAlignment(engine::TextVAlignment::Center);
    text->setTextColor(kInkColor);
    text->setPosition(engine::Vec2(kPlateWidth / 2, y));
    // The text's box is 500 by 56, 8 less than a row, which leaves a gap between neighbouring
    // lines.
    setLocalizedText(text, localizedString(row), engine::Vec2(kLineWidth, kLineHeight - 8));
    plate->addChild(text);
    return text;
}

void LayerDreamBoardGuide::addHand(const engine::Vec2& at) {
    engine::Sprite* hand = engine::Sprite::create(kHandImage);
    if (!hand) return;
    // The sprite sits in a holder so that follow() can move the holder without touching the
    // sprite's own position. If the image does not load, hand_ stays null and follow() skips it.
    hand_ = engine::Node::create();
    hand_->setName("hand_holder");
    addChild(hand_);
    hand->setName("hand");
    hand->setPosition(at);
    hand_->addChild(hand);
}

void LayerDreamBoardGuide::follow() {
    // During initWith() there is no parent to measure against, so the calls made there return
    // here. The positions found below are in the parent's space but are set on the guide's
    // children, which agrees only while the guide itself stays at the parent's origin, unscaled.
    if (!getParent()) return;
    const engine::Vec2 button = middleIn(*getParent(), throwButton_);
    if (hand_) {
        // Over the button's own bobbing tap hint while that shows, so the two read as one hand
        // lit above the dimmed screen; else just above the button.
        const engine::Node* hint = throwButton_ ? throwButton_->getChildByName("tap_hint") : nullptr;
        if (hint && hint->isVisibleInTree()) hand_->setPosition(middleIn(*getParent(), hint));
        else hand_->setPosition(button + engine::Vec2(0, kHandLift));
    }
    // The plates stand in the middle of the screen's width, at the height of what they speak of.
    if (plate_ && !plateStays_) {
        // With the button's middle at y 120 the welcome's plate goes to 450; with the meter's
        // middle at 1000 its tip goes to 910.
        const float y = (plateFollowsMeter_ ? middleIn(*getParent(), meter_) : button).y + plateOffset_.y;
        plate_->setPositionY(y);
        plate_->setPositionX(engine::Director::getInstance()->getVisibleSize().width / 2);
    }
}

void LayerDreamBoardGuide::tap() {
    switch (step_) {
        case Step::welcome:
            // On to the hand alone: the throw button takes the next tap.
            // The backdrop is inside its own tap here: it is hidden and let go, never freed now.
            step_ = Step::pointThrow;
            if (backdrop_) {
                backdrop_->setTouchEnabled(false);
                backdrop_->setVisible(false);
            }
            // Only hidden, while the hand stays and follow() keeps it on the button.
            if (plate_) plate_->setVisible(false);
            return;
        case Step::firstThrowTips: closeTips(); return;
        case Step::pointThrow:
        case Step::meterTip:
        case Step::none: return;
    }
}

void LayerDreamBoardGuide::closeTips() {
    // Lets the tips close once, though both the tap and the timer lead here.
    if (step_ != Step::firstThrowTips) return;
    step_ = Step::none;
    // Reached only through a tap or the timer, so tips taken away earlier by removeFrom() are not
    // marked as seen.
    DreamBoardRules::markFirstThrowTipsSeen();
    // Drops the waiting timer. It has to come before the removal below is started, or it would
    // stop that too.
    stopAllActions();
    // Closed from its backdrop's own tap: it hides now and leaves at the next step.
    setVisible(false);
    if (backdrop_) backdrop_->setTouchEnabled(false);
    runAction(engine::RemoveSelf::create());
}

LayerDreamBoardGuide* LayerDreamBoardGuide::showOn(engine::Node& layer, Step step, engine::Node* throwButton,
                                                   const engine::Node* meter) {
    // Keeps one guide at most on a layer; the old one goes even when no new one can be made.
    removeFrom(layer);
    LayerDreamBoardGuide* guide = create(step, throwButton, meter);
    if (!guide) return nullptr;
    layer.addChild(guide, kZOrder);
    // Places the nodes now that there is a parent, so the first frame does not show them around
    // the origin.
    guide->follow();
    return guide;
}

void LayerDreamBoardGuide::removeFrom(engine::Node& layer) {
    if (engine::Node* guide = layer.getChildByName(kNodeName)) guide->removeFromParent();
}

}  // namespace game
