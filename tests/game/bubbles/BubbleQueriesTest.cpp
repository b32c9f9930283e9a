// The rules the board asks a bubble: its effective color, color matches, counting, landing
// and the z-order its state gives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::Bubble;
using game::BubbleColors;
using game::BubbleTopKind;
using game::ColorBubble;

// Asks bubbles the questions the board's rules rest on, with state written straight into the
// fields and no scene involved. color() gives the color a bubble shows at the moment; matchesColor
// and matchesBubble also look at the second color, with rules of their own about what hides it.
// State set by hand counts at once in these queries, while z-order and the closing of a helmet
// come about in refreshView, so the tests for those refresh first.
class BubbleQueriesTest : public BubbleTest {};

// Returns a red bubble that is neither placed nor refreshed, so the fields stay exactly as the
// test writes them.
ColorBubble* red(BubbleColors second = BubbleColors::None) {
    ColorBubble* b = ColorBubble::create(BubbleColors::Red);
    b->color2 = second;
    return b;
}

TEST_F(BubbleQueriesTest, EffectiveColorFollowsKindAndCovers) {
    struct Case {
        const char* what;
        std::function<Bubble*()> make;
        BubbleColors expected;
    };
    // State values are chosen on both sides of a border: rope stage 1 shows the color and 2 hides
    // it, vine chain 210 shows and 211 hides. Iron chain codes are no simple threshold, as 17 and
    // 40 hide the color while 19 between them shows it.
    const Case cases[] = {
        {"plain red", [] { return red(); }, BubbleColors::Red},
        {"fire ball", [] { return game::createBubbleOfKind(4); }, BubbleColors::FireBallColor},
        {"rainbow ball", [] { return game::createBubbleOfKind(6); }, BubbleColors::RainbowColor},
        {"magic ball's own color", [] { return game::createBubbleOfKind(5); }, BubbleColors::Red},
        {"carrier's own color", [] { return game::createBubbleOfKind(47); }, BubbleColors::Red},
        {"chameleon's color", [] { return game::createBubbleOfKind(34); }, BubbleColors::Red},
        {"mirror's color", [] { return game::createBubbleOfKind(46); }, BubbleColors::Blue},
        {"color lock reports none", [] { return game::createBubbleOfKind(39); }, BubbleColors::None},
        {"pad reports none", [] { return game::createBubbleOfKind(41); }, BubbleColors::None},
        {"stone has none", [] { return game::createBubbleOfKind(2); }, BubbleColors::None},
        {"tied rope hides", [] { auto* b = red(); b->ropeStage = 2; return b; }, BubbleColors::None},
        {"loose rope shows", [] { auto* b = red(); b->ropeStage = 1; return b; }, BubbleColors::Red},
        {"closed cover hides", [] { auto* b = red(); b->coverState = 2; return b; }, BubbleColors::None},
        {"full vine cover hides", [] { auto* b = red(); b->vineCoverState = 2; return b; }, BubbleColors::None},
        {"iron chain 17 hides", [] { auto* b = red(); b->ironChainCode = 17; return b; }, BubbleColors::None},
        {"iron chain 19 shows", [] { auto* b = red(); b->ironChainCode = 19; return b; }, BubbleColors::Red},
        {"iron chain 40 hides", [] { auto* b = red(); b->ironChainCode = 40; return b; }, BubbleColors::None},
        {"vine chain end shows", [] { auto* b = red(); b->vineChainValue = 210; return b; }, BubbleColors::Red},
        {"vine chain piece hides", [] { auto* b = red(); b->vineChainValue = 211; return b; }, BubbleColors::None},
        {"closed helmet hides",
         [] {
             auto* b = red();
             b->setTop(BubbleTopKind::Helmet, true);
             b->refreshView();  // putting the helmet on closes it
             return b;
         },
         BubbleColors::None},
        {"open helmet shows",
         [] {
             auto* b = red();
             b->setTop(BubbleTopKind::Helmet, true);
             // Written by hand and not followed by a refresh, because putting the helmet on in a
             // refresh would close it again.
             b->helmetState = 1;
             return b;
         },
         BubbleColors::Red},
    };
    for (const Case& c : cases) {
        Bubble* b = c.make();
        ASSERT_NE(b, nullptr) << c.what;
        EXPECT_EQ(b->color(), c.expected) << c.what;
    }
}

