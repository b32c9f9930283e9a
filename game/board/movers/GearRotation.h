#pragma once
// The once-per-shot turn of the bubbles that move their neighbours or themselves: gears and
// ring rotators carry the six bubbles around them one place further round, rotators and arrows
// turn, and travelling markers hop to the next color bubble in their direction (bouncing back
// when the way ahead is closed).
//
// A ring turns only as a whole: when one of its six places lies off the board or holds a gear
// (a ring rotator, for a ring rotator), no bubble of it moves, so no cell ever ends with two
// bubbles or none. Rings that share cells turn one after another in scan order, each from the
// board as the earlier ones left it: a bubble an earlier ring put into a shared cell is carried
// on from there, as if the gears were turned by hand one at a time. The moves are stored at
// once; each carried bubble then slides once, straight to where it ended, in 0.33 s, since two
// slides on one bubble would add up to a place it is not stored in.
#include <array>
#include <vector>

#include "engine/core/Ref.h"

#include "game/board/GridIndex.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class GearRotation {
public:
    static constexpr float kMoveTime = 0.33f;
    static constexpr float kMarkerHop = 0.3f;

    explicit GearRotation(LayerBoardPlay& layer) : layer_(layer) {}

    // Place i of the ring around a cell: 0 upper-left, 1 left, 2 lower-left, 3 lower-right,
    // 4 right, 5 upper-right.
    static std::array<GridIndex, 6> ring(GridIndex cell);
    // Where a travelling marker of direction d looks first and, when that is closed, behind it
    // (with the direction it then carries).
    struct MarkerWay {
        int ahead;
        int behind;
        int bounced;
    };
    static MarkerWay markerWay(int direction);

    // True when at least one gear or ring rotator turned.
    bool rotate();
    // Turns the ring around `centre` by `step` places in the stored board and adds the bubbles
    // it moved to `carried`; false when it may not turn.
    bool turnRing(GridIndex centre, int step, int blockingType, std::vector<engine::RefPtr<Bubble>>& carried);
    // The color bubble the marker of `cell` hops to, and the direction it then carries.
    Bubble* markerTarget(GridIndex cell, int direction, int* carried) const;

private:
    // Turns a gear or ring rotator itself, then its ring by its own step.
    template <class Spinner>
    void spin(Spinner* spinner, GridIndex cell, int blockingType, std::vector<engine::RefPtr<Bubble>>& carried);
    // Slides every carried bubble, and the walker when its cell changed, to its stored cell.
    void showMoves(const std::vector<engine::RefPtr<Bubble>>& carried, GridIndex walkerFrom);
    void hopMarker(Bubble* b, GridIndex cell);

    LayerBoardPlay& layer_;
};

}  // namespace game
