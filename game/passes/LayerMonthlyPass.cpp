/*
 * Builds the monthly pass panel once and from then on mostly switches its parts on and off. init
 * renews the pass if needed, fills the progress box, makes one row per slot, then calls
 * refreshView and showRowsInWindow. The nodes of each row are kept in slots_, but the claimed
 * marks are not: refreshView asks MonthlyPassRules for them every time. Touches are told apart by
 * tag, and a claim tag carries its slot number. Claims pass through MonthlyPassRules first, and
 * the reward popup is made only after it accepts them.
 */
#include "game/passes/LayerMonthlyPass.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/CommonHelpers.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/LayerMonthlyPassVipOffer.h"
#include "game/passes/LayerRewardList.h"
#include "game/passes/PassLights.h"
#include "game/passes/MonthlyPassTexts.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

using Track = MonthlyPassRules::Track;

constexpr int kOpenLastFrame = 20;
constexpr int kProgressBoxEntry = 1025;
constexpr int kFinishedEntry = 1026;
constexpr int kMonthEntry = 1027;
constexpr int kDaysLeftEntry = 1028;
constexpr int kToGoEntry = 11;
constexpr int kStepCountEntry = 411;
constexpr int kBarEntry = 129;
constexpr int kStepNowEntry = 1036;
constexpr int kStepNextEntry = 1037;
constexpr int kHowToEntry = 1029;
// Entries to walk through one inside the other, outermost first; the last one is the button
// itself.
constexpr int kBuyPath[] = {1030, 1038, 1039};
constexpr int kBuyLabelEntry = 1040;
constexpr int kScrollEntry = 10;
constexpr int kRowBodyEntry = 1044;
constexpr int kFreeCellEntry = 1045;
constexpr int kVipCellEntry = 1046;
constexpr int kBadgeEntry = 401;
constexpr int kVipClaimEntry = 1048;
constexpr int kFreeClaimEntry = 15;
constexpr int kStepBoxEntry = 1051;
constexpr int kStepEntry = 1052;
constexpr int kStepNumberEntry = 900;

constexpr float kIconX = 82.0f;
constexpr float kIconY = 64.0f;
constexpr float kIconScale = 0.55f;
constexpr float kIconTextScale = 1.5f;
constexpr int kIconTextOffset = 15;
constexpr float kGuideDelay = 1.0f / 3.0f;
constexpr float kGlowScaleY = 1.15f;
// In a cell, from the bottom: its plate, the glow, the reward icon, then its button and badge.
constexpr int kIconZ = 1;
constexpr int kOverIconZ = 2;
const engine::Color3B kReachedTint{255, 255, 255};
const engine::Color3B kLockedTint{200, 200, 200};

// The layout entry may be the text itself or a node that holds one, so both are tried; a node with
// neither is left as it is.
void setRow(engine::Node* parent, int row) {
    if (auto* text = dynamic_cast<engine::Text*>(parent)) setLocalizedText(text, row);
    else if (engine::Text* label = textChild(parent)) setLocalizedText(label, row);
}

void setNumber(engine::Node* node, const std::string& value) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) text->setString(value);
    else if (engine::Text* label = textChild(node)) label->setString(value);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void addRewardIcon(engine::Node* cell, MonthlyPassRules::Reward reward) {
    if (!cell) return;
    // A slot without a reward on this track hides its whole cell, with the claim button and badge
    // inside it. refreshView switches only those inner parts, so it does not bring the cell back.
    if (reward.item == GameItem::none) {
        cell->setVisible(false);
        return;
    }
    engine::Node* icon = ItemInventory::createItemIcon(reward.item, reward.count, kIconTextOffset, true);
    if (!icon) return;
    icon->setPosition({kIconX, kIconY});
    icon->setScale(kIconScale);
    if (engine::Text* amount = textChild(icon)) amount->setScale(kIconTextScale);
    cell->addChild(icon, kIconZ);
}

