#pragma once
// The tests' player of one level, headless, stepping the engine itself. It looks at the board through the layer's own aim trace,
// picks the aim whose landing removes most bubbles (the matched group plus what then drops;
// with no group in reach, the landing that touches most of its color), and plays it through
// the layer's touch input: a touch begins and ends at that point of the screen, dispatched by
// the engine's event dispatcher. Time moves only by Director::step.
//
// The bot sees what a player sees (the board and the two shooter colors) and may swap them
// with a tap on the shooter, as a player may.
#include <optional>

#include "engine/core/Math.h"
#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {
class LayerBoardPlay;
}

namespace bot {

struct BotMove {
    engine::Vec2 aim;           // offset from the shooter
    game::GridIndex target;     // where the trace lands
    int removed = 0;            // the group plus the bubbles that would drop
    int score = 0;              // what the choice weighed
    bool swapFirst = false;     // the next color does better: swap before the shot
};

enum class BotOutcome { Won, Lost, Stuck };

struct BotResult {
    BotOutcome outcome = BotOutcome::Stuck;
    int shots = 0;
};

class BoardBot {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kAngleStep = 0.5f;

    explicit BoardBot(game::LayerBoardPlay& layer) : layer_(layer) {}

    // The best move for the shooter's colors, or none when no aim lands anywhere.
    std::optional<BotMove> chooseMove() const;
    // What landing `color` in `target` would remove (0 when the group stays below three).
    int removalIfLanded(game::GridIndex target, game::BubbleColors color, int* touching = nullptr) const;
    // Dispatches the touches of one move; true when the layer took the shot.
    bool playMove(const BotMove& move);
    // Steps until the board takes input again, the level ends or `maxSeconds` pass; true
    // when the board is ready for the next shot.
    bool waitForTurn(double maxSeconds = 30.0);
    // Plays until the level is won, lost (out of shots) or nothing more can be done.
    BotResult playLevel(int maxShots = 400);

private:
    std::optional<BotMove> bestFor(game::BubbleColors color) const;
    void touch(const engine::Vec2& offset);

    game::LayerBoardPlay& layer_;
};

}  // namespace bot