TEST_F(BubbleQueriesTest, DimmedColorBubbleMatchesNoColorAtAll) {
    ColorBubble* b = red(BubbleColors::Blue);
    b->dimState = 2;
    // Goes through the color numbers 0 to 11, the bubble's own red and blue among them, with both
    // strictness flags off and then on. At dimState 2 even the loosest question gets no.
    for (int c = 0; c <= 11; ++c)
        for (bool strict : {false, true})
            EXPECT_FALSE(b->matchesColor(game::toColor(c), strict, strict)) << "color " << c;
    // At dimState 1 both colors match again, under the strictest flags too.
    b->dimState = 1;
    EXPECT_TRUE(b->matchesColor(BubbleColors::Red, true, true));
    EXPECT_TRUE(b->matchesColor(BubbleColors::Blue, true, true));
}

TEST_F(BubbleQueriesTest, MatchColorStrictness) {
    struct Case {
        const char* what;
        std::function<void(ColorBubble&)> set;
        // Expected answers for red with no flag, with the second argument alone and with the third
        // alone. Each flag is tried by itself so that a mix-up of the two would show.
        bool loose, strictShell, strictBlocked;
    };
    // A shell matters only to the second argument; ice, dirt, bee cells and the alien only to the
    // third. A tied rope fails in all three columns because the color itself is hidden.
    const Case cases[] = {
        {"plain", [](ColorBubble&) {}, true, true, true},
        {"shell", [](ColorBubble& b) { b.setTop(BubbleTopKind::Shell, true); }, true, false, true},
        {"ice", [](ColorBubble& b) { b.setTop(BubbleTopKind::Ice, true); }, true, true, false},
        {"dirt", [](ColorBubble& b) { b.hasDirt = true; }, true, true, false},
        {"bee cell", [](ColorBubble& b) { b.setTop(BubbleTopKind::BeeCells, true); }, true, true, false},
        {"alien", [](ColorBubble& b) { b.setTop(BubbleTopKind::AlienMonster, true); }, true, true, false},
        {"tied rope hides the color", [](ColorBubble& b) { b.ropeStage = 2; }, false, false, false},
    };
    for (const Case& c : cases) {
        ColorBubble* b = red();
        c.set(*b);
        EXPECT_EQ(b->matchesColor(BubbleColors::Red, false, false), c.loose) << c.what;
        EXPECT_EQ(b->matchesColor(BubbleColors::Red, true, false), c.strictShell) << c.what;
        EXPECT_EQ(b->matchesColor(BubbleColors::Red, false, true), c.strictBlocked) << c.what;
        // Loose matching ignores what sits on the bubble, but not the color asked for.
        EXPECT_FALSE(b->matchesColor(BubbleColors::Green, false, false)) << c.what;
    }
    EXPECT_TRUE(red(BubbleColors::Green)->matchesColor(BubbleColors::Green, true, true));
    // An empty cell shows None, and asking for None still gets no, so two missing colors do not
    // count as a match.
    EXPECT_FALSE(game::createBubbleOfKind(0)->matchesColor(BubbleColors::None, false, false));
}

// A red bubble with a blue second color: what hides the main color leaves the second one
// matching, what covers the bubble hides both.
TEST_F(BubbleQueriesTest, SecondColorMatchesUnlessTheBubbleIsCovered) {
    struct Case {
        const char* what;
        std::function<void(ColorBubble&)> set;
        bool red, blue;
    };
    // Chains and a closed helmet hide red and leave blue matching. A tied rope, a closed cover and
    // a full vine cover hide both.
    const Case cases[] = {
        {"plain", [](ColorBubble&) {}, true, true},
        {"iron chain hides the main color", [](ColorBubble& b) { b.ironChainCode = 17; }, false, true},
        {"vine chain hides the main color", [](ColorBubble& b) { b.vineChainValue = 211; }, false, true},
        {"closed helmet hides the main color",
         [](ColorBubble& b) {
             b.setTop(BubbleTopKind::Helmet, true);
             b.helmetState = 0;
         },
         false, true},
        {"tied rope", [](ColorBubble& b) { b.ropeStage = 2; }, false, false},
        {"closed cover", [](ColorBubble& b) { b.coverState = 2; }, false, false},
        {"full vine cover", [](ColorBubble& b) { b.vineCoverState = 2; }, false, false},
    };
    for (const Case& c : cases) {
        ColorBubble* b = red(BubbleColors::Blue);
        c.set(*b);
        EXPECT_EQ(b->matchesColor(BubbleColors::Red, false, false), c.red) << c.what;
        EXPECT_EQ(b->matchesColor(BubbleColors::Blue, false, false), c.blue) << c.what;
        EXPECT_FALSE(b->matchesColor(BubbleColors::Green, false, false)) << c.what;
        // Checked for each row, since several of them make color() answer None, which must not
        // turn into a match with None.
        EXPECT_FALSE(b->matchesColor(BubbleColors::None, false, false)) << c.what;
    }
}

