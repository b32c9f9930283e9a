/*
 * Stacks three fixtures: the first prepares the stored player and sale, the second runs a plain
 * scene and checks what a delivery granted, the third opens the sale's panel in that scene. The
 * slots exist twice, as text in the store and parsed in the static LayerMagicalSale::configs, so
 * the helpers that write or read them empty the static copy to make the stored text count. A test
 * stores its slots and its run first, then opens the panel or enters the lobby.
 */
#pragma once
// The magical sale tests' fixtures: a level-40 player with known coins and no bundle items,
// the sale's slots stored as another process left them, a scene for deliveries and the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/magical_sale/MagicalSaleIcon.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace magicalsaletest {

using game::GameItem;
using game::ItemInventory;
using game::LayerMagicalSale;

constexpr int kProduct = 30;
constexpr int kStartCoins = 5000;
const GameItem kBundleItems[] = {GameItem::plusFiveBubbles, GameItem::wildBubble, GameItem::preLevelBoosterC,
                                 GameItem::preLevelBoosterB, GameItem::preLevelBoosterD};

class MagicalSaleTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        clearItems();
    }
    void clearItems() const {
        for (GameItem item : kBundleItems) setStored(ItemInventory::countKey(item), 0);
    }
    // Stored slots as another process left them; the next reader loads them.
    void storeSlots(const std::string& text) const {
        // The text alone is not enough: slots parsed for an earlier case would stay in configs and
        // could answer for the new ones.
        store().setString(LayerMagicalSale::kConfigKey, text);
        LayerMagicalSale::configs.clear();
    }
    // Zero or a negative number gives a run that has already ended.
    void startRun(int secondsLeft) const { LayerMagicalSale::runEnd.store(now() + secondsLeft); }
    std::vector<int> storedSlots() const {
        // Emptied first, so the result comes from the stored text and a change made only in memory
        // does not pass for a stored one.
        LayerMagicalSale::configs.clear();
        LayerMagicalSale::loadConfig();
        return LayerMagicalSale::configs;
    }
    // A lobby entered after a level with today's daily reward seen, run for `seconds`.
    game::SceneLobby* enterLobby(double seconds) {
        game::LayerDailyReward::hasShow = true;
        game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (!lobby) return nullptr;
        run(lobby);
        step(seconds);
        return lobby;
    }
    static game::MagicalSaleIcon* iconOf(const game::SceneLobby* lobby) {
        // Stays null when the lobby has no icon, which the callers assert on.
        game::MagicalSaleIcon* icon = nullptr;
        for (engine::Node* child : lobby->getChildren())
            if (auto* found = dynamic_cast<game::MagicalSaleIcon*>(child)) icon = found;
        return icon;
    }
};

class MagicalSaleDeliveryTest : public MagicalSaleTest {
protected:
    void SetUp() override {
        MagicalSaleTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
    }
    int popups() const {
        int n = 0;
        for (engine::Node* node : scene_->getChildren())
            if (node->getName() == game::LayerMagicalSaleComplete::kNodeName) ++n;
        return n;
    }
    void expectBundleGranted(int times) const {
        // One delivery makes 5000 + 170000 = 175000 coins and 3 of each item; 0 times checks that
        // nothing was granted. The item counts hold only because SetUp stored zeros.
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + times * 170000);
        for (GameItem item : kBundleItems) EXPECT_EQ(ItemInventory::itemCount(item), 3 * times);
    }
    engine::Scene* scene_ = nullptr;
};

class MagicalSalePanelTest : public MagicalSaleDeliveryTest {
protected:
    // A completed stage's celebration has ended by then.
    static constexpr double kSettleSeconds = 6.0;

    LayerMagicalSale* openPanel() {
        auto* panel = LayerMagicalSale::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(3165));
        // Steps even after a failed create; the null is left for the caller to assert on.
        step(kSettleSeconds);
        return panel;
    }
    // Counts all the messages recorded so far, so a test compares the numbers before and after its
    // tap.
    int buyMessages() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), LayerMagicalSale::kHostBuyMessage));
    }
};

}  // namespace magicalsaletest
