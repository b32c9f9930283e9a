// The jigsaw's strip in the won level's column of event strips: the win's payment stores the
// stars as tickets in the record, and the strip runs the bar of ten from what the record held to
// what it holds now (wrapping past ten), the count following in twenty ticks, the badge counting
// the dice held and two per full ten tickets, as the opening gives them. It stores nothing and shows once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/JigsawWinTicketsPanel.h"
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

using Rules = game::JigsawRules;
using Strip = game::JigsawWinTicketsPanel;

const game::FeatureDescriptor* jigsaw() {
    return game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::jigsaw));
}

class JigsawWinStripTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 80000);
        Rules::forgetCredit();
    }
    // The jigsaw's strip for a level won with `stars` over the stored `record`, as the
    // level-complete column asks for it.
    Strip* stripForWin(const std::string& record, int stars) {
        store().setString(Rules::kConfigKey, record);
        store().remove(game::LevelWin::kPaidKey);
        if (!game::LevelWin::pay({41, 100, stars, 0})) return nullptr;
        if (!jigsaw() || !jigsaw()->winPanel.create) return nullptr;
        auto* strip = dynamic_cast<Strip*>(jigsaw()->winPanel.create());
        if (strip) {
            scene_ = game::SceneBase::createScene();
            run(scene_);
            scene_->addChild(strip);
        }
        return strip;
    }
    game::SceneBase* scene_ = nullptr;
};

TEST_F(JigsawWinStripTest, TheWinsStarsRunTheBarOfTenAndTheBadgeCountsDiceAndTens) {
    struct Case {
        const char* what;
        const char* record;  // tickets*dice...
        int stars;
        int ticketsAfter;
        const char* startText;
        const char* startBadge;  // "": hidden
        const char* endText;
        float endPercent;
        const char* endBadge;
        bool wraps;  // the bar reaches full and starts again
    };
    const Case cases[] = {
        {"seven and three stars: a ten exactly", "7*0", 3, 10, "7/10", "", "0/10", 0.0f, "2", true},
        {"nine, two dice and three stars", "9*2", 3, 12, "9/10", "2", "2/10", 20.0f, "4", true},
        {"four and two stars", "4*0", 2, 6, "4/10", "", "6/10", 60.0f, "", false},
        {"fifteen, the layer not opened since", "15*1", 3, 18, "5/10", "3", "8/10", 80.0f, "3", false},
        {"no stars: nothing moves", "17*2", 0, 17, "7/10", "4", "7/10", 70.0f, "4", false},
        {"a damaged record counts from none", "x*y", 2, 2, "0/10", "", "2/10", 20.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip* strip = stripForWin(c.record, c.stars);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter) << "stored with the win, before the strip";
        const int dice = Rules::diceCount();
        ASSERT_NE(strip->countLabel(), nullptr);
        ASSERT_NE(strip->bar(), nullptr);
        ASSERT_NE(strip->knob(), nullptr);
        ASSERT_NE(strip->badgeLabel(), nullptr);
        const wintest::StripRun run = wintest::watchStrip(*strip, "10/10", [this](double s) { step(s); });
        EXPECT_EQ(run.startText, c.startText);
        EXPECT_EQ(run.startBadge, c.startBadge);
        EXPECT_EQ(run.waitingText, c.startText) << "the run waits for the column's spark";
        EXPECT_FALSE(run.countDropped) << "the count climbs until it shows the end";
        EXPECT_EQ(run.showedFull, c.wraps) << "past ten the count climbs to 10/10 first";
        EXPECT_EQ(run.endText, c.endText);
        EXPECT_NEAR(run.endPercent, c.endPercent, 0.01f);
        EXPECT_NEAR(run.endKnobX, -111.0f + 2.22f * c.endPercent, 0.01f);
        EXPECT_EQ(run.highest > 99.0f, c.wraps);
        EXPECT_EQ(run.endBadge, c.endBadge);
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter) << "the strip stores nothing";
        EXPECT_EQ(Rules::diceCount(), dice) << "the strip turns no ticket into dice";
    }
}

