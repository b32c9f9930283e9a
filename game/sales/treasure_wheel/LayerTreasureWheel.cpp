/*
 * Runs a sale panel whose coin and booster wheels turn to show a spin that the rules have already
 * taken and stored. A tap goes through onButtonTouch to spin and turn, then openResult shows the
 * popup; the claim notice leads to onRewardClaimed, which may fly a new elite mark before
 * finishSpin unlocks the panel. spinning_ covers that whole path and blocks taps, while
 * markPending_ names the slot whose new mark is stored but not yet shown. refreshView redraws the
 * panel from the stored state and these two fields.
 */
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"

#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/sales/treasure_wheel/TreasureWheelPopups.h"
#include "game/ui/NodeCountdownClock.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

using Rules = TreasureWheelRules;

constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
constexpr int kOpenLastFrame = 20;
// Indexes into wheels_; a spin's left slot belongs to the coin wheel and its right slot to the
// booster wheel.
constexpr int kCoins = 0;
constexpr int kBoosters = 1;
// Actions of the panel's own motions, stopped apart from the layout's timeline.
constexpr int kPulseTag = 881;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kMarkStartScale = 1.3f;
constexpr float kCountBigScale = 1.6f;
constexpr float kCountRestScale = 1.0f;
constexpr const char* kTurnSound = "kvx_sea_catalog";
constexpr const char* kStopSound = "kvx_gue_third";
constexpr const char* kMarkSound = "kvx_adv_telegraph";
constexpr const char* kLandSound = "kvx_pre_pet";

std::string amountText(int amount) { return "x" + std::to_string(amount); }

// A null node or one of another type gives null, so callers test the result before using it.
engine::Text* textNamed(engine::Node* node) { return dynamic_cast<engine::Text*>(node); }

}  // namespace

// Only the base layer and the layout can make this fail. The other parts may be null, and the code
// that uses them later tests for that.
bool LayerTreasureWheel::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    closeButton_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    bindButton(childByEntry(content_, kHelpEntry), kHelpTag);
    setRowText(textChild(childByEntry(content_, kTitleEntry)), kTitleRow);
    info_ = textNamed(childByEntry(content_, kInfoEntry));
    hint_ = textNamed(childByEntry(content_, kHintEntry));
    eliteHint_ = textNamed(childByEntry(content_, kEliteHintEntry));
    setRowText(eliteHint_, kEliteHintRow, 2);
    eliteBox_ = childByEntry(content_, kEliteBoxEntry);
    eliteCount_ = textNamed(childByEntry(eliteBox_, kEliteCountEntry));
    setRowText(textNamed(childByEntry(eliteBox_, kEliteLabelEntry)), kEliteLabelRow);
    setRowText(textNamed(childByEntry(eliteBox_, kEliteLineEntry)), kEliteLineRow);
    // Both wheels are bound first, because the elite marks, the flying mark and the coin amounts
    // below are reached through them.
    bindWheel(wheels_[kCoins], kCoinWheelEntry);
    bindWheel(wheels_[kBoosters], kBoosterWheelEntry);
    const std::string markName = layoutName(kEliteMarkEntry);
    for (int i = 0; i < Rules::kSlots; ++i)
        if (engine::Node* disc = wheels_[kBoosters].disc)
            eliteMarks_[static_cast<size_t>(i)] = disc->getChildByName(markName + std::to_string(i));
    flyingMark_ = childByEntry(wheels_[kBoosters].node, kFlyingMarkEntry);
    spinButton_ = bindButton(childByEntry(content_, kSpinEntry), kSpinTag);
    buyLabel_ = childByEntry(spinButton_, kBuyLabelEntry);
    spinLabel_ = childByEntry(spinButton_, kSpinLabelEntry);
    if (engine::Text* price = textNamed(buyLabel_))
        price->setString(FeatureStrings::formatPriceCents(Rules::kPriceCents));
    setRowText(textNamed(spinLabel_), kSpinRow);
    // Coin amounts depend on the slot alone, so they are set once; the booster amounts change with
    // the elite slots and belong to refreshView.
    for (int i = 0; i < Rules::kSlots; ++i)
        if (engine::Text* coins = wheels_[kCoins].amounts[static_cast<size_t>(i)])
            coins->setString(FeatureStrings::formatThousands(Rules::coinReward(i)));
    if (engine::Node* clockNode = childByEntry(content_, NodeCountdownClock::kNodeNameEntry)) {
        clock_ = NodeCountdownClock::create();
        if (clock_) clock_->attachToLayout(clockNode, this, kClockFile);
    }
    refreshView();
    // Drawn by hand once, as the scheduled tick first comes a second later.
    showCountdown();
    schedule([this](float) { showCountdown(); }, 1.0f, "treasure_wheel_tick");
    engine::NotificationCenter::instance().addObserver(this, kClaimedNotice, [this] { onRewardClaimed(); });
    return true;
}

