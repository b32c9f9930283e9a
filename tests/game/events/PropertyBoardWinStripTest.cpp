// The property board's strip in the won level's column of event strips: the win's payment
// stores the stars as tickets, and the strip runs the bar of twelve from what the board held to
// what it holds now (wrapping past a dozen), the count following in twenty ticks, the badge
// counting the dice held and those the tickets give. It stores nothing and shows once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/events/property_board/PropertyBoardWinTicketsPanel.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardHooks.h"
#include "game/scene/SceneBase.h"
#include "tests/game/events/WinStripWatch.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using Rules = game::PropertyBoardRules;
using Strip = game::PropertyBoardWinTicketsPanel;

class PropertyBoardWinStripTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        Rules::forgetCredit();
    }
    // The board's strip for a level won with `stars`, as the level-complete column asks for it.
    Strip* stripForWin(int tickets, int dice, int stars) {
        setStored(Rules::kTicketsKey, tickets);
        setStored(Rules::kDiceKey, dice);
        store().remove(game::LevelWin::kPaidKey);
        if (!game::LevelWin::pay({41, 100, stars, 0})) return nullptr;
        const game::FeatureDescriptor* board =
            game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::propertyBoard));
        if (!board || !board->winPanel.create) return nullptr;
        auto* strip = dynamic_cast<Strip*>(board->winPanel.create());
        if (strip) {
            scene_ = game::SceneBase::createScene();
            run(scene_);
            scene_->addChild(strip);
        }
        return strip;
    }
    game::SceneBase* scene_ = nullptr;
};

TEST_F(PropertyBoardWinStripTest, TheWinsStarsRunTheBarOfTwelveAndTheBadgeCountsTheDice) {
    struct Case {
        const char* what;
        int tickets, dice, stars;
        const char* startText;
        const char* startBadge;  // "": hidden
        const char* endText;
        float endPercent;
        const char* endBadge;
        bool wraps;  // the bar reaches full and starts again
    };
    const Case cases[] = {
        {"eleven and three stars", 11, 3, 3, "11/12", "3", "2/12", 200.0f / 12, "6", true},
        {"ten and two stars: a dozen exactly", 10, 0, 2, "10/12", "", "0/12", 0.0f, "3", true},
        {"three and two stars", 3, 1, 2, "3/12", "1", "5/12", 500.0f / 12, "1", false},
        {"no stars: nothing moves", 17, 2, 0, "5/12", "5", "5/12", 500.0f / 12, "5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip* strip = stripForWin(c.tickets, c.dice, c.stars);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(Rules::ticketCount(), c.tickets + c.stars) << "stored with the win, before the strip";
        ASSERT_NE(strip->countLabel(), nullptr);
        ASSERT_NE(strip->bar(), nullptr);
        ASSERT_NE(strip->badgeLabel(), nullptr);
        const wintest::StripRun run = wintest::watchStrip(*strip, "12/12", [this](double s) { step(s); });
        EXPECT_EQ(run.startText, c.startText);
        EXPECT_EQ(run.startBadge, c.startBadge);
        EXPECT_EQ(run.waitingText, c.startText) << "the run waits for the column's spark";
        EXPECT_FALSE(run.countDropped) << "the count climbs until it shows the end";
        EXPECT_EQ(run.endText, c.endText);
        EXPECT_NEAR(run.endPercent, c.endPercent, 0.01f);
        EXPECT_NEAR(run.endKnobX, -111.0f + 2.22f * c.endPercent, 0.01f);
        EXPECT_EQ(run.highest > 99.0f, c.wraps);
        EXPECT_EQ(run.endBadge, c.endBadge);
        EXPECT_EQ(Rules::ticketCount(), c.tickets + c.stars) << "the strip stores nothing";
    }
}

// The wrap past a dozen, 11 -> 14: one ticket to the full bar takes a third of the second, the
// two after it the rest, the bar starting again from empty; the count climbs to 12/12 in its
// twenty ticks before it shows 2/12, and the badge changes only at the end.
TEST_F(PropertyBoardWinStripTest, PastADozenTheBarFillsThenStartsAgainFromEmpty) {
    const float delay = Strip::kStartDelay;
    const struct {
        float at;  // seconds into the run
        int count;
        float percent;
        int badge;
    } moments[] = {
        {0.0f, 11, 1100.0f / 12, 3},
        {1.0f / 6, 11, 1150.0f / 12, 3},
        {1.0f / 3 - 0.0001f, 11, 100.0f, 3},
        {2.0f / 3, 11, 100.0f / 12, 3},
        {0.99f, 12, 200.0f / 12 * (0.99f - 1.0f / 3) * 1.5f, 3},
        {1.0f, 2, 200.0f / 12, 6},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(std::to_string(m.at) + " s into the run");
        const Strip::View view = Strip::viewAt(11, 14, 3, delay + m.at);
        EXPECT_EQ(view.count, m.count);
        EXPECT_NEAR(view.percent, m.percent, 0.05f);
        EXPECT_EQ(view.badge, m.badge);
    }
}

TEST_F(PropertyBoardWinStripTest, NoStripOutsideTheRunAndOnlyOncePerWin) {
    game::TimedEventEnd::forgetAll();
    Rules::runEnd.store(now() - 1);
    EXPECT_EQ(stripForWin(4, 3, 3), nullptr);
    EXPECT_EQ(Rules::ticketCount(), 4) << "no tickets after the run";

    game::TimedEventEnd::forgetAll();
    Rules::runEnd.store(now() + 100000);
    ASSERT_NE(stripForWin(4, 3, 3), nullptr);
    const game::FeatureDescriptor* board =
        game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::propertyBoard));
    EXPECT_EQ(board->winPanel.create(), nullptr) << "a second column for the same win shows no strip";
    EXPECT_EQ(board->showWinPopup, nullptr) << "no popup before the level-complete panel";

    // Killed on the level-complete panel and launched again: the win is paid already, so its
    // tickets are neither added again nor shown again.
    board->resetStatics();
    EXPECT_FALSE(game::LevelWin::pay({41, 100, 3, 0}));
    EXPECT_EQ(Rules::ticketCount(), 7);
    EXPECT_EQ(board->winPanel.create(), nullptr);
}

