// Play reads a file the first time something on the board needs it; from then on the frames
// of play (aiming, flights, landings, removals, falls and the gauge they charge) read none:
// every description a frame asks for was parsed once and is shared. The second time a level is
// played, nothing is read after its first shot.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "dev/bot/BoardBot.h"
#include "engine/services/FileUtils.h"
#include "tests/game/board/BoardTestFixture.h"

namespace boardtest {
namespace {

class PlayFileReadsTest : public BoardTest {
protected:
    static constexpr int kShots = 12;

    // Files read after the level's first shot, over the next kShots shots and a second idle.
    // Both plays of a level draw the same numbers, so they show the same effects.
    uint64_t readsAfterFirstShot(int level) {
        std::srand(7);
        game::LayerBoardPlay::rands.clear();
        game::LayerBoardPlay::bottomBubblePoses.clear();
        game::LayerBoardPlay* layer = openLevel(level);
        if (!layer) {
            ADD_FAILURE() << "level " << level << " does not open";
            return 0;
        }
        step(2.0);
        bot::BoardBot bot(*layer);
        auto play = [&bot] {
            std::optional<bot::BotMove> move = bot.chooseMove();
            return move && bot.playMove(*move) && bot.waitForTurn();
        };
        EXPECT_TRUE(play());
        const uint64_t before = engine::FileUtils::instance().readCount();
        int played = 0;
        while (played < kShots && !layer->levelFinished && !layer->outOfShots && play()) ++played;
        step(1.0);
        EXPECT_GE(played, 6) << "level " << level;
        const uint64_t reads = engine::FileUtils::instance().readCount() - before;
        layer->removeFromParent();
        step(1.0 / 60.0);
        return reads;
    }
};

TEST_F(PlayFileReadsTest, FramesOfALevelPlayedAgainReadNoFile) {
    // Shipped busy levels of both formats: removals, falls and specials every few shots.
    for (int level : {1500, 2400}) {
        SCOPED_TRACE(level);
        // What is stored between plays (the gauge's charge, the level's records) can move a
        // rare effect into the second play: two plays first.
        readsAfterFirstShot(level);
        readsAfterFirstShot(level);
        EXPECT_EQ(readsAfterFirstShot(level), 0u);
    }
}

}  // namespace
}  // namespace boardtest
