// The bot plays the generated levels headless, through the layer's own touch input, to show
// that they can be played and won.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/board/ShotCycle.h"
#include "game/play/NodeBubbleBottomRing.h"
#include "tests/game/board/BoardTestFixture.h"
#include "tests/support/BoardBot.h"

namespace boardtest {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 60;
// The greedy bot (biggest removal now, no planning) wins every one of these levels with about
// a third of the shots given; the bound leaves room for harder kinds the generator may place
// later while still failing when levels stop being winnable.
constexpr int kMinimumWins = 54;

TEST_F(BoardTest, BotWinsMostOfTheFirstSixtyLevels) {
    int wins = 0, lost = 0, stuck = 0, used = 0, given = 0;
    std::string lostLevels;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        game::LayerBoardPlay* layer = openLevel(level);
        ASSERT_NE(layer, nullptr) << level;
        step(2.0);
        test_support::BoardBot bot(*layer);
        given += layer->shotsRing ? layer->shotsRing->bubblesLeft() : 0;
        const test_support::BotResult result = bot.playLevel();
        used += result.shots;
        switch (result.outcome) {
            case test_support::BotOutcome::Won: ++wins; break;
            case test_support::BotOutcome::Lost: ++lost; lostLevels += " " + std::to_string(level); break;
            case test_support::BotOutcome::Stuck: ++stuck; lostLevels += " " + std::to_string(level) + "(stuck)"; break;
        }
        layer->removeFromParent();
        step(1.0 / 60.0);
    }
    std::printf("bot: %d of %d levels won, %d lost, %d stuck, %d of %d shots used; not won:%s\n", wins,
                kLastLevel - kFirstLevel + 1, lost, stuck, used, given, lostLevels.c_str());
    RecordProperty("wins", wins);
    EXPECT_EQ(stuck, 0);
    EXPECT_GE(wins, kMinimumWins);
}

}  // namespace
}  // namespace boardtest
