/*
 * Turns a popped egg into its reward: a coin flight, or a booster ball that grows at the egg,
 * waits, flies to the shooter and arms itself. openEgg draws the chance, maps the ball's type to a
 * slot and starts the flight, whose end calls armEarnedBall. The slot is claimed before the flight
 * and armed after it, with the static booster index linking the two moments.
 */
#include "game/board/InLevelBoosters.h"

#include "engine/actions/Actions.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"

namespace game {

int InLevelBoosters::slotForBubbleType(int type) {
    switch (type) {
        case BubbleKind::kFireBall: return LayerBoosterBall::kFire;
        case BubbleKind::kRainbowBall: return LayerBoosterBall::kRainbow;
        case BubbleKind::kWaterBall: return LayerBoosterBall::kWater;
        case BubbleKind::kGreenBall: return LayerBoosterBall::kGreen;
        case BubbleKind::kRandomProp: return LayerBoosterBall::kBlue;
        default: return -1;
    }
}

void InLevelBoosters::armEarnedBall(LayerBoardPlay& layer, int slot) {
    layer.useBooster(slot);
    // Arming starts as earned; said again here so that nothing before it can make it paid.
    LayerBoosterBall::armedIsBought = false;
}

void InLevelBoosters::openEgg(LayerBoardPlay& layer, const engine::Vec2& point) {
    const int r = LayerBoardPlay::nextRandom();
    // In C++ the remainder of a negative number is negative, so 100 is added before the second
    // remainder: -7 stays -7, then becomes 93. The roll is thus 0 to 99, and 0 to 24 can give a
    // ball.
    const int roll = ((r % 100) + 100) % 100;
    ShotCycle* cycle = ShotCycle::of(&layer);
    if (roll > 24 || LayerBoosterBall::isAnyBoosterArmed()) {
        if (cycle) cycle->completion.flyCoinsFrom(point);
        return;
    }
    Bubble* ball = Bubble::createRandomPropBubble();
    if (!ball) return;
    const int slot = slotForBubbleType(ball->type);
    // Claimed at once, so that a second egg of the same pass gives a coin.
    if (slot >= 0) LayerBoosterBall::boosterIndex = slot;
    engine::Node* parent = layer.boardNode ? layer.boardNode : static_cast<engine::Node*>(&layer);
    const engine::Vec2 shooterWorld = LayerBoardPlay::bottomBubblePoses.empty()
                                          ? LayerBoardPlay::kDefaultShooterPosition
                                          : LayerBoardPlay::bottomBubblePoses[0];
    const engine::Vec2 shooter = parent->convertToNodeSpace(shooterWorld);
    ball->setPosition(point);
    ball->setScale(0);
    parent->addChild(ball, 100);
    LayerBoardPlay* board = &layer;
    ball->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kGrowSeconds, layer.bubbleScale), engine::DelayTime::create(kWaitSeconds),
        engine::MoveTo::create(kFlightSeconds, shooter), engine::CallFunc::create([board, slot] {
            // By now 0.86 s have passed (0.33 + 0.2 + 0.33), so the level may have finished during
            // the flight; the ball then leaves without arming anything.
            if (slot >= 0 && !board->levelFinished) armEarnedBall(*board, slot);
        }),
        engine::RemoveSelf::create()));
}

}  // namespace game