// The observer's callback holds this panel's pointer, so it must be gone before the panel is.
LayerTreasureWheel::~LayerTreasureWheel() { engine::NotificationCenter::instance().removeAllObservers(this); }

// The amount labels are children of the disc, named by the layout name with the slot number
// appended, so an index in amounts is the slot number the rules use.
void LayerTreasureWheel::bindWheel(Wheel& wheel, int entry) {
    wheel.node = childByEntry(content_, entry);
    wheel.disc = childByEntry(wheel.node, kDiscEntry);
    wheel.glow = childByEntry(wheel.node, kGlowEntry);
    const std::string amountName = layoutName(kAmountEntry);
    for (int i = 0; i < Rules::kSlots; ++i)
        if (wheel.disc)
            wheel.amounts[static_cast<size_t>(i)] = textNamed(wheel.disc->getChildByName(amountName + std::to_string(i)));
}

void LayerTreasureWheel::showCountdown() {
    if (clock_) clock_->refreshView(Rules::remainingSeconds());
}

// The rules count a new elite slot as soon as the spin is taken. Hiding the pending one keeps the
// wheel from giving away the result: with two elite slots stored and one pending, the view shows
// one.
Rules::EliteFlags LayerTreasureWheel::shownElite() const {
    Rules::EliteFlags elite = Rules::eliteFlags();
    if (markPending_ >= 0 && markPending_ < Rules::kSlots) elite[static_cast<size_t>(markPending_)] = false;
    return elite;
}

void LayerTreasureWheel::refreshView() {
    const bool bought = Rules::isBought();
    setRowText(info_, bought ? kBoughtRow : kNotBoughtRow);
    setRowText(hint_, bought ? kSpinHintRow : kBuyHintRow, bought ? 3 : 2);
    pulseSpinButton(bought && !spinning_);
    // Glows stay as they are during a spin, so a redraw does not put out a wheel that has already
    // stopped.
    for (Wheel& wheel : wheels_)
        if (wheel.glow && !spinning_) wheel.glow->setVisible(false);
    if (flyingMark_ && markPending_ < 0) flyingMark_->setVisible(false);
    // The turning wheels keep the button's spin label, though the spin is taken already.
    const bool spinLook = bought || spinning_;
    if (buyLabel_) buyLabel_->setVisible(!spinLook);
    if (spinLabel_) spinLabel_->setVisible(spinLook);
    const Rules::EliteFlags elite = shownElite();
    int count = 0;
    for (int i = 0; i < Rules::kSlots; ++i) {
        const auto at = static_cast<size_t>(i);
        count += elite[at] ? 1 : 0;
        if (eliteMarks_[at]) eliteMarks_[at]->setVisible(elite[at]);
        // The index kBoosters is this file's wheel number, while Rules::kBoosters is the table of
        // amounts. An elite slot shows the elite pay instead of its table amount.
        if (engine::Text* amount = wheels_[kBoosters].amounts[at])
            amount->setString(amountText(elite[at] ? Rules::kElitePay : Rules::kBoosters[at]));
    }
    showEliteCount(count);
    // The box replaces the hint from the second elite slot on, the same limit at which
    // openSidePopup chooses the confirmation over the leave offer.
    const bool showBox = count >= 2;
    if (eliteHint_) eliteHint_->setVisible(!showBox);
    if (eliteBox_) eliteBox_->setVisible(showBox);
}

void LayerTreasureWheel::showEliteCount(int count) {
    if (eliteCount_) eliteCount_->setString(std::to_string(count));
}

// Called on each redraw, so it first removes the old pulse and restores the scale; otherwise
// pulses would pile up or the button could stay enlarged.
void LayerTreasureWheel::pulseSpinButton(bool pulse) {
    if (!spinButton_) return;
    spinButton_->stopAllActionsByTag(kPulseTag);
    spinButton_->setScale(1.0f);
    if (!pulse) return;
    auto* beat = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.0f)));
    if (!beat) return;
    beat->setTag(kPulseTag);
    spinButton_->runAction(beat);
}

