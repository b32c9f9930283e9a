// The magical sale's panel and its purchase popup; the rules of its slots are in
// LayerMagicalSale.cpp, the celebration of a completed stage in MagicalSaleCelebration.cpp.
#include <algorithm>
#include <string>

#include "engine/effects/ParticleSystem.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/ui/NodeCountdownClock.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kBodyEntry = 80;
constexpr int kStagesEntry = 3274;
constexpr int kStageEntry = 3275;
constexpr int kStageBonusEntry = 241;
constexpr int kStageBurstEntry = 107;
constexpr int kFinaleEntry = 1706;
constexpr int kBarGroupEntry = 336;
constexpr int kBarEntry = 129;
constexpr int kBarLabelEntry = 411;
constexpr int kBarCaptionEntry = 1453;
constexpr int kDoneEntry = 3267;
constexpr int kRewardEntry = 3281;
constexpr int kRewardBoxEntry = 3282;
constexpr int kBonusEntry = 1303;
constexpr int kBonusCaptionEntry = 1019;
constexpr int kBuyEntry = 60;
constexpr int kBodyEntryComplete = 458;
constexpr int kCompleteButtonEntry = 77;
// The row that shows what the bundle holds: the coins first, wider for their long amount.
constexpr int kGoodsEntry = 3283;
constexpr int kGoodsTextOffset = 5;
constexpr float kGoodsScale = 0.62f;
constexpr float kCoinsWidth = 150.0f;
constexpr float kItemWidth = 80.0f;
constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
constexpr int kCloseFirst = 160;
constexpr int kCloseLast = 180;

constexpr int kTitleRow = 341;
constexpr int kBodyRow = 342;
constexpr int kBarCaptionRow = 343;
constexpr int kBonusCaptionRow = 344;
constexpr int kDoneRow = 345;
constexpr int kCompleteTitleRow = 347;
constexpr int kCompleteBodyRow = 348;
constexpr int kCompleteButtonRow = 340;

// A node that is null or is not a text fails the cast and is skipped, so a layout without it still
// opens.
void setRow(engine::Node* node, int row, int lines) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) setLocalizedText(text, row, lines);
}

// A burst of the layout that waits for its moment: it has emitted nothing when the panel shows.
engine::ParticleSystem* idleBurst(engine::Node* node) {
    // The system stays in the layout and is started later with resetSystem, by completeStage for a
    // stage's burst and by settleCelebration for the finale.
    auto* burst = dynamic_cast<engine::ParticleSystem*>(node);
    if (burst) burst->stopSystem();
    return burst;
}

}  // namespace

// Binds the layout's nodes to the members first, since refreshView and the celebration work
// through those pointers and pass over the ones left null. The texts, the price and the goods are
// set once here; what depends on the slots is left to refreshView.
bool LayerMagicalSale::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    setRow(textChild(childByEntry(content_, kTitleEntry)), kTitleRow, 1);
    setRow(childByEntry(content_, kBodyEntry), kBodyRow, 2);
    setRow(childByEntry(content_, kDoneEntry), kDoneRow, 2);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    buyButton_ = bindButton(childByEntry(content_, kBuyEntry), kBuyTag);
    // The button says what the store charges for the bundle, greyed until the last stage.
    if (engine::Text* price = textChild(buyButton_)) price->setString(FeatureStrings::formatPriceCents(kPriceCents));
    barGroup_ = childByEntry(content_, kBarGroupEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(barGroup_, kBarEntry);
    barLabel_ = childByEntryAs<engine::Text>(barGroup_, kBarLabelEntry);
    setRow(childByEntry(barGroup_, kBarCaptionEntry), kBarCaptionRow, 1);
    doneText_ = childByEntry(content_, kDoneEntry);
    rewardNode_ = childByEntry(content_, kRewardEntry);
    showBundle(childByEntry(content_, kGoodsEntry));
    engine::Node* rewardBox = childByEntry(rewardNode_, kRewardBoxEntry);
    bonusLabel_ = childByEntryAs<engine::Text>(rewardBox, kBonusEntry);
    setRow(childByEntry(rewardBox, kBonusCaptionEntry), kBonusCaptionRow, 1);
    bindStages();
    finale_ = idleBurst(childByEntry(childByEntry(content_, kFinaleEntry), kStageBurstEntry));
    if (engine::Node* clockNode = childByEntry(content_, NodeCountdownClock::kNodeNameEntry)) {
        clock_ = NodeCountdownClock::create();
        if (clock_) clock_->attachToLayout(clockNode, this, kClockFile);
    }
    // Draws the time left at once, so the clock does not wait for the one-second timer below for
    // its first value.
    if (clock_) clock_->refreshView(remainingSeconds());
    schedule(
        [this](float) {
            if (clock_) clock_->refreshView(remainingSeconds());
        },
        1.0f, "magical_sale_tick");
    // The order matters: this draws the slots as they were before the pending stars move, and
    // playProgressAnimation then stores the move and animates from that view. Swapped, the bar
    // would start out already filled or emptied.
    refreshView();
    playProgressAnimation();
    return true;
}

