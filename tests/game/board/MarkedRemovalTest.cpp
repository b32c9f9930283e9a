// The removal pass on fixture boards: the two score tables, the pace of a pass by the depth
// of its group, overlays that go before their bubble, two-color bubbles, the surprise
// bubble, and the combo coins, which only shots that take something off the board earn.
#include <gtest/gtest.h>

#include "game/board/LayerBoosterBall.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::Bubble;
using game::BubbleColors;
using game::GridIndex;
using game::LayerBoardPlay;
using game::LayerBoosterBall;

// Stands in for the game's own marking, so a test can hand the removal pass exactly the bubbles,
// delays and kinds it wants. It only writes the two fields: the bubble stays on the board until
// removeMarkedBubbles is called and enough time is stepped.
void mark(Bubble* b, float delay, int kind) {
    b->markDistance = delay;
    b->markKind = kind;
}

TEST_F(ShotCycleTest, RemovedBubblesScoreByFormatKindAndCombo) {
    struct Case {
        const char* name;
        int level;
        int combo;
        int kind;
        int points;
    };
    // Both formats run at combo 3 to show which one counts it: a text level's color match goes
    // from 10 points to 40 a bubble with the combo, while a keyword level gives 20 at combo 3.
    const Case cases[] = {
        {"keyword, color match", kKeywordLevel, 3, game::kMarkColorMatch, 20},
        {"keyword, other mark", kKeywordLevel, 3, 2, 39},
        {"text, color match, no combo", kTextLevel, 0, game::kMarkColorMatch, 10},
        {"text, color match, combo 3", kTextLevel, 3, game::kMarkColorMatch, 40},
        {"text, other mark, combo 3", kTextLevel, 3, 2, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard({"RRRYYYYY", "YYYYYYY"}, c.level), nullptr);
        layer_->comboCount = c.combo;
        // Delays of 0, 0.1 and 0.2 spread the three reds over the pass. The kind is the same for
        // the whole group, so the expected gain is three times one bubble's points, such as 3 * 39
        // = 117.
        for (int col = 0; col < 3; ++col) mark(at(col, 0), static_cast<float>(col) * 0.1f, c.kind);
        // The score is shared by all boards and carries over from case to case, so only the
        // difference is compared.
        const int before = game::ScoreProgressBar::score;
        cycle_->removal.removeMarkedBubbles(false);
        step(1.0);
        EXPECT_EQ(game::ScoreProgressBar::score - before, 3 * c.points);
        EXPECT_EQ(picture(1), (std::vector<std::string>{"...YYYYY"}));
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, PassPaceFollowsTheDeepestDelay) {
    struct Case {
        const char* name;
        float deepest;
        bool volcanoes;
        double goneAt;  // when the deepest bubble disappears
    };
    // The time is the depth times the pace: 2 * 0.14 = 0.28 and 10 * 0.05 = 0.5. With volcanoes
    // the same depth of 2 takes 2 * 0.1 = 0.2.
    const Case cases[] = {
        {"depth 2: 0.14 s a step", 2, false, 0.28},
        {"depth 10: the 0.05 s floor", 10, false, 0.5},
        {"volcanoes: 0.1 s a step", 2, true, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard({"RRYYYYYY"}), nullptr);
        layer_->hasVolcanoes = c.volcanoes;
        // Holds a reference of its own, because the bubble is still asked for its visibility after
        // the pass has taken it off the board.
        engine::RefPtr<Bubble> deepest(at(0, 0));
        mark(at(1, 0), 0, game::kMarkColorMatch);
        mark(deepest.get(), c.deepest, game::kMarkColorMatch);
        cycle_->removal.removeMarkedBubbles(false);
        // Looks just before and just after the expected time: for 0.28 s the bubble must still
        // show at 0.24 s and be gone at 0.29 s. A pace that is slightly off fails one of the two
        // checks.
        step(c.goneAt - 0.04);
        EXPECT_TRUE(deepest->isVisible());
        step(0.05);
        EXPECT_FALSE(deepest->isVisible());
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, GuardedBubbleLosesItsGuardFirst) {
    ASSERT_NE(openBoard({"RYYYYYYY"}), nullptr);
    Bubble* guarded = at(0, 0);
    guarded->setTop(game::BubbleTopKind::Shell, true);
    mark(guarded, 0, game::kMarkColorMatch);
    cycle_->removal.removeMarkedBubbles(false);
    step(0.5);
    // The same object must still be in the cell: the first pass takes the shell and nothing else.
    EXPECT_EQ(at(0, 0), guarded);
    EXPECT_FALSE(guarded->hasTop(game::BubbleTopKind::Shell));
    // The pass has used up the mark, which is back at -1. That is why the bubble has to be marked
    // again before a second pass can remove it.
    EXPECT_EQ(guarded->markDistance, -1.0f);
    mark(guarded, 0, game::kMarkColorMatch);
    cycle_->removal.removeMarkedBubbles(false);
    step(0.5);
    EXPECT_TRUE(at(0, 0)->isEmpty());
}

TEST_F(ShotCycleTest, TwoColorBubbleSplitsOnlyInTheNewerFormats) {
    for (int format : {game::LevelDataStore::kFormatXml, game::LevelDataStore::kFormatKeyword}) {
        SCOPED_TRACE(format);
        ASSERT_NE(openBoard({"XYYYYYYY"}), nullptr);
        // Set after the board is open, so that this value is the one in force when the pass runs.
        game::LevelDataStore::format = format;
        game::ColorBubble* twoColor = game::ColorBubble::create(BubbleColors::Red);
        twoColor->color2 = BubbleColors::Blue;
        put({0, 0}, twoColor);
        mark(twoColor, 0, game::kMarkColorMatch);
        twoColor->setTag(game::toInt(BubbleColors::Red));
        cycle_->removal.removeMarkedBubbles(false);
        step(0.6);
        // In the XML format the red half goes and the same object stays as a plain blue bubble,
        // with no second color. In the keyword format one pass empties the cell.
        if (format == game::LevelDataStore::kFormatXml) {
            ASSERT_EQ(at(0, 0), twoColor);
            EXPECT_EQ(twoColor->color(), BubbleColors::Blue);
            EXPECT_EQ(twoColor->color2, BubbleColors::None);
        } else {
            EXPECT_TRUE(at(0, 0)->isEmpty());
        }
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, SurpriseBubbleTurnsIntoATriggeredSpecial) {
    struct Case {
        int draw;
        int kind;
    };
    for (const Case& c : {Case{0, 3}, Case{30, 7}, Case{60, 8}, Case{99, 4}}) {
        SCOPED_TRACE(c.draw);
        ASSERT_NE(openBoard({"XYYYYYYY"}), nullptr);
        put({0, 0}, game::createBubbleOfKind(29));
        mark(at(0, 0), 0, game::kMarkColorMatch);
        // Filled only after the board and the bubble are made, right before the pass that draws
        // from it.
        LayerBoardPlay::rands = {c.draw};
        cycle_->removal.removeMarkedBubbles(false);
        // Checked without a step, since the kind changes inside the call. The cell is read again
        // rather than keeping a pointer to the bubble put there.
        EXPECT_EQ(at(0, 0)->type, c.kind);
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, ComboCoinsComeOncePerShot) {
    ASSERT_NE(openBoard({"RRRRYYYY"}), nullptr);
    layer_->comboCount = 2;
    // Makes the next pass the first one of a shot. Nothing resets it before the second pass, so
    // both count as the same shot.
    cycle_->state.shotRemovalPasses = 0;
    const int coins = cycle_->state.levelCoins;
    mark(at(0, 0), 0, game::kMarkColorMatch);
    cycle_->removal.removeMarkedBubbles(true);
    EXPECT_EQ(layer_->comboCount, 3);
    // The pass raises the combo from 2 to 3 first and pays by the new value, hence 3 coins. The
    // second pass still raises the combo, to 4, but adds no coins.
    EXPECT_EQ(cycle_->state.levelCoins - coins, 3);
    mark(at(1, 0), 0, game::kMarkColorMatch);
    cycle_->removal.removeMarkedBubbles(true);
    EXPECT_EQ(layer_->comboCount, 4);
    EXPECT_EQ(cycle_->state.levelCoins - coins, 3);
}

TEST_F(ShotCycleTest, ShotsThatTakeNothingPayNoCoinsAndBreakTheCombo) {
    // Bubbles only up in the left corner: no ball aimed into the empty right side reaches one.
    const std::vector<std::string> corner = {"RRY.....", "Y......"};
    const GridIndex gap{6, 4};
    struct Case {
        const char* name;
        int slot;  // -1: a color shot
        bool outOfTheBottom;
    };
    const Case cases[] = {
        {"fire ball", LayerBoosterBall::kFire, false},
        {"rainbow ball", LayerBoosterBall::kRainbow, false},
        {"water ball", LayerBoosterBall::kWater, false},
        {"green ball", LayerBoosterBall::kGreen, false},
        {"magic ball", LayerBoosterBall::kMagic, false},
        {"blue ball", LayerBoosterBall::kBlue, false},
        {"fire ball out of the bottom", LayerBoosterBall::kFire, true},
        {"color shot out of the bottom", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(corner), nullptr);
        // Starts from a running combo, so that a reset to 0 can be told from a combo that never
        // grew.
        layer_->comboCount = 3;
        const int coins = cycle_->state.levelCoins;
        if (c.slot >= 0) layer_->useBooster(c.slot);
        ASSERT_TRUE(c.outOfTheBottom ? shootOutOfTheBottom() : shootAt(gap, BubbleColors::Blue));
        ASSERT_TRUE(waitForTurn());
        // Checks the premise of the case: if the board had changed, the coin and combo checks
        // below would prove nothing.
        EXPECT_EQ(picture(2), corner) << "the shot took nothing";
        EXPECT_EQ(cycle_->state.levelCoins, coins);
        EXPECT_EQ(layer_->comboCount, 0);
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, ComboGrowsWithEachShotThatTakesSomething) {
    ASSERT_NE(openBoard({"YYPPPPPP", "RR.BBBB", "PPPPPPPP", "GGGGGGG"}), nullptr);
    struct Shot {
        const char* name;
        int slot;  // -1: a color shot
        GridIndex target;
        BubbleColors color;
        int combo;
        int coins;  // earned by this shot
    };
    // The shots share one board and one combo, so their order matters. The first clears the reds
    // of the second row, which frees the cell {1, 1} that the last one needs to reach the yellows.
    // The combo runs 1, 2, 0, 0, 1, and each shot earns as many coins as the combo it leaves.
    const Shot shots[] = {
        {"red pops the reds", -1, {2, 1}, BubbleColors::Red, 1, 1},
        {"fire ball blasts the bottom row", LayerBoosterBall::kFire, {3, 4}, BubbleColors::None, 2, 2},
        {"water ball along an empty row", LayerBoosterBall::kWater, {4, 7}, BubbleColors::None, 0, 0},
        {"red next to no red", -1, {6, 4}, BubbleColors::Red, 0, 0},
        {"yellow pops the yellows", -1, {1, 1}, BubbleColors::Yellow, 1, 1},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        const int coins = cycle_->state.levelCoins;
        if (s.slot >= 0) layer_->useBooster(s.slot);
        ASSERT_TRUE(shootAt(s.target, s.color));
        ASSERT_TRUE(waitForTurn());
        step(1.5);  // the paid ball's view goes when the turn is over
        EXPECT_EQ(layer_->comboCount, s.combo);
        EXPECT_EQ(cycle_->state.levelCoins - coins, s.coins);
        // Ends the test here if the level is over, as the remaining shots need a board still in
        // play.
        ASSERT_FALSE(layer_->levelFinished);
    }
}

}  // namespace
}  // namespace boardtest
