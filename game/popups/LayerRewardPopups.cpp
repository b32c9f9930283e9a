#include "game/popups/LayerRewardPopups.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/CoinWidgetHost.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {

constexpr const char* kChimeSound = "kvx_fla_fine";
constexpr const char* kRevealSound = "kvx_ada_cache";
constexpr const char* kFlyOutSound = "kvx_ass_crazy";
constexpr int kCardTextOffset = 8;
constexpr float kSparklesSeconds = 2.0f;

}  // namespace

// --- shared ---------------------------------------------------------------------------------

bool LayerRewardPopup::init() {
    if (!Layer::init()) return false;
    capacity_ = capacity();
    shown_ = std::min(shownCount(), capacity_);
    const Look parts = look();
    if (!openLayout(parts.layoutEntry, 30, kRewardContentEntry)) return showsLoadFailure();
    chest_ = childByEntry(content_, parts.chestEntry);
    chestTimeline_ = runLayoutTimeline(chest_, layoutName(parts.chestTimelineEntry), 0, 105, false);

    playChimes();
    engine::Node* runner = content_ ? content_ : this;
    runner->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChestOpensAt), engine::CallFunc::create([this] { openChest(); }),
        engine::DelayTime::create(kRevealAt - kChestOpensAt), engine::CallFunc::create([this] { reveal(); }),
        engine::DelayTime::create(kFlyOutAt - kRevealAt), engine::CallFunc::create([this] { flyOut(); }),
        engine::DelayTime::create(kRemovedAt - kFlyOutAt), engine::CallFunc::create([this] { removeFromParent(); })));
    return true;
}

void LayerRewardPopup::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (takeRelease(sender, type)) close();
}

engine::Node* LayerRewardPopup::slot(int n) const {
    const std::string prefix = layoutName(kSlotNameEntry);
    if (!content_ || prefix.empty() || n < 1) return nullptr;
    return engine::findChild(content_, prefix + std::to_string(n));
}

engine::Vec2 LayerRewardPopup::coinWidgetPoint() const {
    engine::Node* parent = getParent();
    const CoinWidgetHost* host = CoinWidgetHost::around(parent);
    engine::Node* widget = host ? host->coinWidgetNode() : nullptr;
    if (widget) {
        engine::Vec2 point = widget->getPosition() + engine::Vec2(kCoinWidgetOffsetX, 0);
        if (isTallScreen()) point.y += kTallCoinWidgetOffsetY;
        // The point is in the coordinates of the screen; the icons fly in the popup's parent.
        const auto* screen = dynamic_cast<const engine::Node*>(host);
        if (screen && parent && screen != parent) point = parent->convertToNodeSpace(screen->convertToWorldSpace(point));
        return point;
    }
    return parent ? parent->convertToNodeSpace(CoinCounter::endPos) : CoinCounter::endPos;
}

void LayerRewardPopup::addReward(GameItem item, int amount, const engine::Vec2& target) {
    if (rewards_.size() >= capacity_) return;
    // Too late to be shown flying; it was paid by whoever added it.
    rewards_.push_back(Reward{item, amount, target, flownOut_});
}

void LayerRewardPopup::playChimes() {
    engine::Node* timer = engine::Node::create();
    if (!timer) return;
    addChild(timer);
    auto chime = [] { playSoundEffect(kChimeSound); };
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5), engine::CallFunc::create(chime), engine::DelayTime::create(28.0 / 60.0),
        engine::CallFunc::create(chime), engine::DelayTime::create(37.0 / 60.0), engine::CallFunc::create(chime),
        engine::RemoveSelf::create()));
}

void LayerRewardPopup::openChest() {
    if (chestTimeline_) chestTimeline_->gotoFrameAndPlay(200, 255, false);
}

void LayerRewardPopup::reveal() {
    revealed_ = true;
    const size_t count = std::min(shown_, rewards_.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Node* holder = slot(slotOf(i));
        if (!holder) continue;
        const Reward& reward = rewards_[i];
        if (engine::Node* card =
                ItemInventory::createRewardRaysNode(reward.item, reward.amount, kCardTextOffset, true, false)) {
            holder->addChild(card);
        }
    }
    playSoundEffect(kRevealSound);
    if (engine::Node* anchor = childByEntry(content_, kSparkleAnchorEntry)) {
        if (engine::Node* sparkles = engine::LayoutReader::createNode(layoutName(kSparklesEntry))) {
            anchor->addChild(sparkles);
            sparkles->runAction(
                engine::Sequence::create(engine::DelayTime::create(kSparklesSeconds), engine::RemoveSelf::create()));
        }
    }
    if (timeline_) timeline_->gotoFrameAndPlay(30, 65, false);
}

void LayerRewardPopup::flyOut() {
    flownOut_ = true;
    engine::Node* parent = getParent();
    const size_t count = std::min(shown_, rewards_.size());
    for (size_t i = 0; i < count; ++i) {
        Reward& reward = rewards_[i];
        if (reward.launched) continue;
        reward.launched = true;
        engine::Node* holder = slot(slotOf(i));
        const engine::Vec2 world = holder ? holder->convertToWorldSpace(engine::Vec2()) : convertToWorldSpace(engine::Vec2());
        const engine::Vec2 from = parent ? parent->convertToNodeSpace(world) : world;
        // The icon joins the popup's parent, so it outlives the popup.
        ItemInventory::flyItem(reward.item, parent, from, targetOf(reward), reward.amount, kFlyingScale);
        playSoundEffect(kFlyOutSound);
        if (timeline_) timeline_->gotoFrameAndPlay(kCloseFirstFrame, kCloseLastFrame, false);
    }
}

// --- the three ------------------------------------------------------------------------------

void LayerRewardReceived::addItem(GameItem item, int amount) { addReward(item, amount, engine::Vec2()); }

engine::Vec2 LayerRewardReceived::targetOf(const Reward&) { return coinWidgetPoint(); }

void LayerChestReward::addItem(GameItem item, int amount) { addReward(item, amount, engine::Vec2()); }

engine::Vec2 LayerChestReward::targetOf(const Reward& reward) {
    if (flyTarget_.x == -1 && flyTarget_.y == -1) {
        const bool tall = isTallScreen();
        flyTarget_ = tall ? engine::Vec2(50, 1390) : engine::Vec2(50, 1230);
        if (reward.item == GameItem::dreamBoardDice) {
            flyTarget_ = engine::Vec2(600, 170);
        } else if (reward.item == GameItem::dreamGoldStars) {
            flyTarget_ = tall ? engine::Vec2(552, 1372.59f) : engine::Vec2(552, 1212.59f);
        }
    }
    return flyTarget_;
}

void LayerRewardFlyIn::addItem(GameItem item, int amount, const engine::Vec2& target) {
    addReward(item, amount, target);
}

engine::Vec2 LayerRewardFlyIn::targetOf(const Reward& reward) {
    if (reward.target.x == kCoinWidgetTarget || reward.target.y == kCoinWidgetTarget) return coinWidgetPoint();
    return reward.target;
}

}  // namespace game
