// The won level's column of event strips with the shell tower's strip: it shows in slot 0 with
// the ticket the win's payment stored, fills the ticket in over two seconds, and stays away
// when the win brought no ticket.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardHooks.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using Rules = game::ShellTowerRules;
using Strip = game::ShellTowerWinTicketsPanel;

class ShellTowerWinStripTest : public playtest::PlayTest {
protected:
    // A won level 31 with `tickets` waiting and `left` seconds of the run; the panel opened
    // and past its first star.
    game::LayerLevelComplete* win(int tickets, int left) {
        if (!openPlayScene(31)) return nullptr;
        store().setDouble(Rules::kEndTimeKey, static_cast<double>(now() + left));
        game::TimedEventEnd::forgetAll();
        setStored(Rules::kTicketsKey, tickets);
        store().remove(game::LevelWin::kPaidKey);
        // Straight to the panel, which pays the win as it opens.
        game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
        auto* panel = dynamic_cast<game::LayerLevelComplete*>(
            playScene()->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
        // Frame by frame up to the first star, which fills the column.
        for (double t = 0; panel && t < 5.0 && !stripOf(panel) && !filled(panel); t += 1.0 / 60) step(1.0 / 60);
        return panel;
    }
    static bool filled(game::LayerLevelComplete* panel) { return panel->eventPanelsShown(); }
    static Strip* stripOf(game::LayerLevelComplete* panel) {
        return dynamic_cast<Strip*>(panel->getChildByName(game::layoutName(Strip::kNodeNameEntry)));
    }
};

TEST_F(ShellTowerWinStripTest, TheWonTicketFillsInOnTheBarOfTen) {
    const struct {
        const char* what;
        int tickets;
        const char* startText;
        float startPercent;
        const char* endText;
        bool badge;
    } cases[] = {{"the first ticket of a run", 0, "0/10", 0.0f, "1/10", false},
                 {"the tenth ticket", 9, "9/10", 90.0f, "10/10", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::LayerLevelComplete* panel = win(c.tickets, 100000);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(stored(Rules::kTicketsKey), c.tickets + 1) << "paid with the win";
        Strip* strip = stripOf(panel);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getPosition(), game::LayerLevelComplete::eventSlotPosition(0));
        ASSERT_NE(strip->countLabel(), nullptr);
        ASSERT_NE(strip->bar(), nullptr);
        EXPECT_LT(strip->progress(), 0.2f);
        EXPECT_EQ(strip->countLabel()->getString(), c.startText);
        EXPECT_NEAR(strip->bar()->getPercent(), c.startPercent, 1.5f);
        EXPECT_EQ(strip->badge()->isVisible(), c.badge);
        step(1.5);
        EXPECT_EQ(strip->countLabel()->getString(), c.startText) << "the count waits for the bar";
        step(1.0);
        EXPECT_FLOAT_EQ(strip->progress(), 1.0f);
        EXPECT_EQ(strip->countLabel()->getString(), c.endText);
        EXPECT_FLOAT_EQ(strip->bar()->getPercent(), c.startPercent + 10.0f);
        EXPECT_FLOAT_EQ(strip->knob()->getPositionX(), -111.0f + 2.22f * (c.startPercent + 10.0f));
        EXPECT_EQ(stored(Rules::kTicketsKey), c.tickets + 1) << "the strip stores nothing";
    }
}

TEST_F(ShellTowerWinStripTest, NoStripWithoutAWonTicket) {
    const struct {
        const char* what;
        int tickets;
        int left;
    } cases[] = {{"ten waiting", 10, 100000}, {"the run is over", 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::LayerLevelComplete* panel = win(c.tickets, c.left);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(stripOf(panel), nullptr);
        EXPECT_EQ(stored(Rules::kTicketsKey), c.tickets);
        EXPECT_EQ(panel->showEventPanels(), 0) << "the column is filled once";
    }
}

}  // namespace
