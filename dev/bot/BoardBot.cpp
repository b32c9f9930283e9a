/*
 * Plays a level shot by shot: it waits until the board is ready, weighs the cells the aim trace
 * can reach, then sends the chosen aim as a tap. playLevel drives that loop, while bestFor scores
 * each landing by a removal worked out in side arrays rather than by changing bubbles. The layer's
 * aim fields are shared working state, so they are read right after each trace, before the next
 * angle is traced. Engine time advances here only in the waits and after a swap tap.
 */
#include "dev/bot/BoardBot.h"

#include <deque>
#include <set>
#include <vector>

#include "dev/bot/BotBoard.h"
#include "engine/core/Director.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"

namespace bot {

using game::Bubble;
using game::BubbleColors;
using game::GridIndex;
using game::LayerBoardPlay;

// Works in two flood fills: the first spreads from the target over matching bubbles, the second
// from the top row over whatever the group leaves behind. An occupied cell reached by neither
// would drop. The target counts as occupied although no bubble has landed there yet.
int BoardBot::removalIfLanded(GridIndex target, BubbleColors color, int* touching) const {
    const int rows = layer_.rows, cols = layer_.cols;
    if (touching) *touching = 0;
    if (rows <= 0 || cols <= 0 || !layer_.isValidCell(target)) return 0;
    auto index = [cols](GridIndex c) { return static_cast<size_t>(c.row) * static_cast<size_t>(cols) + static_cast<size_t>(c.col); };
    auto occupied = [&](GridIndex c) {
        const Bubble* b = layer_.bubbleAt(c);
        return c == target || (b && !b->isEmpty());
    };
    // The shot's group as the color fill would find it.
    std::vector<uint8_t> inGroup(static_cast<size_t>(rows * cols), 0);
    std::deque<GridIndex> open{target};
    inGroup[index(target)] = 1;
    int group = 1;
    while (!open.empty()) {
        const GridIndex cell = open.front();
        open.pop_front();
        for (const GridIndex& n : layer_.neighbourCells(cell)) {
            const Bubble* b = layer_.bubbleAt(n);
            // A bubble whose markDistance is not -1 stays out of the group, yet it still counts as
            // occupied in the second fill, so it can hold others up.
            if (inGroup[index(n)] || !b || b->markDistance != -1.0f || !b->matchesColor(color, false, true)) continue;
            inGroup[index(n)] = 1;
            ++group;
            open.push_back(n);
        }
    }
    // Set before the early return, so the caller can rank landings that clear nothing; the count
    // includes the shot itself, so it is 1 when no neighbour matches.
    if (touching) *touching = group;
    if (group < 3) return 0;
    // What still hangs from the top row once the group is gone.
    std::vector<uint8_t> held(static_cast<size_t>(rows * cols), 0);
    const int top = layer_.geometry.startLine;
    for (int c = 0; c < cols; ++c) {
        const GridIndex cell{c, top};
        // The first fill left the queue empty, so it is reused here. Skipping group cells makes
        // bubbles that hung only through the group count as dropped.
        if (!layer_.isValidCell(cell) || !occupied(cell) || inGroup[index(cell)]) continue;
        held[index(cell)] = 1;
        open.push_back(cell);
    }
    while (!open.empty()) {
        const GridIndex cell = open.front();
        open.pop_front();
        for (const GridIndex& n : layer_.neighbourCells(cell)) {
            if (held[index(n)] || inGroup[index(n)] || !occupied(n)) continue;
            held[index(n)] = 1;
            open.push_back(n);
        }
    }
    int dropped = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const GridIndex cell{c, r};
            if (layer_.isValidCell(cell) && occupied(cell) && !inGroup[index(cell)] && !held[index(cell)]) ++dropped;
        }
    // A group of 3 that leaves 2 bubbles without a path to the top row gives 5.
    return group + dropped;
}

