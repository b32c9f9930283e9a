// The dream board's strip in the won level's column of event strips: the win's payment stores
// the stars as tickets, and the strip runs the bar of twelve from what the board held to what it
// holds now (wrapping past a dozen), the count following, the badge counting the dice held and
// the three each dozen gives when the board opens. It stores nothing, shows once and stands first
// in the column.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/DreamBoardWinTicketsPanel.h"
#include "game/play/LevelWin.h"
#include "game/scene/SceneBase.h"
#include "tests/game/events/WinStripWatch.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using Strip = game::DreamBoardWinTicketsPanel;

const game::FeatureDescriptor* dreamBoard() {
    return game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::dreamBoard));
}

class DreamBoardWinStripTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        Rules::forgetCredit();
    }
    // The strip for a win that took the board from `before` to `after` tickets with `dice` held,
    // on a running scene.
    Strip* openStrip(int before, int after, int dice) {
        Strip* strip = Strip::create(before, after, dice);
        if (strip) {
            scene_ = game::SceneBase::createScene();
            run(scene_);
            scene_->addChild(strip);
        }
        return strip;
    }
    game::SceneBase* scene_ = nullptr;
};

TEST_F(DreamBoardWinStripTest, TheWinsStarsRunTheBarOfTwelveAndTheBadgeCountsTheDice) {
    struct Case {
        const char* what;
        int before, after, dice;
        const char* startText;
        const char* startBadge;  // "": hidden
        const char* endText;
        float endPercent;
        const char* endBadge;
        bool wraps;  // the bar reaches full and starts again
    };
    const Case cases[] = {
        {"five, two dice and two stars", 5, 7, 2, "5/12", "2", "7/12", 700.0f / 12, "2", false},
        {"ten, no dice and three stars: past a dozen", 10, 13, 0, "10/12", "", "1/12", 100.0f / 12, "3", true},
        {"nine and three stars: a dozen exactly", 9, 12, 1, "9/12", "1", "0/12", 0.0f, "4", true},
        {"no stars: nothing moves", 4, 4, 3, "4/12", "3", "4/12", 400.0f / 12, "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(Rules::kTicketsKey, c.after);
        setStored(Rules::kDiceKey, c.dice);
        Strip* strip = openStrip(c.before, c.after, c.dice);
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(strip->countLabel(), nullptr);
        ASSERT_NE(strip->bar(), nullptr);
        ASSERT_NE(strip->knob(), nullptr);
        ASSERT_NE(strip->badgeLabel(), nullptr);
        const wintest::StripRun run = wintest::watchStrip(*strip, "12/12", [this](double s) { step(s); });
        EXPECT_EQ(run.startText, c.startText);
        EXPECT_EQ(run.startBadge, c.startBadge);
        EXPECT_EQ(run.waitingText, c.startText) << "the run waits for the column's spark";
        EXPECT_FALSE(run.countDropped) << "the count climbs until it shows the end";
        EXPECT_EQ(run.showedFull, c.wraps) << "past a dozen the count climbs to 12/12 first";
        EXPECT_EQ(run.endText, c.endText);
        EXPECT_NEAR(run.endPercent, c.endPercent, 0.01f);
        EXPECT_NEAR(run.endKnobX, -111.0f + 2.22f * c.endPercent, 0.01f);
        EXPECT_EQ(run.highest > 99.0f, c.wraps);
        EXPECT_EQ(run.endBadge, c.endBadge);
        EXPECT_EQ(Rules::ticketCount(), c.after) << "the strip stores nothing";
        EXPECT_EQ(Rules::diceCount(), c.dice) << "the strip turns no ticket into dice";
    }
}

// The wrap of 10 -> 13: two tickets to the full bar take two thirds of the second, the one after
// it the last third from empty; the badge changes only at the end.
TEST_F(DreamBoardWinStripTest, PastADozenTheBarFillsThenStartsAgainFromEmpty) {
    const float delay = Strip::kStartDelay;
    const struct {
        float at;  // seconds into the run
        int count;  // -1: on its way
        float percent;
        int badge;
    } moments[] = {
        {-0.1f, 10, 1000.0f / 12, 0},
        {0.0f, 10, 1000.0f / 12, 0},
        {1.0f / 3, 10, 1100.0f / 12, 0},
        {2.0f / 3 - 0.0001f, 11, 100.0f, 0},
        {5.0f / 6, -1, 50.0f / 12, 0},
        {1.0f, 1, 100.0f / 12, 3},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(std::to_string(m.at) + " s into the run");
        const Strip::View view = Strip::viewAt(10, 13, 0, delay + m.at);
        if (m.count >= 0) {
            EXPECT_EQ(view.count, m.count);
        }
        EXPECT_NEAR(view.percent, m.percent, 0.05f);
        EXPECT_EQ(view.badge, m.badge);
    }
}

// The feature's column entry: the strip stands first, the win's stars are paid through the
// rules, and a win the rules did not credit (the run over) shows no strip.
TEST_F(DreamBoardWinStripTest, TheStripIsTheColumnsFirstAndNeedsACreditedWin) {
    const game::FeatureDescriptor* board = dreamBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->winPanel.rank, 0);
    EXPECT_EQ(board->winPanel.nameEntry, Strip::kNodeNameEntry);
    EXPECT_EQ(board->payWin, &Rules::creditLevelTickets);
    ASSERT_NE(board->winPanel.create, nullptr);
    EXPECT_EQ(board->winPanel.create(), nullptr) << "nothing credited, no strip";
    for (const game::FeatureDescriptor& other : game::FeatureRegistry::all()) {
        if (&other == board || !other.winPanel.create) continue;
        EXPECT_GT(other.winPanel.rank, 0) << other.name;
    }
}

