#include "game/board/FallingBubbles.h"

#include <new>

#include "game/bubbles/Bubble.h"

namespace game {

bool FallingBubbles::init(size_t capacity) {
    falls_.reset(static_cast<Fall*>(::operator new(capacity * sizeof(Fall), std::nothrow)));
    capacity_ = falls_ ? capacity : 0;
    return true;
}

FallingBubbles::~FallingBubbles() {
    for (size_t i = 0; i < added_; ++i) at(i).~Fall();
}

bool FallingBubbles::add(Bubble* bubble, double duration, const engine::Vec2& end, float height) {
    if (!bubble || added_ == capacity_) return false;
    Fall& fall = *new (falls_.get() + added_) Fall;
    ++added_;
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
    for (size_t i = firstFalling_; i < added_; ++i)
        if (at(i).bubble) letGo(at(i));
    firstFalling_ = added_;
    Action::stop();
}

void FallingBubbles::step(double dt) {
    for (size_t i = firstFalling_; i < added_; ++i) {
        Fall& fall = at(i);
        if (!fall.bubble) continue;
        // A bubble taken out of the scene meanwhile took its own actions along.
        if (fall.bubble->isRunning()) {
            fall.jump.step(dt);
            if (!fall.jump.isDone()) continue;
        }
        letGo(fall);
    }
    while (firstFalling_ < added_ && !at(firstFalling_).bubble) ++firstFalling_;
}

}  // namespace game
