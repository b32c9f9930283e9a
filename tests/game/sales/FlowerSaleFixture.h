#pragma once
// The flower sale tests' fixtures: a level-40 player with known coins and none of the items a
// bundle may hold, the sale's entries stored as another process left them, a running scene for
// deliveries and the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace flowersaletest {

using game::GameItem;
using game::ItemInventory;
using game::LayerFlowerSale;

constexpr int kStartCoins = 5000;
constexpr int kFirstProduct = 34;
const GameItem kSoldItems[] = {GameItem::plusFiveBubbles,  GameItem::wildBubble,       GameItem::livesRefill,
                               GameItem::preLevelBoosterA, GameItem::preLevelBoosterB, GameItem::preLevelBoosterC,
                               GameItem::preLevelBoosterD, GameItem::undo};

using Goods = std::map<GameItem, int>;

class FlowerSaleTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        clearItems();
    }
    void clearItems() const {
        for (GameItem item : kSoldItems) setStored(ItemInventory::countKey(item), 0);
    }
    // What the player holds beyond the start: coins and every item a bundle may hold, zeros left out.
    static Goods gained() {
        Goods goods;
        if (game::CoinCounter::count() != kStartCoins) goods[GameItem::coins] = game::CoinCounter::count() - kStartCoins;
        for (GameItem item : kSoldItems)
            if (int n = ItemInventory::itemCount(item)) goods[item] = n;
        return goods;
    }
    // Stored entries as another process left them; the next reader loads them.
    void storeConfig(const std::string& text) const {
        store().setString(LayerFlowerSale::kConfigKey, text);
        LayerFlowerSale::configs.clear();
    }
    std::string storedConfig() const { return store().getString(LayerFlowerSale::kConfigKey); }
    void startRun(int secondsLeft) const { LayerFlowerSale::runEnd.store(now() + secondsLeft); }
};

class FlowerSaleSceneTest : public FlowerSaleTest {
protected:
    void SetUp() override {
        FlowerSaleTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
    }
    int completePopups() const {
        int n = 0;
        for (engine::Node* node : scene_->getChildren())
            if (node->getName() == game::LayerFlowerSaleComplete::kNodeName) ++n;
        return n;
    }
    // The panel as the lobby adds it, after its opening.
    LayerFlowerSale* openPanel(double seconds = 0.1) {
        auto* panel = LayerFlowerSale::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerFlowerSale::kNodeNameEntry));
        step(seconds);
        return panel;
    }
    game::LayerFlowerSaleSelect* selectPopup() const {
        return dynamic_cast<game::LayerFlowerSaleSelect*>(scene_->getChildByName(game::LayerFlowerSaleSelect::kNodeName));
    }
    int buyMessages(int bundle) const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), LayerFlowerSale::kFirstBuyMessage + bundle));
    }
    engine::Scene* scene_ = nullptr;
};

}  // namespace flowersaletest
