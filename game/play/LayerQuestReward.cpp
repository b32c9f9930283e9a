#include "game/play/LayerQuestReward.h"

#include "engine/actions/Actions.h"
#include "engine/services/NotificationCenter.h"
#include "game/app/CommonHelpers.h"
#include "game/app/ItemInventory.h"
#include "game/app/NodeQuest.h"

namespace game {

namespace {

constexpr const char* kIconSound = "kvx_cai_cool";
const engine::Vec2 kRowCentre{360, 640};

}  // namespace

bool LayerQuestReward::init() {
    if (!engine::Layer::init()) return false;
    setVisible(false);
    return true;
}

LayerQuestReward::~LayerQuestReward() { grantAll(); }

void LayerQuestReward::addReward(GameItem item, int count, const engine::Vec2& position) {
    rewards_.push_back(Item{item, count});
    engine::Node* icon = ItemInventory::createItemIcon(item, count, 10, true);
    if (!icon) icon = engine::Node::create();
    icon->setPosition(convertToNodeSpace(position));
    addChild(icon, 1);
    icons_.emplace_back(icon);
}

void LayerQuestReward::show() {
    setVisible(true);
    const int n = static_cast<int>(icons_.size());
    for (int i = 0; i < n; ++i) {
        engine::Node* icon = icons_[i].get();
        icon->stopAllActions();
        const engine::Vec2 slot = centeredRowPosition(kRowCentre, i, n, kIconSpacing);
        icon->runAction(engine::Spawn::create(engine::MoveTo::create(kIconSeconds, slot),
                                              engine::ScaleTo::create(kIconSeconds, kIconScale)));
        playSoundEffect(kIconSound);
    }
}

void LayerQuestReward::claim() {
    grantAll();
    NodeQuest::willReward = false;
    engine::NotificationCenter::instance().post(kCheckShowLayerNotification);
    removeFromParent();
}

void LayerQuestReward::onExit() {
    grantAll();
    engine::Layer::onExit();
}

void LayerQuestReward::grantAll() {
    // Taken out first: a grant that posts notifications must not find the rewards again.
    std::vector<Item> pending;
    pending.swap(rewards_);
    for (const Item& reward : pending) ItemInventory::addCount(reward.item, reward.amount);
}

}  // namespace game
