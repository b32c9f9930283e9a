// The piggy bank in the lobby: the arrival popups open it once per stage, never at launch, and
// its icon opens it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/NotificationCenter.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerPiggyBank.h"
#include "game/rewards/PiggyBankIcon.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/LayerPanel.h"
#include "tests/game/app/ArrivalQueue.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::EnterLevelFromType;
using game::PiggyBankRules;
using game::SceneLobby;

class PiggyBankLobbyTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(30);
        restRotatingSale();
    }
    SceneLobby* enter(EnterLevelFromType reason) {
        SceneLobby::fromType = reason;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // The bank's panel once the arrival queue opens it (or null once the queue is done).
    static engine::Node* panelAfterQueue(SceneLobby* lobby) {
        return economytest::panelAfterQueue(lobby, game::layoutName(game::LayerPiggyBank::kNodeNameEntry), 12);
    }
};

TEST_F(PiggyBankLobbyTest, TheArrivalPopupsOpenTheBankOncePerStageButNeverAtLaunch) {
    SceneLobby* atLaunch = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(atLaunch, nullptr);
    EXPECT_EQ(panelAfterQueue(atLaunch), nullptr);
    EXPECT_EQ(stored(PiggyBankRules::kShowKey), 0);

    SceneLobby* lobby = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(panelAfterQueue(lobby), nullptr);
    EXPECT_EQ(stored(PiggyBankRules::kShowKey), 1);

    SceneLobby* again = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(panelAfterQueue(again), nullptr) << "stage 1 waits for 40000 coins";
    EXPECT_EQ(stored(PiggyBankRules::kShowKey), 1);
}

// A bank filled while the player was away has reached three stages at once; closing its panel
// must not open it again in the same visit, over and over: one stage a visit.
TEST_F(PiggyBankLobbyTest, AFullBankOpensOnceAVisitAndTheNextStageOnTheNextVisit) {
    ASSERT_GE(PiggyBankRules::remainingSeconds(), 1);  // the cycle starts
    setStored(PiggyBankRules::kCoinsKey, PiggyBankRules::kFullCoins);
    const std::string name = game::layoutName(game::LayerPiggyBank::kNodeNameEntry);
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
        ASSERT_NE(lobby, nullptr);
        engine::Node* panel = panelAfterQueue(lobby);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(stored(PiggyBankRules::kShowKey), visit);
        panel->removeFromParent();
        EXPECT_EQ(panelAfterQueue(lobby), nullptr) << "closed, it stays closed this visit";
        EXPECT_EQ(stored(PiggyBankRules::kShowKey), visit);
    }
}

TEST_F(PiggyBankLobbyTest, TheIconOpensThePanelOnce) {
    setStored(PiggyBankRules::kShowKey, 4);  // no arrival opening
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    step(1.0);
    // The first visit's quest guide stands over the map; a player taps it away first.
    if (lobby->tutorialGuide()) lobby->tutorialGuide()->setVisible(false);
    auto* icon = dynamic_cast<game::PiggyBankIcon*>(lobby->getChildByName(game::PiggyBankIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->button(), nullptr);
    EXPECT_TRUE(icon->layoutNode()->isVisible());
    tap(icon->button());
    tap(icon->button());
    step(0.5);
    int panels = 0;
    for (engine::Node* child : lobby->getChildren()) panels += dynamic_cast<game::LayerPiggyBank*>(child) ? 1 : 0;
    EXPECT_EQ(panels, 1);
}

}  // namespace
