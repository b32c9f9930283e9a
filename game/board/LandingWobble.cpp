/*
 * Plays a fixed list of eased moves one after another as a single action, then refreshes the
 * bubble's view and finishes. Each step hands the time a finished move did not use to the next
 * one, so the wobble keeps its length at any frame rate.
 */
#include "game/board/LandingWobble.h"

#include "game/bubbles/Bubble.h"

namespace game {

bool LandingWobble::init(Bubble* bubble, const std::array<Move, kMoves>& moves) {
    bubble_ = bubble;
    // The plain values are kept beside the running moves so that clone can build a fresh action
    // from them.
    made_ = moves;
    double total = 0;
    for (size_t i = 0; i < kMoves; ++i) {
        if (!moves_[i].init(moves[i].ease, moves[i].duration, moves[i].delta)) return false;
        total += moves_[i].getDuration();
    }
    index_ = 0;
    return initWithDuration(total);
}

LandingWobble* LandingWobble::clone() const { return create(bubble_, made_); }

void LandingWobble::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    restart();
    index_ = 0;
    moves_[0].startWithTarget(target);
}

void LandingWobble::stop() {
    // Past the last index no move is running; step has already stopped each finished one.
    if (!done() && index_ < kMoves) moves_[index_].stop();
    ActionInterval::stop();
}

void LandingWobble::step(double dt) {
    if (!beginStep(dt)) return;
    // Stepping or starting a move, or refreshing the view, may stop or restart this action. The
    // run number taken here lets each later check notice that and leave the new state alone.
    const unsigned run = this->run();
    double remaining = dt;
    while (index_ < kMoves) {
        engine::EasedMoveBy& move = moves_[index_];
        move.step(remaining);
        if (interrupted(run) || !move.isDone()) return;
        // A first step of 0.2 s ends a move of 0.167 s and passes about 0.033 s on; a long step
        // can cross several moves.
        remaining = move.leftover();
        move.stop();
        if (++index_ < kMoves) moves_[index_].startWithTarget(target_);
        if (interrupted(run)) return;
    }
    if (index_ == kMoves) {
        // Moves the index past kMoves before the refresh, so the refresh happens once per run.
        ++index_;
        // The running action keeps the bubble alive.
        if (bubble_) bubble_->refreshView();
        if (interrupted(run)) return;
    }
    finish(remaining);
}

}  // namespace game