// Finds the four stage nodes and prepares each one's bonus text, burst and timeline. Stages count
// from 0 in the arrays but from 1 in the layout's names: i = 2 is the node with suffix "3",
// timeline entry 3278 and the label "150%".
void LayerMagicalSale::bindStages() {
    engine::Node* stages = childByEntry(content_, kStagesEntry);
    for (int i = 0; i < kStages; ++i) {
        const auto at = static_cast<size_t>(i);
        engine::Node* stageNode =
            stages ? stages->getChildByName(layoutName(kStageEntry) + std::to_string(i + 1)) : nullptr;
        stageNodes_[at] = stageNode;
        // The stage's burst and timeline stay null as well, and the code that plays them checks
        // for that.
        if (!stageNode) continue;
        if (auto* bonus = childByEntryAs<engine::Text>(stageNode, kStageBonusEntry)) bonus->setString(bonusLabel(i + 1));
        stageBursts_[at] = idleBurst(childByEntry(stageNode, kStageBurstEntry));
        // First and last frame are the same, so the stage holds its open look until refreshView or
        // completeStage moves the timeline.
        stageTimelines_[at] = runLayoutTimeline(stageNode, layoutName(kStageTimelineEntry + i), kStageOpenFrame,
                                                kStageOpenFrame, false);
    }
}

// Lays the coins and the items out in one row centred on the node's origin. With five items the
// width is 150 + 5 * 80 = 550, so the row starts at x = -275, the coins are centred at -200 and
// the items at -85, -5, 75, 155 and 235.
void LayerMagicalSale::showBundle(engine::Node* row) {
    if (!row) return;
    const Bundle& sold = bundle();
    const float width = kCoinsWidth + kItemWidth * static_cast<float>(sold.items.size());
    float x = -width / 2;
    const auto place = [&](GameItem item, int amount, float slotWidth) {
        if (engine::Node* icon = ItemInventory::createItemIcon(item, amount, kGoodsTextOffset, true)) {
            icon->setScale(kGoodsScale);
            icon->setPosition(x + slotWidth / 2, 0);
            row->addChild(icon, 1);
        }
        // Moves on even when no icon was created, so the remaining goods keep their places in the
        // row.
        x += slotWidth;
    };
    place(GameItem::coins, sold.coins, kCoinsWidth);
    for (GameItem item : sold.items) place(item, sold.each, kItemWidth);
}

// Redraws the panel from the stored slots and changes none of them, so it can be called at any
// time after binding: on opening, after the bar has filled, at the end of a celebration and after
// a delivery. During a celebration the stored stage is already the new one, so calling it early
// would show the result ahead of the animation.
void LayerMagicalSale::refreshView() {
    const int done = stage();
    const bool complete = isComplete();
    if (doneText_) doneText_->setVisible(complete);
    if (barGroup_) barGroup_->setVisible(!complete);
    // Two stars of three give about 66.7 percent.
    if (bar_) bar_->setPercent(static_cast<float>(progress()) * 100.0f / kBarStars);
    if (barLabel_) barLabel_->setString(std::to_string(progress()) + "/" + std::to_string(kBarStars));
    // With two stages done, indexes 0 and 1 jump to the done frame and 2 and 3 rest on the open
    // one. Pausing there also ends a completion animation still under way.
    for (size_t i = 0; i < stageTimelines_.size(); ++i)
        if (engine::Timeline* timeline = stageTimelines_[i])
            timeline->gotoFrameAndPause(static_cast<int>(i) < done ? kStageDoneFrame : kStageOpenFrame);
    if (buyButton_) buyButton_->setEnabled(complete);
    // Hidden before the first stage, when the bonus is 0%; showReward reveals it during the first
    // celebration.
    if (rewardNode_) rewardNode_->setVisible(slot(kStageSlot) > 0);
    if (bonusLabel_) bonusLabel_->setString(bonusLabel(done));
}

void LayerMagicalSale::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kBuyTag:
            // Tests the stored stage instead of relying on the button being greyed. The panel is
            // not closed after the message, so a delivery can find it by name and redraw it.
            if (!isComplete()) return;
            playSoundEffect(kClickSound);
            sendHostMessage(kHostBuyMessage);
            break;
        case kCloseTag:
            // Closing passes along a notification that asks for the check of which layer shows
            // next.
            close(kCloseSound, kCloseFirst, kCloseLast,
                  [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            break;
        default: break;
    }
}

engine::Timeline* LayerMagicalSale::stageTimeline(int index) const {
    // The range is tested before the cast, because -1 as a size_t would become a huge index.
    return index >= 0 && index < kStages ? stageTimelines_[static_cast<size_t>(index)] : nullptr;
}

engine::ParticleSystem* LayerMagicalSale::stageBurst(int index) const {
    return index >= 0 && index < kStages ? stageBursts_[static_cast<size_t>(index)] : nullptr;
}

// -1 means the layout has no bar, which keeps that case apart from an empty bar at 0.
float LayerMagicalSale::barPercent() const { return bar_ ? bar_->getPercent() : -1.0f; }

bool LayerMagicalSale::buyEnabled() const { return buyButton_ && buyButton_->isEnabled(); }

std::string LayerMagicalSale::bonusText() const { return bonusLabel_ ? bonusLabel_->getString() : std::string(); }

bool LayerMagicalSaleComplete::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    setRow(textChild(childByEntry(content_, kTitleEntry)), kCompleteTitleRow, 1);
    setRow(childByEntry(content_, kBodyEntryComplete), kCompleteBodyRow, 2);
    // The collect and the close button share one tag, which is why onButtonTouch closes without
    // looking at it.
    engine::Widget* collect = bindButton(childByEntry(content_, kCompleteButtonEntry), kCloseTag);
    setRow(textChild(collect), kCompleteButtonRow, 1);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    return true;
}

void LayerMagicalSaleComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close();
}

}  // namespace game
