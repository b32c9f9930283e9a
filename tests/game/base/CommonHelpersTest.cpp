/*
 * Checks the small helpers used across the game: the tall-screen flag, sound effects, curve and
 * row positions, random draws, list lookup and the level from which ads are allowed. The geometry
 * tests are plain tests, as their results depend on the arguments alone. The others use the app
 * fixture because they touch stored settings, the clock, resources or the current level. Sounds
 * are judged by the requests the audio engine recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/services/AudioEngine.h"
#include "game/base/CommonHelpers.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

class CommonHelpersTest : public app_test::AppTest {};

TEST_F(CommonHelpersTest, TheTallFlagIsSetByAnyNonZeroValue) {
    EXPECT_FALSE(game::isTallScreen());
    for (int value : {1, 2, -1}) {
        game::setTallScreen(value);
        EXPECT_TRUE(game::isTallScreen()) << value;
    }
    game::setTallScreen(0);
    EXPECT_FALSE(game::isTallScreen());
}

TEST_F(CommonHelpersTest, SoundEffectsPlayOnlyWhileSoundIsOn) {
    writeResource("take/kvx_cai_cool.ogg", "ogg");
    const int id = game::playSoundEffect("kvx_cai_cool", false);
    EXPECT_GE(id, 1);
    game::playSoundEffect("kvx_not_shipped", true);

    // A stored 1 turns sound off; the calls that follow return -1.
    game::setStoredInt("asound", 1);
    EXPECT_EQ(game::playSoundEffect("kvx_cai_cool", false), -1);
    EXPECT_EQ(game::playSoundEffect(nullptr, false), -1);

    const auto& requests = engine::AudioEngine::instance().recorded();
    // Two requests, not four: the refused calls leave no trace, while the file that doesn't exist
    // was still asked for.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, "take/kvx_cai_cool.ogg");
    EXPECT_FALSE(requests[0].loop);
    EXPECT_EQ(requests[0].volume, 1.0f);
    EXPECT_EQ(requests[1].file, "take/kvx_not_shipped.ogg");
    EXPECT_TRUE(requests[1].loop);
}

TEST(CurveControlPoints, LieOnTheRightOrLeftOfTheWayAtTheGivenFraction) {
    const engine::Vec2 from(100, 100);
    const engine::Vec2 to(300, 100);  // d = (200, 0), |d| = 200
    // The third argument is the sideways offset and the fourth the position along the way, both as
    // shares of the distance: x = 100 + 0.25 x 200 = 150.
    const engine::Vec2 right = game::curveControlPoint(from, to, 0.5f, 0.25f);
    const engine::Vec2 left = game::curveControlPointLeft(from, to, 0.5f, 0.25f);
    EXPECT_NEAR(right.x, 150, 1e-3);
    EXPECT_NEAR(right.y, 0, 1e-3);  // 100 - 0.5 x 200
    EXPECT_NEAR(left.x, 150, 1e-3);
    EXPECT_NEAR(left.y, 200, 1e-3);

    // Going up, the right-hand side is +x.
    const engine::Vec2 up = game::curveControlPoint({0, 0}, {0, 100}, 0.3f, 0.0f);
    // 0.3 x 100 to the side and, with fraction 0, no way along.
    EXPECT_NEAR(up.x, 30, 1e-3);
    EXPECT_NEAR(up.y, 0, 1e-3);
    // No distance: the start itself.
    const engine::Vec2 none = game::curveControlPoint({5, 5}, {5, 5}, 0.3f, 0.7f);
    // A zero length must not be divided by, which would give NaN here.
    EXPECT_NEAR(none.x, 5, 1e-6);
    EXPECT_NEAR(none.y, 5, 1e-6);
}

TEST(CenteredRowPosition, CentresRowsOfEveryCount) {
    struct Case {
        int index, count, spacing;
        float x;
    };
    // Rows are centred on x = 360: three at 100 apart start at 360 - 100 = 260. With two at 101
    // apart the half step is cut to 50, giving 310 and 410.
    const Case cases[] = {
        {0, 1, 100, 360},  {0, 2, 100, 310}, {1, 2, 100, 410}, {0, 2, 101, 310}, {1, 2, 101, 410},
        {0, 3, 100, 260},  {1, 3, 100, 360}, {2, 3, 100, 460}, {0, 4, 100, 210}, {3, 4, 100, 510},
        {0, 5, 100, 160},  {4, 5, 100, 560},
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = game::centeredRowPosition({360, 42}, c.index, c.count, c.spacing);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.index << " of " << c.count << " at " << c.spacing;
        EXPECT_FLOAT_EQ(p.y, 42);
    }
}

TEST_F(CommonHelpersTest, DistinctRandomsAreNonZeroResiduesWithoutRepeats) {
    int values[6] = {};
    game::drawDistinctRandoms(values, 6, 7);
    // Six different values from 1 to 6 means that every non-zero residue of 7 is drawn once.
    std::set<int> seen(values, values + 6);
    EXPECT_EQ(seen.size(), 6u);
    for (int v : values) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }

    // The same moment of the clock seeds the same draw.
    int again[6] = {};
    setClock(2024, 3, 10, 12, 30, 0);
    game::drawDistinctRandoms(values, 6, 7);
    // The clock is set again so that both draws start from the same second, whatever the first one
    // did to it.
    setClock(2024, 3, 10, 12, 30, 0);
    game::drawDistinctRandoms(again, 6, 7);
    EXPECT_TRUE(std::equal(values, values + 6, again));
}

// Asking for as many values as the modulo (or more) has no answer: the draw stops at the
// modulo - 1 values there are instead of looping for ever.
TEST_F(CommonHelpersTest, DistinctRandomsStopWhenTheResiduesRunOut) {
    // The -7 filler shows which places are written: the two that get no residue must end as 0, not
    // keep the filler.
    int values[5] = {-7, -7, -7, -7, -7};
    game::drawDistinctRandoms(values, 5, 4);
    std::vector<int> drawn(values, values + 3);
    // The order of the draw is random, so only the set of values is compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values[3], 0);
    EXPECT_EQ(values[4], 0);

    int one[2] = {-7, -7};
    game::drawDistinctRandoms(one, 2, 1);  // no non-zero residue at all
    EXPECT_EQ(one[0], 0);
    EXPECT_EQ(one[1], 0);
    // INT_MIN has no positive counterpart in an int, yet the draw must still end with two
    // different values.
    game::drawDistinctRandoms(one, 2, INT_MIN);
    EXPECT_NE(one[0], one[1]);
    EXPECT_EQ(game::drawDistinctRandoms(nullptr, 3, 10), 0);
    EXPECT_EQ(game::drawDistinctRandoms(one, 0, 10), 0);
}

TEST_F(CommonHelpersTest, ListAndLevelSwitches) {
    const int values[] = {3, 5, 8};
    EXPECT_EQ(game::isNotInList(4, values, 3), 1);
    EXPECT_EQ(game::isNotInList(8, values, 3), 0);
    // The count limits the search: with 2, the 8 in third place isn't seen. A null list contains
    // nothing, so the answer is 1 again.
    EXPECT_EQ(game::isNotInList(8, values, 2), 1);
    EXPECT_EQ(game::isNotInList(8, nullptr, 3), 1);
    EXPECT_FALSE(game::showVillaFirst());

    game::LevelDataStore::setCurrentLevel(9);
    EXPECT_FALSE(game::adsAllowed());
    // Level 10 is the first with ads; 9 is still without.
    game::LevelDataStore::setCurrentLevel(10);
    EXPECT_TRUE(game::adsAllowed());
}

}  // namespace