void LayerTreasureWheel::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    // From a spin's tap to its end the panel takes no tap: a second tap spins nothing.
    if (spinning_) return;
    // A tap that starts an owed spin is left out here because its own case plays the click, so it
    // sounds once.
    if (tag != kSpinTag || !Rules::isBought()) playSoundEffect(kClickSound);
    switch (tag) {
        case kCloseTag:
            // The first tap on close opens a side popup and leaves the panel up; the next one
            // closes it.
            if (closeAsked_) {
                close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
                      [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            } else {
                closeAsked_ = true;
                openSidePopup();
            }
            break;
        case kHelpTag:
            if (getParent()) addNewPanel<LayerSaleTreasureWheelHelp>(*getParent(), 0, LayerSaleTreasureWheelHelp::kNodeName);
            break;
        case kSpinTag:
            // While no spin is owed the button buys one.
            if (Rules::isBought()) {
                playSoundEffect(kClickSound);
                spin();
            } else {
                sendHostMessage(Rules::kBuyMessage);
            }
            break;
        default:
            break;
    }
}

void LayerTreasureWheel::openSidePopup() {
    engine::Node* parent = getParent();
    if (!parent) return;
    if (Rules::eliteCount() > 1) {
        addNewPanel<LayerTreasureWheelCloseConfirm>(*parent, 0, layoutName(LayerTreasureWheelCloseConfirm::kNodeNameEntry));
    } else {
        addNewPanel<LayerTreasureWheelLeaveOffer>(*parent, 0, layoutName(LayerTreasureWheelLeaveOffer::kNodeNameEntry));
    }
}

void LayerTreasureWheel::spin() {
    // Paid here, before anything turns: the wheels and the popup only show the stored spin.
    if (!Rules::takeSpin(spin_)) {
        // When no spin could be taken, spinning_ stays false and the redraw brings the button back
        // in line with the stored state.
        refreshView();
        return;
    }
    // Both fields must be set before the redraw. The spin is no longer owed and its elite slot is
    // already stored, so the button could fall back to the buy label and the new mark would show
    // before the wheel stops.
    spinning_ = true;
    markPending_ = spin_.newElite ? spin_.right : -1;
    refreshView();
    if (spinButton_) spinButton_->setEnabled(false);
    if (closeButton_) closeButton_->setEnabled(false);
    // Both wheels turn for the same time, but the coin wheel starts later by kCoinWheelDelay, so
    // it finishes last and is the one that opens the result.
    turn(wheels_[kBoosters], spin_.right, 0.0f, false);
    turn(wheels_[kCoins], spin_.left, kCoinWheelDelay, true);
}

void LayerTreasureWheel::turn(Wheel& wheel, int slot, float delay, bool last) {
    // A missing disc must not break the chain: if the last wheel cannot turn, the result opens at
    // once, or the panel would stay locked.
    if (!wheel.disc) {
        if (last) openResult();
        return;
    }
    engine::Node* disc = wheel.disc;
    engine::Node* glow = wheel.glow;
    disc->stopAllActions();
    // The angle is counted from zero rotation: slot 0 turns by kFullTurns, slot 2 by two slot
    // widths less.
    const float degrees = kFullTurns - kSlotDegrees * static_cast<float>(slot);
    // Eased twice: the wheel slows early and creeps onto its slot.
    auto* spinDown = engine::EaseSineOut::create(
        engine::EaseSineOut::create(engine::RotateBy::create(kTurnSeconds, degrees)));
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(delay), engine::CallFunc::create([disc] {
            playSoundEffect(kTurnSound);
            // RotateBy adds to the current angle, so without this reset a second spin would start
            // from the last slot and stop on a wrong one.
            disc->setRotation(0.0f);
        }),
        spinDown, engine::CallFunc::create([glow] {
            playSoundEffect(kStopSound);
            if (glow) glow->setVisible(true);
        })};
    if (last) {
        steps.push_back(engine::DelayTime::create(kResultDelay));
        steps.push_back(engine::CallFunc::create([this] { openResult(); }));
    }
    disc->runAction(engine::Sequence::createWithActions(steps));
}

// The time from the spin's start to the result popup, following the coin wheel. The booster
// wheel's turn overlaps it and is not added, so a change to the steps in turn must be repeated
// here.
double LayerTreasureWheel::spinSeconds() {
    return static_cast<double>(kCoinWheelDelay) + kTurnSeconds + kResultDelay;
}