// In the level-complete panel, the board's strip goes below the shell tower's when both run,
// and takes the top slot alone.
TEST_F(PropertyBoardWinStripTest, TheStripStandsBelowTheShellTowersInTheColumn) {
    using Tower = game::ShellTowerRules;
    for (const bool towerRuns : {true, false}) {
        SCOPED_TRACE(towerRuns ? "both run" : "the board alone");
        ASSERT_TRUE(openPlayScene(31));
        store().setDouble(Tower::kEndTimeKey, static_cast<double>(now() + (towerRuns ? 100000 : 0)));
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        setStored(Tower::kTicketsKey, 3);
        setStored(Rules::kTicketsKey, 5);
        store().remove(game::LevelWin::kPaidKey);
        game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
        auto* panel = dynamic_cast<game::LayerLevelComplete*>(
            playScene()->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
        ASSERT_NE(panel, nullptr);
        for (double t = 0; t < 5.0 && !panel->eventPanelsShown(); t += 1.0 / 60) step(1.0 / 60);
        auto* strip = dynamic_cast<Strip*>(panel->getChildByName(game::layoutName(Strip::kNodeNameEntry)));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(Rules::ticketCount(), 5 + panel->stars());
        EXPECT_EQ(panel->getChildByName(game::layoutName(game::ShellTowerWinTicketsPanel::kNodeNameEntry)) != nullptr,
                  towerRuns);
        EXPECT_EQ(strip->getPosition(), game::LayerLevelComplete::eventSlotPosition(towerRuns ? 1 : 0));
        step(3.0);
        EXPECT_EQ(Rules::ticketCount(), 5 + panel->stars()) << "the strip stores nothing";
        EXPECT_EQ(panel->showEventPanels(), 0) << "the column is filled once";
    }
}

}  // namespace
