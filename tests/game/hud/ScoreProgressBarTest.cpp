/*
 * Drives the score bar through a running scene and checks where its stars sit, how fast it fills
 * and which stars it counts. Star scores, score and star count are static, so they outlive a
 * single bar: each test sets the star scores before it binds one, and the bar lays itself out from
 * them. Adding score only sets a goal; the fill, the head and the star lights follow as step()
 * advances time. updateStars() instead counts the stars from the score at once, with no time
 * passing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LoadingBar.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::ScoreProgressBar;

class ScoreProgressBarTest : public hudtest::HudTest {
protected:
    // The scores must be stored before bind(), because the star points are already placed and
    // shown or hidden when it returns.
    ScoreProgressBar* bindBar(std::vector<int> stars) {
        game::LevelDataStore::starScores = std::move(stars);
        return bind<ScoreProgressBar>(ScoreProgressBar::kTimelineEntry);
    }
    // A star is lit when its point has a child of this name, so the test sees the light itself and
    // not just the star count.
    static bool lit(ScoreProgressBar* bar, int i) {
        return bar->starPoint(i)->getChildByName(ScoreProgressBar::kStarLightName) != nullptr;
    }
};

TEST_F(ScoreProgressBarTest, StarPointsSitAlongTheBarByTheirScores) {
    ScoreProgressBar* bar = bindBar({1000, 2000, 3000});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ScoreProgressBar::getInstance(), bar);
    // A star's x is its share of the three-star score along 198 units: 1000 / 3000 * 198 = 66, and
    // the third star sits at the full 198.
    EXPECT_FLOAT_EQ(bar->starPoint(0)->getPositionX(), 66);
    EXPECT_FLOAT_EQ(bar->starPoint(1)->getPositionX(), 132);
    EXPECT_FLOAT_EQ(bar->starPoint(2)->getPositionX(), 198);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bar->starPoint(i)->isVisible());
    EXPECT_FALSE(bar->head()->isVisible());
    EXPECT_FLOAT_EQ(bar->bar()->getPercent(), 0);
    expectEverythingFound();
}

// A jump to the full score fills the bar at 20 percent a second, lighting the stars one by
// one as it passes them.
TEST_F(ScoreProgressBarTest, BarFillsAtTwentyPercentASecondAndLightsEachStarItPasses) {
    ScoreProgressBar* bar = bindBar({1000, 2000, 3000});
    ASSERT_NE(bar, nullptr);
    ScoreProgressBar::addScore(3000);
    step(1.0);
    // The tolerance leaves room for time advancing in frames, which need not add up to exactly one
    // second.
    EXPECT_NEAR(bar->bar()->getPercent(), 20.0f, 0.5f);
    EXPECT_TRUE(bar->head()->isVisible());
    EXPECT_EQ(ScoreProgressBar::starsEarned(), 0);
    step(0.75);  // past 33 percent
    EXPECT_EQ(ScoreProgressBar::starsEarned(), 1);
    EXPECT_TRUE(lit(bar, 0));
    EXPECT_FALSE(lit(bar, 1));
    // 3.5 seconds in all make 70 percent, past the second star at 66.7.
    step(1.75);
    EXPECT_EQ(ScoreProgressBar::starsEarned(), 2);
    // 5.1 seconds would make 102 percent; the fill stops at exactly 100.
    step(1.6);
    EXPECT_EQ(ScoreProgressBar::starsEarned(), 3);
    EXPECT_TRUE(lit(bar, 2));
    EXPECT_FLOAT_EQ(bar->bar()->getPercent(), 100.0f);
    EXPECT_LE(bar->head()->getPositionX(), bar->bar()->getContentSize().width + 2);
    expectEverythingFound();

    // Score, star count, fill, head and lights must all go back together, or the next level would
    // start with leftovers of this one.
    bar->resetForLevel();
    EXPECT_EQ(ScoreProgressBar::score, 0);
    EXPECT_EQ(ScoreProgressBar::starsEarned(), 0);
    EXPECT_FLOAT_EQ(bar->bar()->getPercent(), 0);
    EXPECT_FALSE(bar->head()->isVisible());
    EXPECT_FLOAT_EQ(bar->head()->getPositionX(), -2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(lit(bar, i));
}

TEST_F(ScoreProgressBarTest, StarsEarnedByTheScoreAtTheEndOfALevel) {
    game::LevelDataStore::starScores = {1000, 2000, 3000};
    struct Case {
        int score;
        int before;
        int stars;
    };
    // A score equal to a threshold earns its star, and a count already reached never drops: 999
    // with 2 stars before keeps 2.
    const Case cases[] = {{999, 0, 0}, {999, 2, 2}, {1000, 0, 1}, {1999, 0, 1}, {2000, 0, 2}, {3500, 1, 3}};
    for (const Case& c : cases) {
        ScoreProgressBar::score = c.score;
        ScoreProgressBar::starsCount = c.before;
        ScoreProgressBar::updateStars();
        EXPECT_EQ(ScoreProgressBar::starsEarned(), c.stars) << c.score;
    }
}

// Levels without three star scores, or with a three-star score that is not positive, have
// nothing to fill towards: the bar stays empty, no star point shows and the stars reached do
// not change, however high the score.
TEST_F(ScoreProgressBarTest, MissingOrNonPositiveThresholdsLeaveAnEmptyBar) {
    const std::vector<std::vector<int>> cases = {{}, {100, 500}, {0, 0, 0}, {1000, 2000, 0}, {-10, 20, -5}};
    for (const std::vector<int>& stars : cases) {
        // Each case gets a fresh scene, so bars of earlier cases do not stay on stage.
        run(engine::Scene::create());
        ScoreProgressBar* bar = bindBar(stars);
        ASSERT_NE(bar, nullptr);
        ScoreProgressBar::addScore(5000);
        step(2.0);
        EXPECT_FLOAT_EQ(bar->bar()->getPercent(), 0.0f) << stars.size();
        EXPECT_FALSE(bar->head()->isVisible());
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(bar->starPoint(i)->isVisible()) << i;
        // A count of 2 set by hand shows that updateStars() leaves it alone, neither raising it
        // for 5000 points nor clearing it.
        ScoreProgressBar::starsCount = 2;
        ScoreProgressBar::updateStars();
        EXPECT_EQ(ScoreProgressBar::starsEarned(), 2);
    }
}

// A usable three-star score with a lower star that is not positive: that star point alone is
// hidden and never lights.
TEST_F(ScoreProgressBarTest, ANonPositiveLowerStarIsHiddenAlone) {
    ScoreProgressBar* bar = bindBar({0, 1500, 3000});
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->starPoint(0)->isVisible());
    EXPECT_TRUE(bar->starPoint(1)->isVisible());
    EXPECT_FLOAT_EQ(bar->starPoint(1)->getPositionX(), 99);
    ScoreProgressBar::addScore(3000);
    // A full fill takes 5 seconds, so 6 reach the end. The count is then 3 although the first star
    // stays dark: it follows the highest star passed, not the number of lights.
    step(6.0);
    EXPECT_FALSE(lit(bar, 0));
    EXPECT_EQ(ScoreProgressBar::starsEarned(), 3);
}

TEST_F(ScoreProgressBarTest, TheInstanceIsTheBarAttachedLastWhileItLives) {
    game::LevelDataStore::starScores = {1, 2, 3};
    ScoreProgressBar* first = bind<ScoreProgressBar>(ScoreProgressBar::kTimelineEntry);
    ScoreProgressBar* second = bind<ScoreProgressBar>(ScoreProgressBar::kTimelineEntry);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ScoreProgressBar::getInstance(), second);
    run(engine::Scene::create());  // the bars go with their scene
    step(0.1);
    EXPECT_EQ(ScoreProgressBar::getInstance(), nullptr);
}

}  // namespace
