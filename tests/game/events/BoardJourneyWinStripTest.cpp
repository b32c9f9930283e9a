// The journey's strip in the won level's column of event strips: the win's payment stores the
// stars as tickets, and the strip runs the bar of twelve from what the journey held to what it
// holds now (wrapping past a dozen), the count following, the badge counting the dice in hand and
// the three each dozen gives when the map opens. It stores nothing and stands last in the column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyWinTicketsPanel.h"
#include "game/scene/SceneBase.h"
#include "tests/game/events/WinStripWatch.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using Rules = game::BoardJourneyRules;
using Strip = game::BoardJourneyWinTicketsPanel;

class BoardJourneyWinStripTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
    }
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

TEST_F(BoardJourneyWinStripTest, TheWinsStarsRunTheBarOfTwelveAndTheBadgeCountsTheDice) {
    struct Case {
        const char* what;
        int before, after, dice;
        const char* startText;
        float startPercent;
        const char* startBadge;  // "": hidden
        const char* endText;
        float endPercent;
        const char* endBadge;
        bool wraps;  // the bar reaches full and starts again
    };
    const Case cases[] = {
        {"five, two dice and three stars", 5, 8, 2, "5/12", 500.0f / 12, "2", "8/12", 800.0f / 12, "2", false},
        {"eleven, no dice and two stars: past a dozen", 11, 13, 0, "11/12", 1100.0f / 12, "", "1/12", 100.0f / 12, "3",
         true},
        {"no stars: nothing moves", 4, 4, 3, "4/12", 400.0f / 12, "3", "4/12", 400.0f / 12, "3", false},
        {"two dozen stored, the map not opened since", 24, 24, 1, "0/12", 0.0f, "7", "0/12", 0.0f, "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip* strip = openStrip(c.before, c.after, c.dice);
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(strip->countLabel(), nullptr);
        ASSERT_NE(strip->bar(), nullptr);
        ASSERT_NE(strip->knob(), nullptr);
        ASSERT_NE(strip->badgeLabel(), nullptr);
        EXPECT_NEAR(strip->bar()->getPercent(), c.startPercent, 0.01f) << "a float percent, never rounded to 0";
        const wintest::StripRun run = wintest::watchStrip(*strip, "12/12", [this](double s) { step(s); });
        EXPECT_EQ(run.startText, c.startText);
        EXPECT_EQ(run.startBadge, c.startBadge);
        EXPECT_EQ(run.waitingText, c.startText) << "the run waits for the column's spark";
        EXPECT_FALSE(run.countDropped);
        EXPECT_EQ(run.showedFull, c.wraps) << "past a dozen the count climbs to 12/12 first";
        EXPECT_EQ(run.endText, c.endText);
        EXPECT_NEAR(run.endPercent, c.endPercent, 0.01f);
        EXPECT_NEAR(run.endKnobX, -111.0f + 2.22f * c.endPercent, 0.01f);
        EXPECT_EQ(run.endBadge, c.endBadge);
    }
}

// The wrap of 11 -> 13: the one ticket to the full bar takes half the second, the one after it
// the other half from empty; the badge changes only at the end.
TEST_F(BoardJourneyWinStripTest, PastADozenTheBarFillsInHalfASecondThenStartsAgainFromEmpty) {
    const struct {
        float at;  // seconds into the run
        float percent;
        int badge;
    } moments[] = {
        {0.0f, 1100.0f / 12, 0},     {0.25f, (1100.0f / 12 + 100.0f) / 2, 0},
        {0.5f - 0.0001f, 100.0f, 0}, {0.75f, 50.0f / 12, 0},
        {1.0f, 100.0f / 12, 3},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(std::to_string(m.at) + " s into the run");
        const Strip::View view = Strip::viewAt(11, 13, 0, Strip::kStartDelay + m.at);
        EXPECT_NEAR(view.percent, m.percent, 0.05f);
        EXPECT_EQ(view.badge, m.badge);
    }
}

// The column entry: the journey's strip comes after every other event's, under its own name.
TEST_F(BoardJourneyWinStripTest, TheStripStandsLastInTheColumnUnderItsOwnName) {
    const game::FeatureDescriptor* journey =
        game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::boardJourney));
    ASSERT_NE(journey, nullptr);
    EXPECT_EQ(journey->winPanel.nameEntry, Strip::kNodeNameEntry);
    ASSERT_NE(journey->winPanel.create, nullptr);
    const std::string name = game::layoutName(Strip::kNodeNameEntry);
    EXPECT_FALSE(name.empty());
    for (const game::FeatureDescriptor& other : game::FeatureRegistry::all()) {
        if (&other == journey || !other.winPanel.create) continue;
        EXPECT_LT(other.winPanel.rank, journey->winPanel.rank) << other.name;
        EXPECT_NE(game::layoutName(other.winPanel.nameEntry), name) << other.name;
    }
}

// Through the win's payment: the stars are stored as tickets with the win, and the column's strip
// shows them from what the journey held, with the dice in hand as they were.
TEST_F(BoardJourneyWinStripTest, AWonLevelsStarsAreStoredWithTheWinAndTheStripShowsThem) {
    const struct {
        const char* what;
        int tickets, dice, stars;
        const char* startText;
        const char* endText;
        const char* endBadge;
        int stored;
    } cases[] = {
        {"5 tickets, 2 dice, 3 stars", 5, 2, 3, "5/12", "8/12", "2", 8},
        {"11 tickets, no dice, 2 stars", 11, 0, 2, "11/12", "1/12", "3", 13},
        {"a win with no stars", 7, 1, 0, "7/12", "7/12", "1", 7},
        {"24 tickets stored, no stars", 24, 2, 0, "0/12", "0/12", "8", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> slots(Rules::kConfigSize, 0);
        slots[Rules::kTicketsSlot] = c.tickets;
        slots[Rules::kDiceSlot] = c.dice;
        Rules::saveConfig(slots);
        Rules::creditLevelTickets(40, c.stars);
        EXPECT_EQ(Rules::ticketCount(), c.stored) << "paid with the win, before the strip shows";
        engine::RefPtr<engine::Node> made(Strip::createForLastWin());
        auto* strip = dynamic_cast<Strip*>(made.get());
        ASSERT_NE(strip, nullptr);
        scene_ = game::SceneBase::createScene();
        run(scene_);
        scene_->addChild(strip);
        const wintest::StripRun run = wintest::watchStrip(*strip, "12/12", [this](double s) { step(s); });
        EXPECT_EQ(run.startText, c.startText);
        EXPECT_EQ(run.endText, c.endText);
        EXPECT_EQ(run.endBadge, c.endBadge);
        EXPECT_EQ(Rules::ticketCount(), c.stored) << "the strip stores nothing";
        EXPECT_EQ(Rules::diceCount(), c.dice);
    }
}

// After the run the journey shows no strip, whatever the last win credited.
TEST_F(BoardJourneyWinStripTest, NoStripOnceTheRunIsOver) {
    Rules::runEnd.store(now() - 1);
    EXPECT_EQ(Strip::createForLastWin(), nullptr);
}

}  // namespace
