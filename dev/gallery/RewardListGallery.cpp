#include "dev/gallery/RewardListGallery.h"

#include <iterator>

#include "engine/core/Scene.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/passes/LayerRewardList.h"

namespace game {

namespace {

// Above the lobby's own layers and popups, below the coins that fly to its wallet.
constexpr int kOverLobbyZ = CoinCounter::kCoinZOrder - 1;

// What a farm pass claim of several stages pays: coins, boosters, lives and bonuses.
constexpr struct {
    GameItem item;
    int amount;
} kRewards[] = {
    {GameItem::undo, 2},
    {GameItem::coins, 1500},
    {GameItem::unlimitedLives, 30},
    {GameItem::wildBubble, 1},
    {GameItem::plusFiveBubbles, 2},
    {GameItem::preLevelBoosterA, 1},
    {GameItem::preLevelBoosterB, 1},
    {GameItem::livesRefill, 1},
    {GameItem::unlimitedBoosterA, 15},
};

}  // namespace

engine::Scene* createRewardListGalleryScene(int kinds) {
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    engine::Scene* lobby = SceneLobby::createScene();
    LayerRewardList* popup = LayerRewardList::create();
    if (!lobby) return nullptr;
    if (!popup) return lobby;
    lobby->addChild(popup, kOverLobbyZ, "LayerRewardList");
    for (int i = 0; i < kinds && i < static_cast<int>(std::size(kRewards)); ++i)
        popup->addItem(kRewards[i].item, kRewards[i].amount);
    popup->show();
    return lobby;
}

}  // namespace game