// The glow behind a VIP reward still waiting, bought or not: made once, removed once claimed.
void setGlow(engine::Node* cell, bool shown) { passlights::setVipGlow(cell, shown, {kIconX, kIconY}, kGlowScaleY); }

}  // namespace

// The order matters: the month is renewed before the level count is read, or the box would show
// the old month's progress, and the rows must exist before refreshView and showRowsInWindow can
// act on them. Without its layout the panel stops at showsLoadFailure and binds nothing.
bool LayerMonthlyPass::init() {
    if (!Layer::init()) return false;
    // Opened in a month other than the pass's (the game ran past midnight): a new pass.
    MonthlyPassRules::renewMonth(LevelDataStore::currentLevel());
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    const int counted = MonthlyPassRules::finishedLevels();
    bindProgress(counted);
    setRow(childByEntry(content_, kHowToEntry), monthlytext::kHowTo);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Node* buy = content_;
    for (int entry : kBuyPath) buy = childByEntry(buy, entry);
    buyButton_ = bindButton(buy, kBuyTag);
    setRow(childByEntry(buy, kBuyLabelEntry), monthlytext::kBuyVip);

    scroll_ = childByEntryAs<engine::ScrollView>(content_, kScrollEntry);
    if (scroll_) {
        scroll_->setScrollBarWidth(0);
        scroll_->addScrollEventListener([this](engine::Ref*, engine::ScrollView::EventType) { showRowsInWindow(); });
    }
    for (int i = 0; i < MonthlyPassRules::kSlots; ++i) bindRow(i);

    // The guide instance and the box are tested when the delay ends, not now, so a guide that is
    // gone by then is skipped.
    scheduleOnce(
        [this](float) {
            if (LayerTutorialGuide::instance && progressBox_)
                LayerTutorialGuide::instance->tryMonthlyPassGuideStep2(progressBox_);
        },
        kGuideDelay, "monthly_pass_guide");
    // The inner container moves down by the rows still to come. For step 5 this is 5 * 129 - 3870
    // = -3225, which puts the row numbered 5 (index 4, y = 3312) 87 above the window's lower edge.
    // Below kScrollFrom levels the list keeps its opening position.
    const int reach = MonthlyPassRules::currentStep();
    if (scroll_ && MonthlyPassRules::finishedLevels() >= kScrollFrom)
        scroll_->setInnerContainerPosition({0.0f, static_cast<float>(reach) * kRowStep - kScrollBase});
    refreshView();
    showRowsInWindow();
    return true;
}

// Rows out of the window are hidden, not drawn; one across its edge is cut there.
void LayerMonthlyPass::showRowsInWindow() {
    if (!scroll_) return;
    for (SlotRow& slot : slots_) {
        if (!slot.row) continue;
        // The row's y is taken as its middle, which needs an anchor at half height: a row 120 high
        // at y = 3828 covers 3768 to 3888. init also calls this once directly, so rows are right
        // before the first scroll event.
        const float centre = slot.row->getPositionY();
        const float half = slot.row->getContentSize().height / 2.0f;
        slot.row->setVisible(scroll_->showsContentBand(centre - half, centre + half));
    }
}

