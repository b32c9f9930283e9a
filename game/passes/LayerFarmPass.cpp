/*
 * Shows the pass as a scrolling list of 20 stage rows and turns taps into claims, purchase
 * requests or popups. init() finds the fixed nodes, then builds the rows inside the list, then
 * calls refreshView(), which needs both. The stage and claim state is read afresh from
 * FarmPassRules on each refresh; the panel itself keeps node pointers and the flag that the list
 * was placed. Row visibility belongs to showRowsInWindow(), run by scrolling and by refreshes,
 * while refreshView() sets the marks inside the rows. A claim or a close also posts a notice so
 * that the lobby icon redraws.
 */
#include "game/passes/LayerFarmPass.h"

#include <cmath>
#include <string>

#include "engine/skeleton/SkeletonNode.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/LayerRewardList.h"
#include "game/passes/PassLights.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
// The list's window reaches down to just above the claim buttons, its top under the VIP
// heading: the buttons stand lower on a tall screen, so its window is taller there.
constexpr float kListHeight = 625.0f;
constexpr float kTallListHeight = 705.0f;
constexpr float kListDrop = 80.0f;
constexpr float kTallListDrop = 160.0f;
constexpr float kClaimBoxDrop = 80.0f;
constexpr float kCloseRaise = 80.0f;
constexpr float kVipClaimX = 362.0f;
constexpr float kIconScale = 0.5f;
constexpr float kIconTextScale = 1.3f;
constexpr int kIconTextOffset = 5;
constexpr float kGlowY = 5.0f;
constexpr float kBlueLightScaleX = 1.13f;
constexpr float kBlueLightScaleY = 1.1f;
constexpr float kPurpleLightScale = 1.1f;
constexpr float kVipHeadingLightScale = 1.23f;
// Over the light that crosses it, a button's label stays on top.
constexpr int kOverLightZ = 1;
constexpr int kRewardListZ = 3;
constexpr int kOfferZ = 2;
// The stage indicator's place in the list: a stage's height below the top for each stage.
constexpr double kIndicatorTop = 3254.0 - 3.5;
// Rows run downwards, so each completed stage lowers the indicator by this much.
constexpr double kStageHeight = 162.52;
constexpr float kIndicatorViewY = 53.0f;
constexpr float kRowHalfHeight = 75.0f;
// From this many levels in, the list opens scrolled to the indicator.
constexpr int64_t kScrollFromLevels = 39;

// A node the layout does not have is skipped, so callers pass lookups straight in.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setShownText(engine::Node* node, int row) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) setLocalizedText(text, row);
}

// The reward's icon, scaled down, at the cell's origin; false for none.
bool addRewardIcon(engine::Node* cell, int32_t reward) {
    // buildRow() hides the cell on false, so a stage without a reward and an icon that could not
    // be made look the same.
    if (!cell || reward == FarmPassRules::kNoReward) return false;
    engine::Node* icon = ItemInventory::createItemIcon(static_cast<GameItem>(reward), 1, kIconTextOffset, false);
    if (!icon) return false;
    icon->setPosition(engine::Vec2(0, 0));
    icon->setScale(kIconScale);
    // The text also inherits the icon's scale: 0.5 * 1.3 shows it at 0.65 of its own size.
    if (engine::Text* text = textChild(icon)) text->setScale(kIconTextScale);
    cell->addChild(icon);
    return true;
}

// The node must not be null; addDecorations() tests the button before it asks for its centre.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// The title band's lights, the VIP-offer button's sweep and the VIP heading's gold.
void addDecorations(engine::Node* content, engine::Node* offerButton, engine::Node* vipColumn) {
    if (engine::SkeletonNode* blue = passlights::addLight(childByEntry(content, LayerFarmPass::kBlueLightEntry),
                                                          passlights::kBandBlue, engine::Vec2(0, 0))) {
        blue->setScaleX(kBlueLightScaleX);
        blue->setScaleY(kBlueLightScaleY);
    }
    passlights::addLight(childByEntry(content, LayerFarmPass::kPurpleLightEntry), passlights::kBandPurple,
                         engine::Vec2(0, 0), kPurpleLightScale);
    if (offerButton) {
        if (engine::Text* label = textChild(offerButton)) label->setLocalZOrder(kOverLightZ);
        passlights::addLightPair(offerButton, passlights::kOfferButton, centreOf(offerButton));
    }
    passlights::addLightPair(childByEntry(vipColumn, LayerFarmPass::kRaysEntry), passlights::kVipHeading,
                             engine::Vec2(0, 0), kVipHeadingLightScale);
}

}  // namespace

