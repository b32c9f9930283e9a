// The wonder deals in the lobby: the arrival popups open the panel during a run past level 31,
// never at launch and not again within 1201 s, and the lobby's icon opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonNode.h"
#include "game/base/LayoutNames.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/sales/wonder_deals/WonderDealsIcon.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "tests/game/app/ArrivalQueue.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::EnterLevelFromType;
using game::LayerWonderDeals;
using game::SceneLobby;
using game::WonderDealsRules;

// Runs each test on a lobby built for a player at level 40, with a deals run ending 7200 s after
// the fixture's clock, so level and run both permit the panel unless a test changes them. A test
// enters the lobby with an arrival reason, then either lets the arrival queue run out or touches
// the icon, and looks for the panel among the lobby's children. The run's end, the stored opening
// time and the fixture's clock are shared by all lobbies of one test, which is how one entry
// affects the next.
class WonderDealsLobbyTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        WonderDealsRules::runEnd.store(now() + 7200);
    }
    // Sets the static arrival reason before the scene is created, so the lobby already has it
    // while it is being built. Returns null without running anything when the scene is no
    // SceneLobby, hence the assertion after each call.
    SceneLobby* enter(EnterLevelFromType reason) {
        SceneLobby::fromType = reason;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // The deals' panel once the arrival queue opens it (or null once the queue is done).
    static engine::Node* panelAfterQueue(SceneLobby* lobby) {
        // The namespace has to be written out: inside the class the plain name finds this
        // one-argument method, which hides the shared helper.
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
    // Opening the panel stores the current time in the config, and the next entry is measured from
    // it.
    EXPECT_EQ(WonderDealsRules::config()[WonderDealsRules::kShownSlot], now());

    // The clock has not been moved since the last opening, so 0 of the 1201 s have passed.
    SceneLobby* again = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(panelAfterQueue(again), nullptr) << "within 1201 s of the last opening";

    // Ends the run and also lets the 1201 s pass, so the waiting time can no longer be what keeps
    // the panel shut; only the missing run is left as the cause.
    WonderDealsRules::runEnd.store(0);
    advanceClock(1201);
    SceneLobby* noRun = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(noRun, nullptr);
    EXPECT_EQ(panelAfterQueue(noRun), nullptr) << "no run, no deals";
}

TEST_F(WonderDealsLobbyTest, TheIconOpensThePanelOnce) {
    // An arrival at launch opens no deals panel by itself, so a panel counted below comes from the
    // icon.
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    step(0.5);
    auto* icon = dynamic_cast<game::WonderDealsIcon*>(lobby->getChildByName(game::WonderDealsIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->button(), nullptr);
    EXPECT_TRUE(icon->layoutNode()->isVisible());
    // Both touches reach the handler with no frame between them, as in a fast double tap.
    for (int i = 0; i < 2; ++i) icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
    step(0.5);
    int panels = 0;
    for (engine::Node* child : lobby->getChildren())
        if (dynamic_cast<LayerWonderDeals*>(child)) ++panels;
    EXPECT_EQ(panels, 1);
}

// The icon wears one looping light over its button, however often it is bound.
TEST_F(WonderDealsLobbyTest, TheIconWearsItsLoopingLightInTheButton) {
    // The list of missing files is static; emptying it first makes the last check speak for this
    // test alone.
    engine::SkeletonNode::clearMissingFiles();
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    step(0.5);
    auto* icon = dynamic_cast<game::WonderDealsIcon*>(lobby->getChildByName(game::WonderDealsIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    engine::Node* place = game::childByEntry(icon->button(), game::WonderDealsIcon::kLightPlaceEntry);
    ASSERT_NE(place, nullptr);
    for (int binding = 0; binding < 2; ++binding) {
        SCOPED_TRACE("binding " + std::to_string(binding));
        // The first round looks at the binding the lobby made, the second binds the same icon to
        // the same layout again. A light added without regard to the first would give the place
        // two children.
        if (binding > 0) icon->attachToLayout(icon->layoutNode(), lobby);
        auto* light = dynamic_cast<engine::SkeletonNode*>(place->getChildByName(game::WonderDealsIcon::kLightName));
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light, icon->light());
        EXPECT_EQ(place->getChildren().size(), 1u);
        EXPECT_EQ(light->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(light->getSkeletonFile(), game::WonderDealsIcon::kLightSkeleton);
        EXPECT_EQ(light->getAtlasFile(), game::WonderDealsIcon::kLightAtlas);
        EXPECT_FALSE(light->isDescriptionMissing());
        EXPECT_EQ(light->getCurrentAnimationName(0), game::WonderDealsIcon::kLightAnimation);
        ASSERT_NE(light->getCurrent(0), nullptr);
        EXPECT_TRUE(light->getCurrent(0)->loop);
    }
    step(3.0);
    EXPECT_EQ(icon->light()->getCurrentAnimationName(0), game::WonderDealsIcon::kLightAnimation) << "still looping";
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());
}

}  // namespace