void LayerMonthlyPass::bindProgress(int counted) {
    progressBox_ = childByEntry(content_, kProgressBoxEntry);
    finished_ = childByEntry(content_, kFinishedEntry);
    // Only one of the box and the finished text shows. The box is still filled in when hidden.
    const bool done = counted >= MonthlyPassRules::kAllReached;
    setShown(progressBox_, !done);
    setShown(finished_, done);
    setRow(finished_, monthlytext::kFinished);
    if (!progressBox_) return;
    // With ten levels to a slot, 37 counted levels give step 3 and 7 levels inside it: the text
    // reads 7/10, the bar stands at 70 percent and 3 levels are left to win. At exactly 40 the box
    // starts over with step 4, 0/10 and 10 to go.
    const int inStep = counted % MonthlyPassRules::kLevelsPerSlot;
    const int step = counted / MonthlyPassRules::kLevelsPerSlot;
    if (engine::Text* month = textChild(childByEntry(progressBox_, kMonthEntry)))
        setLocalizedText(month, localizedWithNumber(monthlytext::kMonthPass, currentMonth())
                                    .value_or(std::to_string(currentMonth()) + " " +
                                              localizedString(monthlytext::kMonthPass)));
    // Today is not counted, so the last day of the month shows 0.
    if (engine::Text* days = textChild(childByEntry(progressBox_, kDaysLeftEntry)))
        setLocalizedText(days, std::to_string(daysInCurrentMonth() - dayOfMonth()) + " " +
                                   localizedString(monthlytext::kDaysLeft));
    if (engine::Text* toGo = textChild(childByEntry(progressBox_, kToGoEntry)))
        setLocalizedText(toGo, localizedString(monthlytext::kWinMore) + " " +
                                   std::to_string(MonthlyPassRules::kLevelsPerSlot - inStep) + " " +
                                   localizedString(monthlytext::kMoreLevels));
    // The "/10" here and the factor 10 for the bar are written out, so they must change together
    // with kLevelsPerSlot.
    setNumber(childByEntry(progressBox_, kStepCountEntry), std::to_string(inStep) + "/10");
    if (auto* bar = childByEntryAs<engine::LoadingBar>(progressBox_, kBarEntry))
        bar->setPercent(static_cast<float>(inStep * 10));
    setNumber(childByEntry(progressBox_, kStepNowEntry), std::to_string(step));
    setNumber(childByEntry(progressBox_, kStepNextEntry), std::to_string(step + 1));
}

// Without a scroll view or a row layout the slot keeps its null pointers, which is why the other
// methods test them before use.
void LayerMonthlyPass::bindRow(int i) {
    SlotRow& slot = slots_[static_cast<size_t>(i)];
    if (!scroll_) return;
    engine::Node* row = engine::LayoutReader::createNode(layoutName(kRowEntry));
    if (!row) return;
    row->setPosition({kRowX, kFirstRowY - kRowStep * static_cast<float>(i)});
    scroll_->addChild(row);
    slot.row = row;
    engine::Node* body = childByEntry(row, kRowBodyEntry);
    slot.freeCell = childByEntry(body, kFreeCellEntry);
    slot.vipCell = childByEntry(body, kVipCellEntry);
    slot.freeBadge = childByEntry(slot.freeCell, kBadgeEntry);
    slot.vipBadge = childByEntry(slot.vipCell, kBadgeEntry);
    // The tag carries the slot: index 5 gets 15 on the VIP side and 55 on the free side. The VIP
    // tags start at 10 and the free ones at 50, so the two ranges stay apart only up to 40 slots.
    slot.vipClaim = bindButton(childByEntry(slot.vipCell, kVipClaimEntry), kVipClaimTag + i);
    slot.freeClaim = bindButton(childByEntry(slot.freeCell, kFreeClaimEntry), kFreeClaimTag + i);
    for (engine::Widget* claim : {slot.vipClaim, slot.freeClaim}) {
        if (!claim) continue;
        // A drag that starts on a claim button still scrolls the list.
        claim->setSwallowTouches(false);
        claim->setLocalZOrder(kOverIconZ);
    }
    for (engine::Node* badge : {slot.freeBadge, slot.vipBadge})
        if (badge) badge->setLocalZOrder(kOverIconZ);
    setRow(slot.vipClaim, monthlytext::kUnlock);
    setRow(slot.freeClaim, monthlytext::kClaim);
    addRewardIcon(slot.vipCell, MonthlyPassRules::reward(Track::vip, i));
    addRewardIcon(slot.freeCell, MonthlyPassRules::reward(Track::free, i));
    slot.step = childByEntry(childByEntry(row, kStepBoxEntry), kStepEntry);
    setNumber(childByEntry(slot.step, kStepNumberEntry), std::to_string(i + 1));
}

