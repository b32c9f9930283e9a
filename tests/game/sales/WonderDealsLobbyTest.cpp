// The wonder deals in the lobby: the arrival popups open the panel during a run past level 31,
// never at launch and not again within 1201 s, and the lobby's icon opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/LayoutNames.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/sales/wonder_deals/WonderDealsIcon.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "tests/game/app/ArrivalQueue.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::EnterLevelFromType;
using game::LayerWonderDeals;
using game::SceneLobby;
using game::WonderDealsRules;

class WonderDealsLobbyTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        WonderDealsRules::runEnd.store(now() + 7200);
    }
    SceneLobby* enter(EnterLevelFromType reason) {
        SceneLobby::fromType = reason;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // The deals' panel once the arrival queue opens it (or null once the queue is done).
    static engine::Node* panelAfterQueue(SceneLobby* lobby) {
        return economytest::panelAfterQueue(lobby, game::layoutName(LayerWonderDeals::kNodeNameEntry), 16);
    }
};

TEST_F(WonderDealsLobbyTest, TheArrivalPopupsOpenThePanelDuringARunButNeverAtLaunch) {
    SceneLobby* atLaunch = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(atLaunch, nullptr);
    EXPECT_EQ(panelAfterQueue(atLaunch), nullptr);

    SceneLobby* lobby = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(panelAfterQueue(lobby), nullptr);
    EXPECT_EQ(WonderDealsRules::config()[WonderDealsRules::kShownSlot], now());

    SceneLobby* again = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(panelAfterQueue(again), nullptr) << "within 1201 s of the last opening";

    WonderDealsRules::runEnd.store(0);
    advanceClock(1201);
    SceneLobby* noRun = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(noRun, nullptr);
    EXPECT_EQ(panelAfterQueue(noRun), nullptr) << "no run, no deals";
}

TEST_F(WonderDealsLobbyTest, TheIconOpensThePanelOnce) {
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    step(0.5);
    auto* icon = dynamic_cast<game::WonderDealsIcon*>(lobby->getChildByName(game::WonderDealsIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->button(), nullptr);
    EXPECT_TRUE(icon->layoutNode()->isVisible());
    for (int i = 0; i < 2; ++i) icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
    step(0.5);
    int panels = 0;
    for (engine::Node* child : lobby->getChildren())
        if (dynamic_cast<LayerWonderDeals*>(child)) ++panels;
    EXPECT_EQ(panels, 1);
}

}  // namespace
