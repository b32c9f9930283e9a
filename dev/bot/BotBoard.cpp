#include "dev/bot/BotBoard.h"

#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/ui/Widget.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"

namespace bot {

using game::LayerBoardPlay;

engine::Vec2 shooterPosition() {
    return LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                      : LayerBoardPlay::bottomBubblePoses[0];
}

engine::Vec2 aimAtAngle(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return engine::Vec2(std::sin(radians) * kAimLength, std::cos(radians) * kAimLength);
}

engine::Vec2 centreOf(const engine::Widget& widget) {
    const engine::Size size = widget.getContentSize();
    return widget.convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

void tap(engine::EventDispatcher& dispatcher, const engine::Vec2& point) {
    dispatcher.dispatchTouchBegan(0, point);
    dispatcher.dispatchTouchMoved(0, point);
    dispatcher.dispatchTouchEnded(0, point);
}

bool readyForShot(LayerBoardPlay& layer) {
    if (layer.levelFinished || layer.outOfShots || layer.inputBlocked) return false;
    const game::ShotCycle* cycle = game::ShotCycle::of(&layer);
    if (!cycle || cycle->isResolving()) return false;
    // The level start holds the shooter behind the blocker until its boosters are done.
    if (layer.touchBlocker && layer.touchBlocker->isEnabled()) return false;
    // An armed ball is shot in place of the queue, which may stand empty meanwhile; it is
    // ready once it shows on the shooter (a ball the board hands out flies there first), until
    // it is shot (it then stays armed a moment longer while it leaves).
    if (game::LayerBoosterBall::isAnyBoosterArmed())
        return !game::LayerBoosterBall::armedIsSpent && (!layer.boosterBall || layer.boosterBall->isVisible());
    const game::Bubble* current = layer.shooterBubbles.empty() ? nullptr : layer.shooterBubbles.front().get();
    return current && !current->isEmpty();
}

}  // namespace bot