// Safe to repeat after each claim, as everything is set from the stored state and not from what
// was shown before. Both mark lists are indexed without a check and must hold kSlots entries.
void LayerMonthlyPass::refreshView() {
    const bool vip = MonthlyPassRules::isVip();
    const std::vector<bool> freeMarks = MonthlyPassRules::collected(Track::free);
    const std::vector<bool> vipMarks = MonthlyPassRules::collected(Track::vip);
    setShown(buyButton_, !vip);
    for (int i = 0; i < MonthlyPassRules::kSlots; ++i) {
        SlotRow& slot = slots_[static_cast<size_t>(i)];
        const bool reached = MonthlyPassRules::isReached(i);
        const bool freeClaimed = freeMarks[static_cast<size_t>(i)];
        const bool vipClaimed = vipMarks[static_cast<size_t>(i)];
        setShown(slot.freeBadge, freeClaimed);
        if (slot.row) slot.row->setColor(reached ? kReachedTint : kLockedTint);
        setShown(slot.freeClaim, reached && !freeClaimed);
        // Without VIP the button shows on every reached slot, whatever the mark says, because
        // there it opens the offer. With VIP it shows only until the reward is claimed, and its
        // label changes from unlock to claim.
        setShown(slot.vipClaim, reached && (!vip || !vipClaimed));
        if (reached) setRow(slot.vipClaim, vip ? monthlytext::kClaim : monthlytext::kUnlock);
        setGlow(slot.vipCell, reached && !vipClaimed);
        // The badge also asks for VIP, so it and the VIP button are never both visible on a slot.
        setShown(slot.vipBadge, reached && vipClaimed && vip);
        setShown(slot.step, reached);
    }
}

void LayerMonthlyPass::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        // The callback captures nothing, so it does not depend on the panel still being there when
        // it runs.
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
              [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
        engine::NotificationCenter::instance().post(MonthlyPassRules::kIconNotice);
    } else if (tag == kOfferTag) {
        openOffer();
    } else if (tag == kBuyTag || tag == kBuyTagToo) {
        sendHostMessage(kHostBuyMessage);
    } else if (tag >= kVipClaimTag && tag < kVipClaimTag + MonthlyPassRules::kSlots) {
        // VIP is asked at the moment of the tap, not taken from the label, so a purchase made
        // while the panel is open counts at once.
        if (MonthlyPassRules::isVip()) claim(Track::vip, tag - kVipClaimTag);
        else openOffer();
    } else if (tag >= kFreeClaimTag && tag < kFreeClaimTag + MonthlyPassRules::kSlots) {
        claim(Track::free, tag - kFreeClaimTag);
    }
}

// Stored and paid before anything shows it; a second tap on the same slot finds it claimed.
void LayerMonthlyPass::claim(Track track, int slot) {
    // If the month has just changed, the tapped slot belonged to the old pass, so nothing is
    // claimed and the rows are only drawn anew. The same path serves a claim the rules refuse.
    const bool renewed = MonthlyPassRules::renewMonth(LevelDataStore::currentLevel());
    if (renewed || !MonthlyPassRules::claim(track, slot)) {
        refreshView();
        return;
    }
    engine::NotificationCenter::instance().post(MonthlyPassRules::kIconNotice);
    // The popup is added beside the panel, not inside it. With no parent, or if the popup can't be
    // made, only the display is skipped; the claim above already stands.
    if (engine::Node* parent = getParent()) {
        if (auto* list = LayerRewardList::create()) {
            const MonthlyPassRules::Reward goods = MonthlyPassRules::reward(track, slot);
            list->addItem(goods.item, goods.count);
            parent->addChild(list, track == Track::free ? 3 : 0, list->typeName());
            list->show();
        }
    }
    refreshView();
}

void LayerMonthlyPass::openOffer() {
    engine::Node* parent = getParent();
    const std::string name = layoutName(LayerMonthlyPassVipOffer::kNodeNameEntry);
    // The name marks an offer that is already open, so a second tap adds no second one and plays
    // no sound.
    if (!parent || parent->getChildByName(name)) return;
    if (auto* offer = LayerMonthlyPassVipOffer::create()) parent->addChild(offer, 2, name);
    playSoundEffect(kClickSound);
}

}  // namespace game
