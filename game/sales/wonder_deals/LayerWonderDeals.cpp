#include "game/sales/wonder_deals/LayerWonderDeals.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/ui/NodeCountdownClock.h"

namespace game {

namespace {

constexpr int kSlotEntry = 184;
constexpr int kGoodsEntry = 199;
constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
constexpr int kButtonEntry = 60;
constexpr int kMaskEntry = 173;
constexpr int kOpenLastFrame = 20;

constexpr float kGoodsSpacing = 88.0f;
constexpr float kGoodsScale = 0.62f;
constexpr float kIconTextOffset = 5.0f;
// Where the goods fly: the top-left corner of the screen, in the panel's root.
constexpr float kCornerX = 70.0f;
constexpr float kCornerY = 1200.0f;
constexpr float kLeaveSeconds = 0.25f;
constexpr float kSlideStagger = 0.05f;
constexpr const char* kUnlockSound = "wonder_deal_unlock";

}  // namespace

bool LayerWonderDeals::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (engine::Node* clockNode = childByEntry(content_, NodeCountdownClock::kNodeNameEntry)) {
        clock_ = NodeCountdownClock::create();
        if (clock_) clock_->attachToLayout(clockNode, this, kClockFile);
    }
    touchMask_ = childByEntry(content_, kMaskEntry);
    const std::string slotName = layoutName(kSlotEntry);
    for (int k = 0; k < kSlots; ++k) {
        engine::Node* node = content_->getChildByName(slotName + std::to_string(k));
        const auto i = static_cast<size_t>(k);
        slots_[i] = node;
        if (!node) continue;
        places_[i] = node->getPosition();
        goods_[i] = childByEntry(node, kGoodsEntry);
        buttons_[i] = bindButton(childByEntry(node, kButtonEntry), kFirstSlotTag + k);
        prices_[i] = textChild(buttons_[i]);
    }
    refreshView();
    showCountdown();
    schedule([this](float) { showCountdown(); }, 1.0f, "wonder_deals_tick");
    return true;
}

void LayerWonderDeals::showCountdown() {
    if (clock_) clock_->refreshView(std::max(WonderDealsRules::remainingSeconds(), 0));
}

void LayerWonderDeals::refreshView() {
    const int current = WonderDealsRules::currentDeal();
    const WonderDealTable& table = WonderDealTable::shared();
    for (int k = 0; k < kSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        if (!slots_[i]) continue;
        slots_[i]->stopAllActions();
        slots_[i]->setPosition(places_[i]);
        slots_[i]->setScale(1.0f);
        slots_[i]->setVisible(true);
        // A damaged store may hold the largest deal number: the later slots stay on it.
        const int number = static_cast<int>(std::min<long long>(static_cast<long long>(current) + k, INT_MAX));
        const WonderDeal& deal = table.deal(number);
        if (buttons_[i]) {
            buttons_[i]->setEnabled(k == 0 && !moving_);
            buttons_[i]->setBright(k == 0);
        }
        if (prices_[i]) {
            if (deal.isPaid()) {
                prices_[i]->setString(WonderDealsRules::priceText(deal));
            } else {
                setLocalizedText(prices_[i], kFreeRow);
            }
        }
        if (!goods_[i]) continue;
        goods_[i]->removeAllChildren();
        for (int g = 0; g < deal.goods; ++g) {
            engine::Node* icon = ItemInventory::createItemIcon(deal.pairs[g].item, deal.pairs[g].amount,
                                                               static_cast<int>(kIconTextOffset), true);
            if (!icon) continue;
            icon->setScale(kGoodsScale);
            icon->setPosition(engine::Vec2(kGoodsSpacing * static_cast<float>(g) + kGoodsSpacing / 2, 0));
            goods_[i]->addChild(icon);
        }
    }
    if (touchMask_) touchMask_->setVisible(moving_);
}

void LayerWonderDeals::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
              [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
        return;
    }
    // Only the current deal is taken; later slots show what comes next.
    if (tag == kFirstSlotTag && !moving_) takeCurrentDeal();
}

void LayerWonderDeals::takeCurrentDeal() {
    const int deal = WonderDealsRules::currentDeal();
    playSoundEffect(kClickSound);
    if (WonderDealTable::shared().deal(deal).isPaid()) {
        WonderDealsRules::buyPaidDeal(deal);
        return;
    }
    if (!WonderDealsRules::takeFreeDeal(deal)) return;
    flyGoods(deal);
    advanceDeals();
}

void LayerWonderDeals::flyGoods(int deal) {
    const WonderDeal& row = WonderDealTable::shared().deal(deal);
    engine::Node* from = goods_[0];
    if (!from || !root_) return;
    for (int g = 0; g < row.goods; ++g) {
        engine::Node* reward =
            ItemInventory::createRewardRaysNode(row.pairs[g].item, row.pairs[g].amount, 5, true, true);
        if (!reward) continue;
        const engine::Vec2 start = root_->convertToNodeSpace(
            from->convertToWorldSpace(engine::Vec2(kGoodsSpacing * static_cast<float>(g) + kGoodsSpacing / 2, 0)));
        reward->setPosition(start);
        reward->setScale(kGoodsScale);
        root_->addChild(reward, 10);
        reward->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(kFlySeconds, engine::Vec2(kCornerX, kCornerY), 150, 1),
                                  engine::ScaleTo::create(kFlySeconds, 0.4f)),
            engine::RemoveSelf::create()));
    }
}

void LayerWonderDeals::advanceDeals() {
    moving_ = true;
    if (touchMask_) touchMask_->setVisible(true);
    for (engine::Widget* button : buttons_)
        if (button) button->setEnabled(false);
    if (slots_[0]) slots_[0]->runAction(engine::ScaleTo::create(kLeaveSeconds, 0.0f));
    for (int k = 1; k < kSlots; ++k) {
        engine::Node* node = slots_[static_cast<size_t>(k)];
        if (!node) continue;
        std::vector<engine::FiniteTimeAction*> steps{
            engine::DelayTime::create(kLeaveSeconds + kSlideStagger * static_cast<float>(k - 1)),
            engine::MoveTo::create(kMoveSeconds, places_[static_cast<size_t>(k - 1)])};
        if (k == 1) steps.push_back(engine::CallFunc::create([] { playSoundEffect(kUnlockSound); }));
        node->runAction(engine::Sequence::createWithActions(steps));
    }
    // The deal is stored already: the end of the move only redraws, so a panel closed before
    // it loses nothing.
    runAction(engine::Sequence::create(engine::DelayTime::create(moveSeconds()), engine::CallFunc::create([this] {
                                           moving_ = false;
                                           refreshView();
                                       })));
}

double LayerWonderDeals::moveSeconds() {
    return kLeaveSeconds + kSlideStagger * static_cast<float>(kSlots - 2) + kMoveSeconds;
}

}  // namespace game

namespace game {

engine::Text* LayerWonderDeals::countdown() const { return clock_ ? clock_->label() : nullptr; }

}  // namespace game