std::optional<BotMove> BoardBot::bestFor(BubbleColors color) const {
    std::optional<BotMove> best;
    std::set<std::pair<int, int>> seen;
    for (float angle = -kMaxAimAngle; angle <= kMaxAimAngle; angle += kAngleStep) {
        const engine::Vec2 aim = aimAtAngle(angle);
        layer_.traceAimPath(aim);
        const GridIndex target = layer_.aimTargetCell;
        if (layer_.aimLeftBottom || layer_.aimPath.size() < 2 || !layer_.isValidCell(target)) continue;
        // The removal depends only on cell and color, so later angles reaching the same cell are
        // skipped and the first one found supplies the aim.
        if (!seen.insert({target.col, target.row}).second) continue;
        int touching = 0;
        const int removed = removalIfLanded(target, color, &touching);
        // Clearing comes first; without a clear, join the most of the color, high up.
        const int score = removed > 0 ? 1000 + removed * 100 : touching * 100 - target.row;
        // Three removed score 1300, while a group of two in row 4 scores 196, so a clear always
        // wins. On equal scores the earlier angle stays.
        if (!best || score > best->score) best = BotMove{aim, target, removed, score, false};
    }
    return best;
}

std::optional<BotMove> BoardBot::chooseMove() const {
    std::optional<BotMove> best = bestFor(layer_.currentShooterColor());
    const bool canSwap = layer_.shooterBubbles.size() == 2 && !game::LayerBoosterBall::isAnyBoosterArmed() &&
                         layer_.shotsRing && layer_.shotsRing->bubblesLeft() >= 2 && layer_.shooterBubbles[1];
    if (canSwap) {
        std::optional<BotMove> next = bestFor(layer_.shooterBubbles[1]->color());
        // The margin of 50 keeps small row differences from causing a swap: 196 against 190 does
        // not swap, but one more bubble removed, 1400 against 1300, does.
        if (next && (!best || next->score > best->score + 50)) {
            next->swapFirst = true;
            best = next;
        }
    }
    return best;
}

void BoardBot::touch(const engine::Vec2& offset) {
    tap(engine::Director::getInstance()->getEventDispatcher(), shooterPosition() + offset);
}

bool BoardBot::playMove(const BotMove& move) {
    game::ShotCycle* cycle = game::ShotCycle::of(&layer_);
    if (!cycle) return false;
    if (move.swapFirst) {
        // A tap just below the shooter swaps the two bubbles and aims nowhere.
        touch({0.0f, -20.0f});
        // Gives the swap engine time to run before the aim touch, since this aim was chosen for
        // the second bubble's color.
        engine::Director::getInstance()->step(0.3);
    }
    touch(move.aim);
    return cycle->isResolving();
}

bool BoardBot::waitForTurn(double maxSeconds) {
    engine::Director* director = engine::Director::getInstance();
    // Readiness is tested before each step, so a board that is already ready costs no engine time;
    // the check after the loop covers the last step.
    for (double t = 0; t < maxSeconds; t += kFrame) {
        if (layer_.levelFinished || layer_.outOfShots) return false;
        if (readyForShot(layer_)) return true;
        director->step(kFrame);
    }
    return readyForShot(layer_);
}

BotResult BoardBot::playLevel(int maxShots) {
    BotResult result;
    game::ShotCycle* cycle = game::ShotCycle::of(&layer_);
    engine::Director* director = engine::Director::getInstance();
    while (result.shots < maxShots) {
        const bool ready = waitForTurn();
        // Tested before outOfShots, so a level won with its last shot counts as won.
        if (layer_.levelFinished) {
            for (double t = 0; t < 10 && cycle && !cycle->completion.isCompleted(); t += kFrame) director->step(kFrame);
            result.outcome = BotOutcome::Won;
            return result;
        }
        if (layer_.outOfShots) {
            result.outcome = BotOutcome::Lost;
            return result;
        }
        if (!ready) break;
        const std::optional<BotMove> move = chooseMove();
        if (!move || !playMove(*move)) break;
        ++result.shots;
    }
    // Reached when the wait times out, no aim lands, the shot is not taken or maxShots is used up.
    result.outcome = BotOutcome::Stuck;
    return result;
}

}  // namespace bot
