#include "bench/BotSession.h"

#include <cstdlib>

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
