// The rotating sale in the lobby: the map's building starts a due sale, the arrival popups open
// its panel once per sale, and a request for a panel that is open already adds no second one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/NotificationCenter.h"
#include "game/app/FeatureList.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/NotificationNames.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/shop/LayerSaleOffer.h"
#include "game/shop/SaleScheduler.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::EnterLevelFromType;
using game::SaleScheduler;
using game::SceneLobby;

class SaleLobbyTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        game::LayerDailyReward::hasShow = true;
        setLevel(20);
        setStored("level_quest", 1);  // the quest guide of the first visit was seen
        game::registerFeatures();
    }
    SceneLobby* enter() {
        SceneLobby::fromType = EnterLevelFromType::levelWon;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // The sale panels over the lobby after the arrival queue ran for a while.
    std::vector<game::LayerSaleOffer*> salePanels(SceneLobby* lobby) {
        for (int i = 0; i < 6; ++i) step(0.6);
        std::vector<game::LayerSaleOffer*> found;
        for (engine::Node* child : lobby->getChildren())
            if (auto* panel = dynamic_cast<game::LayerSaleOffer*>(child)) found.push_back(panel);
        return found;
    }
};

TEST_F(SaleLobbyTest, TheFirstVisitStartsTheSaleAndOpensItsPanelOnceAndARequestAddsNoSecond) {
    SceneLobby* lobby = enter();
    ASSERT_NE(lobby, nullptr);
    std::vector<game::LayerSaleOffer*> panels = salePanels(lobby);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->kind(), 0);
    EXPECT_EQ(panels[0]->getName(), game::layoutName(3155));
    EXPECT_EQ(SaleScheduler::remainingSeconds(), SaleScheduler::kSaleSeconds);
    EXPECT_EQ(stored(SaleScheduler::kShownKey), 1);

    game::requestLobbyPanel(game::ELayers::superSale);
    EXPECT_EQ(salePanels(lobby).size(), 1u) << "the open panel is not opened twice";

    panels[0]->removeFromParent();
    SceneLobby* again = enter();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(salePanels(again).empty()) << "the sale's panel opened by itself already";
    EXPECT_EQ(stored(SaleScheduler::showTimesKey(0)), 1) << "the running sale is kept";
}

}  // namespace