bool LayerFarmPass::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    findChildren();
    // Rows are looked up in list_, so findChildren() must have run; refreshView() then reads rows_
    // and the cells hidden here.
    for (int i = 0; i < FarmPassRules::kStages; ++i) buildRow(i);
    refreshView();
    return true;
}

void LayerFarmPass::findChildren() {
    const bool tall = isTallScreen();
    const int level = LevelDataStore::currentLevel();
    // The progress box and the season-over text take turns. Both, and the stage numbers below, are
    // set only here: refreshView() does not redraw them.
    const bool over = FarmPassRules::isSeasonOver();
    progressBox_ = childByEntry(content_, kProgressBoxEntry);
    show(progressBox_, !over);
    seasonOver_ = childByEntryAs<engine::Text>(content_, kSeasonOverEntry);
    if (seasonOver_) {
        seasonOver_->setVisible(over);
        setLocalizedText(seasonOver_, kSeasonOverRow);
    }
    // The button is bound on every screen; only the raise depends on the tall one.
    if (engine::Widget* close = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag); close && tall)
        close->setPositionY(close->getPositionY() + kCloseRaise);
    setShownText(childByEntry(content_, kTitleTextEntry), kTitleRow);

    const int k = FarmPassRules::stageProgress(level);
    if (auto* last = childByEntryAs<engine::Text>(progressBox_, kStageLastLevelEntry))
        last->setString(std::to_string(FarmPassRules::stageLastLevel(level)));
    progressText_ = childByEntryAs<engine::Text>(progressBox_, kProgressTextEntry);
    // The bar takes percent, so k = 7 reads "7/10" and fills 70.
    if (progressText_) progressText_->setString(std::to_string(k) + "/10");
    if (auto* bar = childByEntryAs<engine::LoadingBar>(progressBox_, kBarEntry))
        bar->setPercent(static_cast<float>(k) * 10.0f);

    engine::Node* claimBox = childByEntry(content_, kClaimBoxEntry);
    if (claimBox && tall) claimBox->setPositionY(claimBox->getPositionY() - kClaimBoxDrop);
    claimButton_ = bindButton(childByEntry(claimBox, kClaimEntry), kClaimTag);
    if (engine::Text* label = textChild(claimButton_)) setLocalizedText(label, kClaimRow);
    offerButton_ = bindButton(childByEntry(content_, kOfferEntry), kOfferTag);
    // Named after the popup it opens: "Claim all", the claim button's text once VIP, would
    // promise a claim where the button offers a purchase.
    if (engine::Text* label = textChild(offerButton_)) setLocalizedText(label, kOfferButtonRow);
    // The header holds a button with the same entry as the offer button above. Their tags tell
    // them apart: kOfferTag opens the popup, kBuyTag asks the host for the purchase.
    vipHeader_ = childByEntry(content_, kVipHeaderEntry);
    // The header's button buys at once, so it names the price as the offer's buy button does.
    engine::Widget* buy = bindButton(childByEntry(vipHeader_, kOfferEntry), kBuyTag);
    if (engine::Text* label = textChild(buy))
        setLocalizedText(label, localizedString(kUnlockRow) + LayerFarmPassVipOffer::kPrice);
    // The whole column is a button too, and shares the purchase branch with the header's button
    // until refreshView() disables it for VIP.
    vipColumn_ = bindButton(childByEntry(content_, kVipColumnEntry), kVipColumnTag);
    lockBox_ = childByEntry(vipColumn_, kLockBoxEntry);
    setShownText(childByEntry(lockBox_, kLockTextEntry), kUnlockRow);
    vipBadge_ = childByEntry(vipColumn_, kBadgeEntry);
    // Comes after the lookups because it hangs lights on the offer button and the VIP column.
    addDecorations(content_, offerButton_, vipColumn_);

    list_ = childByEntryAs<engine::ScrollView>(content_, kListEntry);
    if (list_) {
        // The scroll listener below captures this as a plain pointer, so it must not fire once the
        // panel is destroyed.
        list_->setScrollBarWidth(0);
        indicator_ = childByEntry(list_, kIndicatorEntry);
        // Rows out of the window are hidden, not drawn; one across its edge is cut there.
        list_->addScrollEventListener([this](engine::Ref*, engine::ScrollView::EventType) { showRowsInWindow(); });
    }
}

