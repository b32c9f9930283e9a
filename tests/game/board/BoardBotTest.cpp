// The bot plays the generated levels headless, through the layer's own touch input, to show
// that they can be played and won.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game/board/ShotCycle.h"
#include "game/play/NodeBubbleBottomRing.h"
#include "tests/game/board/BoardTestFixture.h"
#include "tests/support/BoardBot.h"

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
    BotSummary playAll(const std::vector<int>& levels) {
        BotSummary s;
        for (int level : levels) {
            game::LayerBoardPlay* layer = openLevel(level);
            if (!layer) {
                ADD_FAILURE() << "level " << level << " does not open";
                continue;
            }
            step(2.0);
            test_support::BoardBot bot(*layer);
            s.given += layer->shotsRing ? layer->shotsRing->bubblesLeft() : 0;
            const test_support::BotResult result = bot.playLevel();
            s.used += result.shots;
            switch (result.outcome) {
                case test_support::BotOutcome::Won: ++s.wins; break;
                case test_support::BotOutcome::Lost: ++s.lost; s.notWon += " " + std::to_string(level); break;
                case test_support::BotOutcome::Stuck: ++s.stuck; s.notWon += " " + std::to_string(level) + "(stuck)"; break;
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

// The greedy bot knows colours only: it never aims at a special on purpose, cannot tell a
// boss or the villain from a bubble and does not lead the panda; the specials' own handlers
// (blasts, bees, counters, drops under the villain, the panda's walk) do the rest. With them
// it wins all 13; the bound leaves one level for the bot's luck with the shooter colours,
// and a special that stalls the board (a shooter left without a bubble) fails as stuck.
constexpr int kMinimumSpecialWins = 12;

TEST_F(BoardBotTest, BotWinsMostOfASampleOfLevelsWithSpecials) {
    const BotSummary s = playAll(specialSample());
    EXPECT_EQ(s.stuck, 0);
    EXPECT_GE(s.wins, kMinimumSpecialWins);
}

}  // namespace
}  // namespace boardtest
