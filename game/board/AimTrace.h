#pragma once
// The aim: the angle and validity of a touch offset, the path a shot takes (bouncing off the
// side walls, the top wall of the rotating board and mirror bubbles, following arrow cells,
// passing leaf bubbles), the cell it lands in, and the rays that find every cell a shot can
// reach. Pure functions over the board geometry and a read-only view of the cells, so that
// the gameplay layer and the tests share them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GridIndex.h"

namespace game {

// What the trace needs to know of the bubble in one cell.
struct AimCellInfo {
    bool exists = false;       // a bubble object is stored in the cell
    int kind = 0;              // its bubble kind
    bool empty = false;        // an empty cell (kind 0)
    bool landing = false;      // a shot may come to rest here
    bool rayPasses = false;    // the reachable rays go through (empty, dimmed, kind 41)
    bool shielded = false;     // behind a rotator's shield (read for landing cells only)
    bool blocksPassing = false;  // ice, bee cells or an alien monster: a leaf here stops the shot
    int arrowDirection = -1;   // arrow of an empty cell: -1, 0, 180, 240 or 300
    float mirrorRotation = 0;  // kind 24: rotation of its mirror
    int deflectorCode = 0;     // kind 24: its level code (23, 34, 41, 42)
};

class AimBoard {
public:
    virtual ~AimBoard() = default;
    // Asked only for cells inside the stored arrays.
    virtual AimCellInfo cellInfo(GridIndex cell) const = 0;
};

// The booster ball armed for the shot, as far as the trace cares.
enum class AimBall { None, Blue, Rainbow, Water, Bird, Fire, Magic, Green };

struct AimSettings {
    engine::Vec2 shooter;
    float width = 720.0f;
    bool tallScreen = false;
    AimBall ball = AimBall::None;
    bool deflectorsOnBoard = false;  // kind 24 present
    bool rotatorsOnBoard = false;    // kind 38 present
    bool arrowCellsOnBoard = false;  // kind 42 present
};

struct AimResult {
    std::vector<engine::Vec2> path;        // shooter, bounce points, end point
    std::vector<engine::Vec2> pathToLeaf;  // the same, cut at the first leaf passed
    engine::Vec2 endPoint{-1000.0f, -100.0f};
    GridIndex target;                      // where the shot lands; none while invalid
    GridIndex leafStop;                    // the first leaf passed
    bool leftBottom = false;               // the path leaves the board at the bottom
    bool clearMarks = false;               // the bottom exit wipes the preview marks

    // The state of an invalid aim.
    void reset();
};

class AimTracer {
public:
    static constexpr int kMaxSteps = 1200;
    static constexpr float kWallInset = 15.0f;
    static constexpr float kBottomExit = -60.0f;
    static constexpr float kMaxAimAngle = 65.0f;
    static constexpr float kRotatingTopWall = 1265.0f;
    static constexpr float kRotatingTopWallTall = 1425.0f;
    // The reachable rays stop at this height on the rotating board.
    static constexpr float kRotatingRayCeiling = 5500.0f;
    static constexpr int kMaxArrowMoves = 200;

    // Degrees from straight up, clockwise positive, of a touch offset from the shooter.
    static float aimAngle(const engine::Vec2& offset);
    // Above the shooter and less than 65 degrees from vertical.
    static bool isValidAim(const engine::Vec2& offset);

    // Traces a valid aim vector (y > 0) into `out`.
    static void trace(const BoardGeometry& geometry, const AimBoard& board, const AimSettings& settings,
                      const engine::Vec2& aim, AimResult& out);

    // Casts the reachable rays (-65 to 65 degrees in steps of 0.2) and sets reached[row * cols
    // + col] to 1 for every cell a ray meets; `reached` is resized to rows * cols and cleared.
    static void markReachable(const BoardGeometry& geometry, const AimBoard& board, const engine::Vec2& shooter,
                              float width, std::vector<uint8_t>& reached);
};

}  // namespace game
