#include "game/board/FallingBubbles.h"

#include "game/bubbles/Bubble.h"

namespace game {

bool FallingBubbles::init(size_t expected) {
    falls_.reserve(expected);
    return true;
}

bool FallingBubbles::add(Bubble* bubble, double duration, const engine::Vec2& end, float height) {
    if (!bubble) return false;
    std::unique_ptr<Fall> made(new (std::nothrow) Fall);
    if (!made) return false;
    Fall& fall = *falls_.emplace_back(std::move(made));
    fall.bubble = bubble;
    fall.jump.init(duration, end, height, 1);
    fall.jump.startWithTarget(bubble);
    ++falling_;
    return true;
}

void FallingBubbles::letGo(Fall& fall) {
    fall.jump.stop();
    // Held to the frame's end, as the action manager holds the targets of what ends.
    fall.bubble->retain();
    fall.bubble->autorelease();
    fall.bubble.reset();
    --falling_;
}

void FallingBubbles::stop() {
    for (size_t i = firstFalling_; i < falls_.size(); ++i)
        if (falls_[i]->bubble) letGo(*falls_[i]);
    firstFalling_ = falls_.size();
    Action::stop();
}

void FallingBubbles::step(double dt) {
    for (size_t i = firstFalling_; i < falls_.size(); ++i) {
        Fall& fall = *falls_[i];
        if (!fall.bubble) continue;
        // A bubble taken out of the scene meanwhile took its own actions along.
        if (fall.bubble->isRunning()) {
            fall.jump.step(dt);
            if (!fall.jump.isDone()) continue;
        }
        letGo(fall);
    }
    while (firstFalling_ < falls_.size() && !falls_[firstFalling_]->bubble) ++firstFalling_;
}

}  // namespace game
