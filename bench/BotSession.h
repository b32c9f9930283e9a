#pragma once
// A shipped level on the play screen with the test bot playing it, the draw list built each
// frame as a windowed backend has it; the level starts again when it ends or the bot finds no
// shot, a won level as a first attempt again (its attempt count cleared as the win's payment
// clears it). The board's random queue is filled before each shot, as the play scene keeps it.
#include <optional>

#include "bench/BenchWorld.h"
#include "dev/bot/BoardBot.h"

namespace game {
class LayerBoardPlay;
}

namespace bench {

class BotSession {
public:
    // The C generator's seed at the start of every game.
    static constexpr unsigned kSeed = 20270101;

    explicit BotSession(int level);

    game::LayerBoardPlay* layer() const { return layer_; }
    // The next shot when the board takes one now (a touch dispatched, not a frame stepped);
    // none while a shot resolves.
    std::optional<bot::BotMove> shootIfReady();
    // Frames until the board takes the next shot (or the level ends).
    void waitForTurn();
    // Times the level was opened again.
    long restarts() const { return restarts_; }

private:
    void restart();

    GameWorld world_;
    int level_;
    game::LayerBoardPlay* layer_ = nullptr;
    long restarts_ = -1;  // the first opening is not a restart
};

}  // namespace bench
