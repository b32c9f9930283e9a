/*
 * Collects rewards with their icons, spreads the icons in a row and has QuestRewards pay what it
 * holds. The rewards are added before the popup is shown, because the row positions depend on how
 * many there are. Claiming empties the list, pays and starts the flights. Leaving the scene and
 * destruction both go through grantAll, which pays only while the list is still filled, so an
 * empty list is the sign that nothing is left to pay.
 */
#include "game/play/LayerQuestReward.h"

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/QuestRewards.h"
#include "game/hud/NodeQuest.h"
#include "game/ui/RewardRow.h"

namespace game {

namespace {

constexpr const char* kIconSound = "kvx_ass_crazy";
constexpr int kTitleRow = 20;
constexpr int kCaptionRow = 21;
constexpr int kClaimRow = 600;
constexpr int kOpenLastFrame = 50;
constexpr const char* kIconName = "item";
const engine::Vec2 kCoinFlightStart{360, 640};
const engine::Vec2 kTargetOffset{-84, 0};
const engine::Vec2 kDefaultTarget{360, 1100};

}  // namespace

bool LayerQuestReward::init() {
    if (!engine::Layer::init()) return false;
    // Stays hidden until show, so the rewards can be added first.
    setVisible(false);
    // Without its layout the popup still holds, shows and grants its rewards.
    if (!openLayout(kLayoutEntry, 0)) return true;
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (auto* caption = engine::findChild<engine::Text>(content_, "reward_caption")) setLocalizedText(caption, kCaptionRow, 2);
    engine::Widget* claimButton = bindButton(engine::findChild(content_, "btn_claim"), 0);
    if (engine::Text* label = textChild(claimButton)) setLocalizedText(label, kClaimRow);
    return true;
}

// Covers a popup that is destroyed without having left a scene, for example one that was never
// added to a parent. After a claim or onExit the list is empty and this does nothing.
LayerQuestReward::~LayerQuestReward() { grantAll(); }

void LayerQuestReward::addReward(GameItem item, int count, const engine::Vec2& position) {
    rewards_.push_back(Item{item, count});
    engine::Node* icon =
        ItemInventory::createRewardRaysNode(item, count, ItemInventory::kAmountUnderPicture, true, true);
    // An empty node stands in when there is no picture. rewards_ and icons_ must grow together,
    // because claim finds the icon of a reward by its index.
    if (!icon) icon = engine::Node::create();
    icon->setPosition(convertToNodeSpace(position));
    addChild(icon, 1, kIconName);
    icons_.emplace_back(icon);
}

void LayerQuestReward::show() {
    setVisible(true);
    if (timeline_) timeline_->gotoFrameAndPlay(0, kOpenLastFrame, false);
    const int n = static_cast<int>(icons_.size());
    for (int i = 0; i < n; ++i) {
        engine::Node* icon = icons_[static_cast<size_t>(i)].get();
        // Drops a move that is still running, so a repeated call does not leave two moves pulling
        // at the same icon.
        icon->stopAllActions();
        playSoundEffect(kIconSound);
        icon->runAction(engine::Spawn::create(engine::MoveTo::create(kIconSeconds, rewardRowPosition(n, i)),
                                              engine::ScaleTo::create(kIconSeconds, kIconScale)));
    }
}

void LayerQuestReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (auto* button = dynamic_cast<engine::Widget*>(sender)) button->setTouchEnabled(false);
    claim();
}

// Returns a point in the space of the popup's parent, since the flights are started on that
// parent. Without a quest icon the default gives 360 - 84 = 276 across and 1100 up, or 1260 on a
// tall screen.
engine::Vec2 LayerQuestReward::flightTarget() const {
    engine::Vec2 target = kDefaultTarget;
    if (engine::Node* parent = getParent()) {
        for (engine::Node* child : parent->getChildren()) {
            auto* quest = dynamic_cast<NodeQuest*>(child);
            engine::Node* icon = quest ? quest->layoutNode() : nullptr;
            if (!icon || !icon->getParent()) continue;
            // The icon's position is relative to its own parent, so it goes through world space
            // before it is brought into this popup's parent.
            target = parent->convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
            break;
        }
    }
    target += kTargetOffset;
    if (isTallScreen()) target += engine::Vec2(0, 160);
    return target;
}

void LayerQuestReward::claim() {
    if (claimed_) return;
    claimed_ = true;
    // The close sounds before the rewards' sounds; the close itself starts after the flights,
    // so on the frame they land they are done before the next arrival popup is asked for.
    playSoundEffect(kCloseSound);
    // Moved out before the payment: whatever the payment sets off, grantAll then finds an empty
    // list and does not pay again. The local copy still feeds the flights.
    std::vector<Item> pending;
    pending.swap(rewards_);
    // Paid in one transaction as the button is pressed; the flights only show the rewards.
    QuestRewards::payAll();
    engine::Node* parent = getParent();
    const engine::Vec2 target = flightTarget();
    int coins = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        const Item& reward = pending[i];
        // Coins are only added up here: rewards of 20 and 30 leave as one flight of 50 after the
        // loop.
        if (reward.item == GameItem::coins) {
            coins += reward.amount;
            continue;
        }
        engine::Node* icon = i < icons_.size() ? icons_[i].get() : nullptr;
        // Starts the flight where the icon stands now, even if it is still moving to its slot.
        // Without an icon or a parent it starts from the fixed coin point.
        const engine::Vec2 from = icon && parent ? parent->convertToNodeSpace(convertToWorldSpace(icon->getPosition())) : kCoinFlightStart;
        ItemInventory::flyItem(reward.item, parent, from, target, reward.amount, kFlyScale);
        playSoundEffect(kIconSound);
    }
    if (coins >= 1) CoinCounter::flyCoins(parent, kCoinFlightStart, target, coins);
    // The flag is cleared before the notification is posted, so whoever handles it no longer sees
    // a reward pending.
    close(nullptr, kCloseFirstFrame, kCloseLastFrame, [] {
        NodeQuest::willReward = false;
        engine::NotificationCenter::instance().post(notify::kCheckShowLayer);
    });
}

double LayerQuestReward::closeSeconds() const { return kClaimSeconds; }

void LayerQuestReward::onExit() {
    grantAll();
    engine::Layer::onExit();
}

// The list works as a flag here; the amounts come from what QuestRewards holds, not from these
// entries.
void LayerQuestReward::grantAll() {
    // Emptied first: a grant that posts notifications must not find the rewards again.
    if (rewards_.empty()) return;
    rewards_.clear();
    QuestRewards::payAll();
}

}  // namespace game
