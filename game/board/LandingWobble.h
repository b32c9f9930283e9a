#pragma once
// The wobble of one bubble around a landing: four eased moves one after the other, then the
// bubble redrawn (which puts back the draw order the wobble raised). It plays frame by frame
// as the sequence of those four moves and a callback does, with the moves kept inside the one
// action: a landing wobbles some thirty bubbles, and each would otherwise make six actions.
#include <array>

#include "engine/actions/ActionEase.h"
#include "engine/core/Math.h"
#include "game/board/ChainedSteps.h"

namespace game {

class Bubble;

class LandingWobble final : public ChainedSteps {
public:
    static constexpr size_t kMoves = 4;
    struct Move {
        engine::EaseKind ease;
        double duration;
        engine::Vec2 delta;
    };
    static LandingWobble* create(Bubble* bubble, const std::array<Move, kMoves>& moves) {
        return engine::createRef<LandingWobble>(bubble, moves);
    }
    bool init(Bubble* bubble, const std::array<Move, kMoves>& moves);
    LandingWobble* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    // Steps as a sequence does: a move that ends hands what is left of the frame to the next,
    // and the redraw follows the last move in the frame it ends.
    void step(double dt) override;

private:
    Bubble* bubble_ = nullptr;
    std::array<engine::EasedMoveBy, kMoves> moves_;
    std::array<Move, kMoves> made_{};  // what the moves were made from, for clone
    size_t index_ = 0;                 // the running move; kMoves: the redraw is next
};

}  // namespace game
