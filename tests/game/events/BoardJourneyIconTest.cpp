// The journey's lobby icon: shown only while the run lasts, counting the dice in hand and the
// three each dozen waiting tickets give, its timeline looping only while there is something to
// throw; a tap opens the map through the lobby's panel switch, so taps never stack two maps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/LocalClock.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyIcon.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::BoardJourneyRules;
using game::BoardJourneyIcon;

// The fixture starts a run for a level 40 player, and each test then stores its tickets and dice
// and opens a real lobby to find the icon in. The counts go in before the lobby is built, while
// the run's end may also change under a living icon.
class BoardJourneyIconTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        restRotatingSale();
        startRun(100000);
    }
    void startRun(int secondsLeft) {
        // Remembered ends are dropped before the new one is stored, so an end from an earlier call
        // cannot stand in for it.
        game::TimedEventEnd::forgetAll();
        store().setDouble(Rules::kEndTimeKey, static_cast<double>(now() + secondsLeft));
    }
    // Slots not named here are 0, so each call replaces the whole record and nothing carries over
    // from the case before.
    void storeCounts(int tickets, int dice) {
        std::vector<int> slots(Rules::kConfigSize, 0);
        slots[Rules::kTicketsSlot] = tickets;
        slots[Rules::kDiceSlot] = dice;
        // Seen lately, so the lobby does not open the map by itself over the icon.
        slots[Rules::kShownSlot] = now();
        Rules::saveConfig(slots);
    }
    // A lobby, its arrival popups shown already, and its journey icon.
    BoardJourneyIcon* openLobby() {
        // The way of arrival is a static, so it has to be set before the scene is created.
        game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        lobby_ = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (!lobby_) return nullptr;
        run(lobby_);
        step(0.5);
        // The icon is looked up among the lobby's direct children. Null comes back if it is not
        // there or has another type, which the tests assert on first.
        return dynamic_cast<BoardJourneyIcon*>(lobby_->getChildByName(game::journey::kLobbyIconName));
    }
    // The touch handler is called directly with both halves of a tap, so nothing lying over the
    // icon can catch it. The half second gives the map time to open.
    void tapIcon(BoardJourneyIcon& icon) {
        icon.onButtonTouch(icon.button(), engine::TouchEventType::Began);
        icon.onButtonTouch(icon.button(), engine::TouchEventType::Ended);
        step(0.5);
    }
    // The whole tree under the lobby is searched, so a map is counted at whatever depth it was
    // added.
    int openMaps() const {
        int maps = 0;
        const std::function<void(const engine::Node*)> count = [&](const engine::Node* node) {
            for (const engine::Node* child : node->getChildren()) {
                if (dynamic_cast<const game::LayerBoardJourney*>(child)) ++maps;
                count(child);
            }
        };
        count(lobby_);
        return maps;
    }
    game::SceneLobby* lobby_ = nullptr;
};

// Only full dozens count: 25 tickets hold two, which give 6 dice, and the one in hand makes 7.
// With 11 tickets and no dice there is nothing to throw, so the badge hides and the timeline
// rests.
TEST_F(BoardJourneyIconTest, TheBadgeCountsTheDiceInHandAndThreePerDozenTickets) {
    const struct {
        int tickets, dice;
        const char* badge;  // nullptr: hidden
        bool loops;
    } cases[] = {
        {12, 0, "3", true}, {11, 0, nullptr, false}, {0, 2, "2", true}, {25, 1, "7", true}, {0, 0, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.dice) + " dice");
        storeCounts(c.tickets, c.dice);
        BoardJourneyIcon* icon = openLobby();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->badge(), nullptr);
        EXPECT_EQ(icon->badge()->isVisible(), c.badge != nullptr);
        const engine::Text* label = game::textChild(icon->badge());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.badge ? c.badge : "0") << "the count is set while hidden too";
        EXPECT_EQ(icon->pulses(), c.loops);
    }
}

// One icon lives through all the cases in order, so the last one also proves that an icon hidden
// by an ended run comes back for a new one.
TEST_F(BoardJourneyIconTest, ShownOnlyWhileTheRunLasts) {
    storeCounts(0, 1);
    BoardJourneyIcon* icon = openLobby();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->layoutNode(), nullptr);
    ASSERT_NE(icon->countdown(), nullptr);
    // The hiding cases sit right on the limits: 0 seconds left is already over, while 1 still
    // shows. An end one second beyond a full run's length is the nearest one that must be refused.
    const struct {
        const char* what;
        int secondsLeft;
        bool shown;
    } cases[] = {
        {"a day left", 86400, true},
        {"the run's last second", 1, true},
        {"the run over", 0, false},
        {"an end further than a run ahead (a clock set back)", Rules::kRunSeconds + 1, false},
        {"a new run", 3600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startRun(c.secondsLeft);
        step(1.0);
        EXPECT_EQ(icon->layoutNode()->isVisible(), c.shown);
        // The expected text uses the seconds set before the step, so stepping the scene must not
        // use up run time. A hidden countdown's text is not checked.
        if (c.shown) {
            EXPECT_EQ(icon->countdown()->getString(), game::formatTimeLeft(c.secondsLeft));
        }
    }
}

// 24 tickets and 3 dice would make a badge of 9, so the icon stays hidden for want of a run, not
// for want of dice.
TEST_F(BoardJourneyIconTest, ARunNotStartedKeepsTheIconHidden) {
    game::TimedEventEnd::forgetAll();
    // The zero is written directly because startRun always stores an end counted from now.
    store().setDouble(Rules::kEndTimeKey, 0.0);
    storeCounts(24, 3);
    BoardJourneyIcon* icon = openLobby();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->layoutNode(), nullptr);
    EXPECT_FALSE(icon->layoutNode()->isVisible());
}

TEST_F(BoardJourneyIconTest, TapsOpenOneMapThroughTheLobbysPanelSwitch) {
    // Storing the counts also marks the map as seen just now. Without that the lobby might open a
    // map itself, and the count of 1 would not prove that the tap did it.
    storeCounts(0, 2);
    BoardJourneyIcon* icon = openLobby();
    ASSERT_NE(icon, nullptr);
    tapIcon(*icon);
    EXPECT_EQ(openMaps(), 1);
    // These taps reach the icon even though a map is open by now, which is the case that could
    // stack a second one.
    tapIcon(*icon);
    tapIcon(*icon);
    EXPECT_EQ(openMaps(), 1) << "an open map is brought up, never a second one";
}

}  // namespace
