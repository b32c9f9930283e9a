#include "bench/BotSession.h"

#include <cstdlib>

#include "engine/services/SettingsStore.h"
#include "game/board/LayerBoardPlay.h"

namespace bench {

BotSession::BotSession(int level) : level_(level) { restart(); }

std::optional<bot::BotMove> BotSession::shootIfReady() {
    if (!layer_) return std::nullopt;
    bot::BoardBot bot(*layer_);
    if (layer_->levelFinished || layer_->outOfShots) {
        restart();
        return std::nullopt;
    }
    if (!bot.waitForTurn(0.0)) return std::nullopt;
    std::optional<bot::BotMove> move = bot.chooseMove();
    // The play scene keeps the random queue filled between shots; a bare scene never does, and
    // every draw of the shot would seed the C generator, which the game's frames do not.
    fillRandomQueue();
    if (!move || !bot.playMove(*move)) {
        restart();
        return std::nullopt;
    }
    return move;
}

void BotSession::waitForTurn() {
    if (layer_) bot::BoardBot(*layer_).waitForTurn();
}

void BotSession::restart() {
    // A won level's payment clears its stored attempt count; the session starts the level again
    // before the payment, and without this every game would count as one more failed attempt:
    // random bubbles that take their neighbours' color and a shooter that gives the board's
    // best color more and more often (a different, heavier game each time, the best color
    // certain from the 28th game on level 1500).
    if (layer_ && layer_->levelFinished) {
        engine::SettingsStore::instance().setInt(game::LayerBoardPlay::kPlayTimesKey, 0);
    }
    world_.closeLevel(layer_);
    // Every game of a session starts from the same numbers, so it plays the same shots: a long
    // session's late frames are the same frames as its early ones, and only what the game
    // keeps from game to game can make them slower.
    std::srand(kSeed);
    game::LayerBoardPlay::rands.clear();
    fillRandomQueue();
    layer_ = world_.openLevel(level_);
    GameWorld::buildDrawList(true);
    ++restarts_;
}

}  // namespace bench