// matchesBubble is stricter than matchesColor about helmets. A closed one leaves the second color
// open to matchesColor, as the test before shows, but takes it out of a match between two bubbles,
// on whichever side the helmet sits.
TEST_F(BubbleQueriesTest, HelmetKeepsOwnSecondColorOutOfBubbleMatches) {
    // This bubble: red under a closed helmet, yellow second color.
    ColorBubble* helmeted = red(BubbleColors::Yellow);
    helmeted->setTop(BubbleTopKind::Helmet, true);
    helmeted->refreshView();
    ASSERT_EQ(helmeted->helmetState, 0);
    ColorBubble* yellow = ColorBubble::create(BubbleColors::Yellow);
    EXPECT_FALSE(helmeted->matchesBubble(yellow, false));

    // A neighbour's second color counts by the neighbour's own helmet.
    ColorBubble* blue = ColorBubble::create(BubbleColors::Blue);
    ColorBubble* greenWithBlue = ColorBubble::create(BubbleColors::Green);
    greenWithBlue->color2 = BubbleColors::Blue;
    EXPECT_TRUE(blue->matchesBubble(greenWithBlue, false));
    greenWithBlue->setTop(BubbleTopKind::Helmet, true);
    greenWithBlue->refreshView();
    EXPECT_FALSE(blue->matchesBubble(greenWithBlue, false));
    // Opening the neighbour's helmet brings its blue back into play without a refresh.
    greenWithBlue->helmetState = 1;
    EXPECT_TRUE(blue->matchesBubble(greenWithBlue, false));
}

TEST_F(BubbleQueriesTest, BubbleMatchNeedsAColorInCommon) {
    // Two bubbles that show no color have nothing to match on.
    EXPECT_FALSE(game::createBubbleOfKind(2)->matchesBubble(game::createBubbleOfKind(2), false));
    EXPECT_FALSE(game::createBubbleOfKind(0)->matchesBubble(red(), false));
    // Ice stops a match between bubbles even with the flag off, whereas the shell below does so
    // only with the flag on.
    ColorBubble* iced = red();
    iced->setTop(BubbleTopKind::Ice, true);
    EXPECT_FALSE(iced->matchesBubble(red(), false));
    ColorBubble* shelled = red();
    shelled->setTop(BubbleTopKind::Shell, true);
    EXPECT_TRUE(shelled->matchesBubble(red(), false));
    EXPECT_FALSE(shelled->matchesBubble(red(), true));
    // Second colors on both sides.
    EXPECT_TRUE(red(BubbleColors::Cyan)->matchesBubble(ColorBubble::create(BubbleColors::Cyan), false));
    // The main colors differ, red against green, so the match can come only from the cyan that
    // both have as second color.
    ColorBubble* other = ColorBubble::create(BubbleColors::Green);
    other->color2 = BubbleColors::Cyan;
    EXPECT_TRUE(red(BubbleColors::Cyan)->matchesBubble(other, false));
}