void LayerFarmPass::showRowsInWindow() {
    if (!list_) return;
    // Tests a vertical band around the node's position: a row at y counts from y - 75 to y + 75,
    // while the indicator, with half height 0, counts by its position alone.
    const auto inWindow = [&](const engine::Node* node, float halfHeight) {
        const float y = node->getPositionY();
        return list_->showsContentBand(y - halfHeight, y + halfHeight);
    };
    for (engine::Node* r : rows_)
        if (r) r->setVisible(inWindow(r, kRowHalfHeight));
    if (indicator_) {
        // With no stage or all 20 reached the indicator stays hidden wherever the list is
        // scrolled. The test is repeated here because each scroll sets its visibility again.
        const int n = FarmPassRules::reachedStages();
        indicator_->setVisible(n != 0 && n != FarmPassRules::kStages && inWindow(indicator_, 0.0f));
    }
}

void LayerFarmPass::buildRow(int stage) {
    // Stages count from 0 but row names from 1: stage 0 is the row ending in 1, stage 19 the one
    // ending in 20.
    engine::Node* row = list_ ? list_->getChildByName(layoutName(kRowEntry) + std::to_string(stage + 1)) : nullptr;
    // Stored even when null, so the loops over rows_ must test each entry.
    rows_[static_cast<size_t>(stage)] = row;
    if (!row) return;
    engine::Node* freeCell = childByEntry(row, kFreeCellEntry);
    engine::Node* vipCell = childByEntry(row, kVipCellEntry);
    for (engine::Node* cell : {freeCell, vipCell})
        if (auto* widget = dynamic_cast<engine::Widget*>(cell)) widget->setEnabled(false);
    const size_t i = static_cast<size_t>(stage);
    if (!addRewardIcon(vipCell, FarmPassRules::kVipRewards[i])) show(vipCell, false);
    // The hidden cell also serves as a flag: refreshView() reads its visibility to keep the
    // highlight off stages without a free reward, so nothing may show it again.
    if (!addRewardIcon(freeCell, FarmPassRules::kFreeRewards[i])) {
        show(freeCell, false);
        show(childByEntry(row, kHighlightEntry), false);
    }
    // The icon is added after the layout's own children and would cover these marks at an equal z
    // order.
    for (int entry : {kBadgeEntry, kVipLockEntry})
        if (engine::Node* mark = childByEntry(vipCell, entry)) mark->setLocalZOrder(1);
    engine::Node* step = childByEntry(childByEntry(row, kStepBoxEntry), kStepEntry);
    // The season's own levels: a level already past the season must not number its stages
    // as the next season's.
    const int64_t base = static_cast<int64_t>(FarmPassRules::season()) * FarmPassRules::kSeasonLevels;
    // Each row shows its stage's last level: in season 1, stage 0 reads 200 + 10 = 210 and stage
    // 19 reads 400.
    if (auto* number = childByEntryAs<engine::Text>(step, kStepLevelEntry))
        number->setString(std::to_string(base + FarmPassRules::kStageLevels * (stage + 1)));
}