// Adds up the timed steps of flyEliteMark; Hide and CallFunc take no time. The count's growing and
// shrinking run on another node while the mark's sequence waits for them, so they are counted
// once.
double LayerTreasureWheel::eliteSeconds() {
    return static_cast<double>(kMarkWait) + kMarkFlight + kMarkSettle + kMarkRest + kCountGrow + kCountShrink +
           kCountRest;
}

// Once the popup is up, the panel stays locked until the claim notice arrives. Without a popup the
// claim handler is called directly, as the buttons would otherwise stay disabled.
void LayerTreasureWheel::openResult() {
    engine::Node* parent = getParent();
    auto* popup = LayerSaleTreasureWheelComplete::create(spin_);
    if (!parent || !popup) {
        // Nothing to close: the claim goes on at once.
        onRewardClaimed();
        return;
    }
    parent->addChild(popup, 0, LayerSaleTreasureWheelComplete::kNodeName);
}

void LayerTreasureWheel::onRewardClaimed() {
    // A notice that comes while no spin is running changes nothing.
    if (!spinning_) return;
    // With no new elite slot, or without the nodes for the flight, the spin ends here, and the
    // redraw in finishSpin shows any new mark without the animation.
    if (markPending_ < 0 || !flyingMark_ || !eliteMark(markPending_)) {
        finishSpin();
        return;
    }
    flyEliteMark();
}

// Relies on onRewardClaimed having checked the flying mark and its target. The slot is copied
// because the landing step clears markPending_ and still needs the number afterwards.
void LayerTreasureWheel::flyEliteMark() {
    const int slot = markPending_;
    engine::Node* mark = flyingMark_;
    engine::Node* target = eliteMark(slot);
    engine::Node* parent = mark->getParent();
    playSoundEffect(kMarkSound);
    mark->stopAllActions();
    mark->setVisible(true);
    mark->setScale(kMarkStartScale);
    mark->setPosition(engine::Vec2(0, 0));
    // The target lies under the turned disc, so its position goes through world space into the
    // flying mark's parent. The disc is at rest by now, so one conversion holds for the whole
    // flight.
    const engine::Vec2 place = parent->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
    mark->runAction(engine::Sequence::create(
        engine::DelayTime::create(kMarkWait), engine::MoveTo::create(kMarkFlight, place),
        engine::ScaleTo::create(kMarkSettle, 1.0f), engine::Hide::create(), engine::CallFunc::create([this, slot] {
            playSoundEffect(kLandSound);
            // From here on shownElite includes the slot, so a redraw before the spin ends keeps
            // the landed mark visible.
            markPending_ = -1;
            if (engine::Node* landed = eliteMark(slot)) landed->setVisible(true);
            if (engine::Text* amount = wheels_[kBoosters].amounts[static_cast<size_t>(slot)])
                amount->setString(amountText(Rules::kElitePay));
        }),
        engine::DelayTime::create(kMarkRest), engine::CallFunc::create([this] {
            if (eliteHint_) eliteHint_->setVisible(false);
            if (eliteBox_) eliteBox_->setVisible(true);
            // The stored count already includes the new mark, so the old number is shown first and
            // the real one appears at full size: with 3 stored, the text reads 2 and then 3.
            showEliteCount(Rules::eliteCount() - 1);
            if (!eliteCount_) return;
            eliteCount_->runAction(engine::Sequence::create(
                engine::ScaleTo::create(kCountGrow, kCountBigScale),
                engine::CallFunc::create([this] { showEliteCount(Rules::eliteCount()); }),
                engine::ScaleTo::create(kCountShrink, kCountRestScale)));
        }),
        engine::DelayTime::create(kCountGrow + kCountShrink + kCountRest),
        engine::CallFunc::create([this] { finishSpin(); })));
}

// Both fields are cleared before the redraw, which then puts out the glows, shows each stored
// elite mark and starts the pulse again if another spin is owed.
void LayerTreasureWheel::finishSpin() {
    spinning_ = false;
    markPending_ = -1;
    if (spinButton_) spinButton_->setEnabled(true);
    if (closeButton_) closeButton_->setEnabled(true);
    refreshView();
}

void LayerTreasureWheel::setRowText(engine::Text* text, int row, int lines) {
    if (text) setLocalizedText(text, FeatureStrings::localizedText(kTexts, row), lines);
}

// Null when the clock was not created, so callers must test it.
engine::Text* LayerTreasureWheel::countdown() const { return clock_ ? clock_->label() : nullptr; }

}  // namespace game