// Through the win's payment: the stars become tickets with the win and the strip shows them from
// what the board held; a board already holding a dozen, or a run that is over, shows no strip and
// takes no tickets; a second column for the same win shows nothing, and a relaunch pays nothing again.
TEST_F(DreamBoardWinStripTest, AWonLevelsStarsAreStoredOnceAndTheStripShowsThem) {
    const game::FeatureDescriptor* board = dreamBoard();
    ASSERT_NE(board, nullptr);
    struct Case {
        const char* what;
        int secondsLeft, tickets, dice, stars;
        bool strip;
        int ticketsAfter;
    };
    const Case cases[] = {
        {"five, two dice and two stars", 100000, 5, 2, 2, true, 7},
        {"ten, no dice and three stars", 100000, 10, 0, 3, true, 13},
        {"eleven: the last that still counts", 100000, 11, 1, 1, true, 12},
        {"a dozen waiting for the board", 100000, 12, 1, 3, false, 12},
        {"the run over", 0, 5, 2, 3, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + c.secondsLeft);
        setStored(Rules::kTicketsKey, c.tickets);
        setStored(Rules::kDiceKey, c.dice);
        store().remove(game::LevelWin::kPaidKey);
        ASSERT_TRUE(game::LevelWin::pay({41, 100, c.stars, 0}));
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter) << "stored with the win, before the strip";
        auto* strip = dynamic_cast<Strip*>(board->winPanel.create());
        EXPECT_EQ(strip != nullptr, c.strip);
        if (!strip) continue;
        const engine::RefPtr<engine::Node> held(strip);
        scene_ = game::SceneBase::createScene();
        run(scene_);
        scene_->addChild(strip);
        const wintest::StripRun run = wintest::watchStrip(*strip, "12/12", [this](double s) { step(s); });
        EXPECT_EQ(run.startText, std::to_string(c.tickets) + "/12");
        EXPECT_EQ(run.endText, std::to_string(c.ticketsAfter % 12) + "/12");
        EXPECT_EQ(run.endBadge, std::to_string(c.dice + c.ticketsAfter / 12 * 3));
        EXPECT_EQ(board->winPanel.create(), nullptr) << "a second column for the same win shows no strip";
        board->resetStatics();
        EXPECT_FALSE(game::LevelWin::pay({41, 100, c.stars, 0})) << "a relaunch pays the win no more";
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter);
        EXPECT_EQ(board->winPanel.create(), nullptr);
    }
}

}  // namespace