// Safe to repeat after each claim: everything is derived again from the stored state, and only the
// list's size and scroll position are set a single time.
void LayerFarmPass::refreshView() {
    const bool tall = isTallScreen();
    const int level = LevelDataStore::currentLevel();
    const int n = FarmPassRules::reachedStages();
    const int c = FarmPassRules::collectIndex();
    const int v = FarmPassRules::vipCollectIndex();
    const bool vip = FarmPassRules::isVip();
    // With n = 4 this is 3250.5 - 650.08 = 2600.42, cut to 2600.
    const auto indicatorY = static_cast<float>(std::trunc(n * -kStageHeight + kIndicatorTop));
    if (indicator_) indicator_->setPositionY(indicatorY);
    if (list_ && !listPlaced_) {
        // Sized and placed once: refreshes after a claim must not drop the list again.
        listPlaced_ = true;
        const engine::Size size = list_->getContentSize();
        // A tall screen adds 80 to both drop and height: 705 - 160 and 625 - 80 are both 545, so
        // the window grows only downwards.
        const float drop = tall ? kTallListDrop : kListDrop;
        list_->setContentSize(engine::Size(size.width, tall ? kTallListHeight : kListHeight));
        list_->setPositionY(list_->getPositionY() - drop);
        const int64_t into = FarmPassRules::levelsIntoSeason(level, FarmPassRules::season());
        // The comparison is strict: in season 0 the first level to scroll is 41, with 40 levels
        // behind it and four stages complete.
        if (into > kScrollFromLevels) {
            // With n = 4 and a drop of 80, y is 53 - 2600 + 80 = -2467; added to the indicator's
            // 2600 it leaves 133, the same 53 + drop for every stage. Once the season's 200 levels
            // are done, y is 0.
            const float y = into < FarmPassRules::kSeasonLevels ? kIndicatorViewY - indicatorY + drop : 0.0f;
            list_->setInnerContainerPosition(engine::Vec2(0, y));
        }
    }
    // Must follow the placing above, since visibility depends on where the indicator and the list
    // now stand.
    showRowsInWindow();
    if (claimButton_) {
        // With false, open VIP stages count only for a VIP player, which matches what claimAll()
        // pays.
        claimButton_->setEnabled(FarmPassRules::hasUnclaimedReward(false));
        // Only the change to VIP is handled; otherwise the position and label from findChildren()
        // stand.
        if (vip) {
            claimButton_->setPositionX(kVipClaimX);
            if (engine::Text* label = textChild(claimButton_)) setLocalizedText(label, kClaimAllRow);
        }
    }
    show(offerButton_, !vip);
    show(vipHeader_, !vip);
    show(lockBox_, !vip);
    show(vipBadge_, vip);
    // The column exists as a button only to sell the track, so it stops taking taps once VIP is
    // bought.
    if (vipColumn_) vipColumn_->setEnabled(!vip);
    for (int i = 0; i < FarmPassRules::kStages; ++i) {
        engine::Node* r = row(i);
        if (!r) continue;
        const bool reached = i < n;
        engine::Node* freeCell = childByEntry(r, kFreeCellEntry);
        engine::Node* vipCell = childByEntry(r, kVipCellEntry);
        show(childByEntry(r, kReachedEntry), reached);
        show(childByEntry(freeCell, kBadgeEntry), i < c);
        // With n = 4 and c = 2, stage 2 is highlighted; stage 3 is open too, but its free cell is
        // hidden.
        show(childByEntry(r, kHighlightEntry), c <= i && reached && freeCell && freeCell->isVisible());
        show(childByEntry(vipCell, kVipLockEntry), !vip);
        // Being below v is not enough: a stored index may lie beyond the stages reached, and the
        // mark is for VIP players only.
        show(childByEntry(vipCell, kBadgeEntry), reached && i < v && vip);
        show(childByEntry(childByEntry(r, kStepBoxEntry), kStepEntry), reached);
        if (!vipCell) continue;
        // The glow marks a reached VIP stage not yet claimed.
        passlights::setVipGlow(vipCell, reached && i >= v, engine::Vec2(0, kGlowY));
    }
}

void LayerFarmPass::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kCloseTag: closePanel(); break;
        case kClaimTag: claimAll(); break;
        case kOfferTag:
            openOffer();
            playSoundEffect(kClickSound);
            break;
        case kBuyTag:
        case kVipColumnTag:
            // Asked at the moment of the tap, because the purchase may have been stored since the
            // last refresh left these buttons enabled.
            if (!FarmPassRules::isVip()) sendHostMessage(kHostBuyMessage);
            break;
        default: break;
    }
}

void LayerFarmPass::claimAll() {
    // Stored and paid before anything shows it; a second tap finds the stages claimed.
    const FarmPassClaim claim = FarmPassRules::claimAll();
    // The redraw and the icon notice come before the early return, so they happen even when the
    // claim paid nothing.
    refreshView();
    engine::NotificationCenter::instance().post(kIconRefreshNotice);
    engine::Node* parent = getParent();
    // The reward list becomes a sibling of this panel, so without a parent it cannot be shown; the
    // goods are already stored by then.
    if (!claim.paid() || !parent) return;
    playSoundEffect(kClickSound);
    auto* list = LayerRewardList::create();
    if (!list) return;
    parent->addChild(list, kRewardListZ);
    for (GameItem item : claim.items) list->addItem(item, 1);
    list->show();  // goes by itself when it has nothing to show
}

void LayerFarmPass::openOffer() {
    engine::Node* parent = getParent();
    const std::string name = layoutName(kOfferNodeEntry);
    // The popup is found by its name on the parent, so repeated taps do not stack a second offer.
    if (!parent || parent->getChildByName(name)) return;
    addNewPanel<LayerFarmPassVipOffer>(*parent, kOfferZ, name);
}

void LayerFarmPass::closePanel() {
    // The callback captures nothing, so it does not depend on the panel still existing when it
    // runs.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
    // Runs right after close() is called, not in its callback. The icon notice must follow it, so
    // that the icon reads the new season. The rows are not rebuilt and keep the old season's level
    // numbers.
    FarmPassRules::startNextSeasonIfPending();
    engine::NotificationCenter::instance().post(kIconRefreshNotice);
}

}  // namespace game
