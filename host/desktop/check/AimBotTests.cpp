// The runner's bot on small fixture boards: it fires whatever the shooter holds (a colored
// bubble, a bubble without a color, an armed ball of any kind) and aims it where it takes
// bubbles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dev/bot/AimBot.h"
#include "dev/bot/AimChoice.h"
#include "engine/core/Director.h"
#include "game/board/LayerBoosterBall.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace {

using game::BubbleColors;
using game::GridIndex;
using game::LayerBoosterBall;

// A green clump low on the left of an otherwise empty board, out of the shooter's color.
const std::vector<std::string> kClumpLowLeft = {"........", ".......", "........", ".......", "GGG.....", "GG....."};

class AimBotTest : public boardtest::ShotCycleTest {
protected:
    void TearDown() override {
        LayerBoosterBall::disarm();
        ShotCycleTest::TearDown();
    }

    void setShooterColor(BubbleColors color) {
        auto* current = dynamic_cast<game::ColorBubble*>(layer_->shooterBubbles.front().get());
        ASSERT_NE(current, nullptr);
        current->setColor(color);
        current->refreshView();
    }

    // Bubbles a shot ending in `cell` meets: the cell's own and its neighbours.
    int bubblesMet(GridIndex cell) const {
        const auto occupied = [this](GridIndex c) {
            const game::Bubble* b = layer_->bubbleAt(c);
            return b && !b->isEmpty();
        };
        int n = occupied(cell) ? 1 : 0;
        for (const GridIndex& next : layer_->neighbourCells(cell)) n += occupied(next) ? 1 : 0;
        return n;
    }

    // Runs the bot frame by frame until the board takes a shot; true when it did.
    bool botShoots(bot::AimBot& bot, double seconds = 3.0) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            bot.beforeFrame(director()->getEventDispatcher());
            if (cycle_->isResolving()) return true;
            step(1.0 / 60.0);
            bot.afterFrame();
        }
        return false;
    }
};

TEST_F(AimBotTest, ArmedBallsAimAtTheBubblesWhateverTheShooterColor) {
    struct Case {
        int slot;
        const char* ball;
    } cases[] = {{LayerBoosterBall::kRainbow, "rainbow"}, {LayerBoosterBall::kWater, "water"},
                 {LayerBoosterBall::kFire, "fire"},       {LayerBoosterBall::kMagic, "magic"},
                 {LayerBoosterBall::kGreen, "green"}};
    ASSERT_TRUE(openBoard(kClumpLowLeft));
    setShooterColor(BubbleColors::Red);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball);
        layer_->useBooster(c.slot);
        const std::optional<engine::Vec2> aim = bot::AimChoice::choose(*layer_);
        ASSERT_TRUE(aim.has_value());
        layer_->traceAimPath(*aim);
        EXPECT_FALSE(layer_->aimLeftBottom);
        ASSERT_TRUE(layer_->isValidCell(layer_->aimTargetCell));
        EXPECT_GT(bubblesMet(layer_->aimTargetCell), 0) << "lands at " << layer_->aimTargetCell.col << ","
                                                        << layer_->aimTargetCell.row;
    }
    // The blue ball lands nowhere: its line goes through the clump, up to the left.
    layer_->useBooster(LayerBoosterBall::kBlue);
    const std::optional<engine::Vec2> line = bot::AimChoice::choose(*layer_);
    ASSERT_TRUE(line.has_value());
    EXPECT_LT(line->x, 0.0f);
    // The board turns the bird ball's touch straight up, so that is the aim.
    layer_->useBooster(LayerBoosterBall::kBird);
    const std::optional<engine::Vec2> bird = bot::AimChoice::choose(*layer_);
    ASSERT_TRUE(bird.has_value());
    EXPECT_FLOAT_EQ(bird->x, 0.0f);
}

TEST_F(AimBotTest, ShooterBubblesWithoutAGroupInReachStillGetAnAim) {
    ASSERT_TRUE(openBoard(kClumpLowLeft));
    // A color the board lacks joins nothing: the highest cell the trace reaches.
    setShooterColor(BubbleColors::Red);
    std::optional<engine::Vec2> aim = bot::AimChoice::choose(*layer_);
    ASSERT_TRUE(aim.has_value());
    layer_->traceAimPath(*aim);
    EXPECT_EQ(layer_->aimTargetCell.row, 0);
    // The house bubble has no color at all; it is put against the bubbles.
    game::HouseBubble* house = game::HouseBubble::create();
    ASSERT_NE(house, nullptr);
    layer_->insertShooterBubble(house);
    ASSERT_EQ(layer_->currentShooterType(), house->type);
    aim = bot::AimChoice::choose(*layer_);
    ASSERT_TRUE(aim.has_value());
    layer_->traceAimPath(*aim);
    ASSERT_TRUE(layer_->isValidCell(layer_->aimTargetCell));
    EXPECT_GT(bubblesMet(layer_->aimTargetCell), 0);
}

// A ball the board hands out during a shot (the paint bubble's rainbow) is claimed at once, so
// the turn end leaves the queue's fired place empty; the bot must fire the ball all the same.
TEST_F(AimBotTest, FiresAnArmedBallWhileTheQueueStandsEmpty) {
    ASSERT_TRUE(openBoard({"RRYYGGBB", "RRYYGGB"}));
    ASSERT_TRUE(shootAt({0, 2}, BubbleColors::Red));
    LayerBoosterBall::boosterIndex = LayerBoosterBall::kRainbow;
    ASSERT_TRUE(waitForTurn());
    layer_->useBooster(LayerBoosterBall::kRainbow);
    step(0.5);
    const game::Bubble* front = layer_->shooterBubbles.empty() ? nullptr : layer_->shooterBubbles.front().get();
    ASSERT_TRUE(!front || front->isEmpty()) << "the fixture no longer leaves the queue empty";

    bot::AimBot bot(1, "", nullptr);
    ASSERT_TRUE(botShoots(bot));
    EXPECT_EQ(bot.shots(), 1);
    ASSERT_TRUE(waitForTurn());
    step(1.5);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed()) << "the rainbow was shot";
}

}  // namespace