// Runs through the whole catalogue, so a kind added later is expected to count as a bubble, to be
// no landing or path cell and not to be a triggered special until it is listed here.
TEST_F(BubbleQueriesTest, CountingLandingAndTriggeredKinds) {
    for (int type = 0; type < game::BubbleKind::kCount; ++type) {
        Bubble* b = game::createBubbleOfKind(type);
        ASSERT_NE(b, nullptr) << type;
        const bool notCounted = type == 23 || type == 24 || type == 36 || type == 39 || type == 41 || type == 48 ||
                                type == 52 || type == 53 || type == 54 || type == 57;
        EXPECT_EQ(b->countsAsBubble(), !notCounted) << type;
        // Kind 16 can be landed on but is no path cell, so the two questions cannot stand in for
        // each other.
        EXPECT_EQ(b->isLandingCell(), type == 0 || type == 16 || type == 41) << type;
        EXPECT_EQ(b->isPathCell(), type == 0 || type == 41) << type;
        const bool triggered = type == 3 || type == 4 || type == 6 || type == 7 || type == 8 || type == 12 ||
                               type == 14 || type == 43 || type == 44 || type == 45 || type == 55 || type == 66 ||
                               type == 67;
        EXPECT_EQ(b->isTriggeredSpecial(), triggered) << type;
    }
    ColorBubble* b = red();
    // State can change the answers given by the kind. A dimmed color bubble no longer counts but
    // can be landed on, until rope stage 2 ends that as well.
    b->dimState = 2;
    EXPECT_FALSE(b->countsAsBubble());
    EXPECT_TRUE(b->isLandingCell());
    b->ropeStage = 2;
    EXPECT_FALSE(b->isLandingCell());
    ColorBubble* hive = red();
    hive->setTop(BubbleTopKind::BeeCell, true);
    EXPECT_FALSE(hive->countsAsBubble());
    EXPECT_TRUE(hive->isTouchBlocked());
    Bubble* stone = game::createBubbleOfKind(2);
    // Kind 2 counts as a bubble by itself, as the loop above shows; the bee cells on it are what
    // change the answer.
    stone->setTop(BubbleTopKind::BeeCells, true);
    EXPECT_FALSE(stone->countsAsBubble());
}

// The z-order comes from a ranked list of states, not from the highest number: a net with an arrow
// gives 5 although the arrow alone gives 7.
TEST_F(BubbleQueriesTest, ZOrderFromState) {
    struct Case {
        const char* what;
        std::function<Bubble*()> make;
        int z;
    };
    // An arrow at angle 0 still gets 7, since -1 and not 0 stands for no arrow. For
    // shiftDirection, in contrast, 0 leaves the z-order at 0 and 1 raises it to 2.
    const Case cases[] = {
        {"plain", [] { return red(); }, 0},
        {"marked", [] { auto* b = red(); b->markDistance = 0; return b; }, 1},
        {"net wins over everything", [] { auto* b = red(); b->setTop(BubbleTopKind::Net, true); b->arrowAngle = 60; return b; }, 5},
        {"arrow at 60", [] { auto* b = red(); b->arrowAngle = 60; return b; }, 7},
        {"arrow at 0 is an arrow too", [] { auto* b = red(); b->arrowAngle = 0; return b; }, 7},
        {"cloud", [] { return game::createBubbleOfKind(30); }, 8},
        {"gear", [] { return game::createBubbleOfKind(36); }, 7},
        {"rope", [] { auto* b = red(); b->ropeStage = 1; return b; }, 3},
        {"lantern", [] { auto* b = red(); b->hasLantern = true; return b; }, 3},
        {"fire ball", [] { return game::createBubbleOfKind(4); }, 4},
        {"wide special", [] { return game::createBubbleOfKind(44); }, 5},
        {"black hole", [] { return game::createBubbleOfKind(58); }, 8},
        {"worm", [] { return game::createBubbleOfKind(20); }, 2},
        {"vine chain", [] { auto* b = red(); b->vineChainValue = 214; return b; }, 7},
        {"shift 1", [] { auto* b = red(); b->shiftDirection = 1; return b; }, 2},
        {"shift 0", [] { auto* b = red(); b->shiftDirection = 0; return b; }, 0},
        {"dimmed", [] { auto* b = red(); b->dimState = 2; return b; }, -1},
        {"bright", [] { auto* b = red(); b->dimState = 1; return b; }, 2},
    };
    for (const Case& c : cases) {
        Bubble* b = c.make();
        // The z-order is worked out here, so a state set after the last refresh would not show in
        // it yet.
        b->refreshView();
        EXPECT_EQ(b->getLocalZOrder(), c.z) << c.what;
    }
    ColorBubble* kept = red();
    kept->setLocalZOrder(42);
    // With keepZOrder set, the refresh leaves the 42 given by hand, though the net would otherwise
    // make it 5.
    kept->keepZOrder = true;
    kept->setTop(BubbleTopKind::Net, true);
    kept->refreshView();
    EXPECT_EQ(kept->getLocalZOrder(), 42);
}

}  // namespace
}  // namespace bubbletest
