// The bot plays the generated levels headless, through the layer's own touch input, to show
// that they can be played and won.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dev/bot/BoardBot.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "tests/game/board/BoardTestFixture.h"

namespace boardtest {
namespace {

// The greedy bot (biggest removal now, no planning) wins every one of the first sixty levels
// with about a third of the shots given; the bound leaves room for harder kinds the generator
// may place later while still failing when levels stop being winnable.
constexpr int kMinimumWinsOfSixty = 54;

struct BotSummary {
    int wins = 0, lost = 0, stuck = 0, used = 0, given = 0;
    std::string notWon;
};

class BoardBotTest : public BoardTest {
protected:
    // `atStart` looks at each level once it has started, before the bot plays.
    BotSummary playAll(const std::vector<int>& levels,
                       const std::function<void(int, game::LayerBoardPlay&)>& atStart = nullptr) {
        BotSummary s;
        for (int level : levels) {
            game::LayerBoardPlay* layer = openLevel(level);
            if (!layer) {
                ADD_FAILURE() << "level " << level << " does not open";
                continue;
            }
            step(2.0);
            if (atStart) atStart(level, *layer);
            bot::BoardBot bot(*layer);
            s.given += layer->shotsRing ? layer->shotsRing->bubblesLeft() : 0;
            const bot::BotResult result = bot.playLevel();
            s.used += result.shots;
            // One property per level, so that two runs' XML reports can be compared level by level.
            RecordProperty("level_" + std::to_string(level),
                           std::to_string(static_cast<int>(result.outcome)) + "/" + std::to_string(result.shots));
            switch (result.outcome) {
                case bot::BotOutcome::Won: ++s.wins; break;
                case bot::BotOutcome::Lost: ++s.lost; s.notWon += " " + std::to_string(level); break;
                case bot::BotOutcome::Stuck: ++s.stuck; s.notWon += " " + std::to_string(level) + "(stuck)"; break;
            }
            layer->removeFromParent();
            step(1.0 / 60.0);
        }
        std::printf("bot: %d of %zu levels won, %d lost, %d stuck, %d of %d shots used; not won:%s\n", s.wins,
                    levels.size(), s.lost, s.stuck, s.used, s.given, s.notWon.c_str());
        RecordProperty("wins", s.wins);
        return s;
    }
};

TEST_F(BoardBotTest, BotWinsMostOfTheFirstSixtyLevels) {
    std::vector<int> levels;
    for (int level = 1; level <= 60; ++level) levels.push_back(level);
    const BotSummary s = playAll(levels);
    EXPECT_EQ(s.stuck, 0);
    EXPECT_GE(s.wins, kMinimumWinsOfSixty);
}

// Every 300th level (each carries specials of its format's part of the curve, 3 to 12 of
// them) and the first level of each mode with data of its own: mirror bosses, the villain,
// the walking path. Thirteen levels keep the test near 15 s in a Debug build.
std::vector<int> specialSample() {
    std::vector<int> levels;
    for (int level = 300; level <= 3000; level += 300) levels.push_back(level);
    levels.insert(levels.end(), {1001, 2101, 2126});
    return levels;
}

// The greedy bot knows colors only: it never aims at a special on purpose, cannot tell a
// boss or the villain from a bubble and does not lead the panda; the specials' own handlers
// (blasts, bees, counters, drops under the villain, the panda's walk) do the rest. With them
// it wins all 13; the bound leaves one level for the bot's luck with the shooter colors,
// and a special that stalls the board (a shooter left without a bubble) fails as stuck.
constexpr int kMinimumSpecialWins = 12;

TEST_F(BoardBotTest, BotWinsMostOfASampleOfLevelsWithSpecials) {
    const BotSummary s = playAll(specialSample());
    EXPECT_EQ(s.stuck, 0);
    EXPECT_GE(s.wins, kMinimumSpecialWins);
}

// The first mirror-boss levels (one boss each): the racoon sits on the first core when play
// starts, and the bot, which cannot aim at a boss, still wins them by clearing around it.
TEST_F(BoardBotTest, BotWinsTheFirstMirrorBossLevelsWithTheRacoonOnTheBoard) {
    const BotSummary s = playAll({1001, 1051, 1101}, [](int level, game::LayerBoardPlay& layer) {
        EXPECT_FALSE(layer.targetBubbles.empty()) << "level " << level;
        ASSERT_NE(layer.racoonSkeleton.get(), nullptr) << "level " << level;
        EXPECT_EQ(layer.racoonSkeleton->getParent(), layer.targetBubbles.front().get()) << "level " << level;
    });
    EXPECT_EQ(s.stuck, 0);
    EXPECT_EQ(s.wins, 3);
}

}  // namespace
}  // namespace boardtest
