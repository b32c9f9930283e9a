#include "dev/bot/AimChoice.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <tuple>
#include <utility>

#include "dev/bot/BotBoard.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/bubbles/Bubble.h"

namespace bot {

using game::GridIndex;
using game::LayerBoardPlay;

namespace {

// How the shot on the shooter takes bubbles, which decides what a landing is worth.
enum class ShotKind { Color, Touch, Line, Straight };

ShotKind shotKind(const LayerBoardPlay& layer) {
    using game::LayerBoosterBall;
    if (LayerBoosterBall::isBlueBall()) return ShotKind::Line;
    if (LayerBoosterBall::isBirdBall()) return ShotKind::Straight;
    if (LayerBoosterBall::isAnyBoosterArmed()) return ShotKind::Touch;
    return layer.currentShooterColor() == game::BubbleColors::None ? ShotKind::Touch : ShotKind::Color;
}

bool occupied(const LayerBoardPlay& layer, GridIndex cell) {
    if (!layer.isValidCell(cell)) return false;
    const game::Bubble* bubble = layer.bubbleAt(cell);
    return bubble && !bubble->isEmpty();
}

// Bubbles of the shot's color that a shot landing in `target` would join, itself included.
int groupAt(const LayerBoardPlay& layer, GridIndex target, game::BubbleColors color) {
    std::set<std::pair<int, int>> seen{{target.col, target.row}};
    std::deque<GridIndex> open{target};
    while (!open.empty()) {
        const GridIndex cell = open.front();
        open.pop_front();
        for (const GridIndex& next : layer.neighbourCells(cell)) {
            const game::Bubble* bubble = layer.bubbleAt(next);
            if (!bubble || bubble->isEmpty() || !bubble->matchesColor(color, false, true)) continue;
            if (seen.insert({next.col, next.row}).second) open.push_back(next);
        }
    }
    return static_cast<int>(seen.size());
}

// Bubbles a ball ending in `target` meets: the one it hit (when it stops on a bubble) and those around.
int touchedAt(const LayerBoardPlay& layer, GridIndex target) {
    int count = occupied(layer, target) ? 1 : 0;
    for (const GridIndex& next : layer.neighbourCells(target))
        if (occupied(layer, next)) ++count;
    return count;
}

// Bubbles under the straight line from the shooter along `aim`, up to the top of the screen.
int bubblesOnLine(const LayerBoardPlay& layer, const engine::Vec2& from, const engine::Vec2& aim) {
    const float width = layer.visibleSize.width > 0 ? layer.visibleSize.width : 720.0f;
    const float step = std::max(layer.bubbleDiameter / 4.0f, 4.0f);
    const engine::Vec2 unit = aim.normalized();
    std::set<std::pair<int, int>> crossed;
    for (engine::Vec2 p = from; p.y <= layer.geometry.screenHeight && p.x >= 0 && p.x <= width; p += unit * step) {
        const GridIndex cell = layer.cellAt(p);
        if (occupied(layer, cell)) crossed.insert({cell.col, cell.row});
    }
    return static_cast<int>(crossed.size());
}

// What an aim is worth, compared field by field: a board aim over a bottom exit, then what it
// takes, then the higher cell.
struct AimWorth {
    int onBoard = 0;
    int taken = 0;
    int height = 0;
    bool operator>(const AimWorth& o) const {
        return std::tie(onBoard, taken, height) > std::tie(o.onBoard, o.taken, o.height);
    }
};

// The worth of the aim just traced; none when it cannot be fired.
std::optional<AimWorth> worthOfTrace(const LayerBoardPlay& layer, ShotKind kind, const engine::Vec2& aim) {
    if (layer.aimPath.size() < 2) return std::nullopt;
    if (kind == ShotKind::Line) return AimWorth{1, bubblesOnLine(layer, layer.aimPath.front(), aim), 0};
    const GridIndex target = layer.aimTargetCell;
    if (layer.aimLeftBottom) return AimWorth{0, 0, 0};
    if (!layer.isValidCell(target)) return std::nullopt;
    int taken = 0;
    if (kind == ShotKind::Color) {
        const int group = groupAt(layer, target, layer.currentShooterColor());
        taken = group >= 3 ? 10000 + group : group;
    } else {
        taken = touchedAt(layer, target);
    }
    return AimWorth{1, taken, -target.row};
}

}  // namespace

std::optional<engine::Vec2> AimChoice::choose(LayerBoardPlay& layer) {
    const ShotKind kind = shotKind(layer);
    // The bird ball's touch is turned straight up by the board, so only that aim is traced.
    const float from = kind == ShotKind::Straight ? 0.0f : -kMaxAimAngle;
    const float to = kind == ShotKind::Straight ? 0.0f : kMaxAimAngle;
    std::optional<engine::Vec2> best;
    AimWorth bestWorth;
    for (float angle = from; angle <= to; angle += kAngleStep) {
        const engine::Vec2 aim = aimAtAngle(angle);
        layer.traceAimPath(aim);
        const std::optional<AimWorth> worth = worthOfTrace(layer, kind, aim);
        if (worth && (!best || *worth > bestWorth)) {
            best = aim;
            bestWorth = *worth;
        }
    }
    return best;
}

}  // namespace bot