// The bar run at moments of two wraps: 7 -> 10 fills the whole second to the full bar and ends
// empty (nothing after the ten), 8 -> 11 takes two thirds to the full bar and the last third
// from empty; the badge changes only at the end.
TEST_F(JigsawWinStripTest, PastTenTheBarFillsThenStartsAgainFromEmpty) {
    const float delay = Strip::kStartDelay;
    const struct {
        int before, after;
        float at;  // seconds into the run
        int count;
        float percent;
        int badge;
    } moments[] = {
        {7, 10, -0.1f, 7, 70.0f, 0},
        {7, 10, 0.5f, 8, 85.0f, 0},
        {7, 10, 0.99f, 10, 99.7f, 0},
        {7, 10, 1.0f, 0, 0.0f, 2},
        {8, 11, 0.3f, 8, 89.0f, 0},
        {8, 11, 0.8f, 9, 4.0f, 0},
        {8, 11, 1.0f, 1, 10.0f, 2},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(std::to_string(m.before) + " -> " + std::to_string(m.after) + ", " + std::to_string(m.at) +
                     " s into the run");
        const Strip::View view = Strip::viewAt(m.before, m.after, 0, delay + m.at);
        EXPECT_EQ(view.count, m.count);
        EXPECT_NEAR(view.percent, m.percent, 0.05f);
        EXPECT_EQ(view.badge, m.badge);
    }
}

TEST_F(JigsawWinStripTest, NoStripOutsideTheRunAndOnlyOncePerWin) {
    game::TimedEventEnd::forgetAll();
    Rules::runEnd.store(now() - 1);
    EXPECT_EQ(stripForWin("4*3", 3), nullptr);
    EXPECT_EQ(Rules::ticketCount(), 4) << "no tickets after the run";

    game::TimedEventEnd::forgetAll();
    Rules::runEnd.store(now() + 80000);
    ASSERT_NE(stripForWin("4*3", 3), nullptr);
    EXPECT_EQ(jigsaw()->winPanel.create(), nullptr) << "a second column for the same win shows no strip";

    // Killed on the level-complete panel and launched again: the win is paid already, so its
    // tickets are neither added again nor shown again.
    jigsaw()->resetStatics();
    EXPECT_FALSE(game::LevelWin::pay({41, 100, 3, 0}));
    EXPECT_EQ(Rules::ticketCount(), 7);
    EXPECT_EQ(jigsaw()->winPanel.create(), nullptr);
}

// In the level-complete panel the jigsaw's strip stands last in the column: below the shell
// tower's and the property board's when they run, in the top slot alone.
TEST_F(JigsawWinStripTest, TheStripStandsLastInTheColumn) {
    using Tower = game::ShellTowerRules;
    using Board = game::PropertyBoardRules;
    for (const bool othersRun : {true, false}) {
        SCOPED_TRACE(othersRun ? "all three run" : "the jigsaw alone");
        ASSERT_TRUE(openPlayScene(31));
        game::TimedEventEnd::forgetAll();
        const long long otherEnd = now() + (othersRun ? 80000 : 0);
        Tower::runEnd.store(otherEnd);
        Board::runEnd.store(otherEnd);
        Rules::runEnd.store(now() + 80000);
        setStored(Tower::kTicketsKey, 3);
        setStored(Board::kTicketsKey, 5);
        store().setString(Rules::kConfigKey, "5*0");
        store().remove(game::LevelWin::kPaidKey);
        game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
        auto* panel = dynamic_cast<game::LayerLevelComplete*>(
            playScene()->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
        ASSERT_NE(panel, nullptr);
        for (double t = 0; t < 5.0 && !panel->eventPanelsShown(); t += 1.0 / 60) step(1.0 / 60);
        auto* strip = dynamic_cast<Strip*>(panel->getChildByName(game::layoutName(Strip::kNodeNameEntry)));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(Rules::ticketCount(), 5 + panel->stars());
        for (int other : {game::ShellTowerWinTicketsPanel::kNodeNameEntry,
                          game::PropertyBoardWinTicketsPanel::kNodeNameEntry})
            EXPECT_EQ(panel->getChildByName(game::layoutName(other)) != nullptr, othersRun);
        EXPECT_EQ(strip->getPosition(), game::LayerLevelComplete::eventSlotPosition(othersRun ? 2 : 0, othersRun ? 3 : 1));
        step(3.0);
        EXPECT_EQ(Rules::ticketCount(), 5 + panel->stars()) << "the strip stores nothing";
    }
}

}  // namespace
