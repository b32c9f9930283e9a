#pragma once
// The area painter (type 17) paints every bubble within two rings of its cell in one random
// board color; the bubblifier (type 56) turns every bubble there into a plain color bubble.
// The area is fixed when the call runs; the changes land 0.5 s (painter) or 1/3 s
// (bubblifier) later, each on the bubble that was in its cell at the call.
#include <vector>

#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;
class LayerBoardPlay;

class AreaRecolor {
public:
    static constexpr float kPaintDelay = 0.5f;
    static constexpr float kResetDelay = 1.0f / 3.0f;

    explicit AreaRecolor(LayerBoardPlay& layer) : layer_(layer) {}

    // The cells within two rings, each once, ordered by column then row (the centre included).
    std::vector<GridIndex> area(GridIndex centre) const;
    // The bubbles of the area that take part: on the board, not empty, no removal pending,
    // not a boss, a boss-path skull or a type-53.
    std::vector<Bubble*> takingPart(GridIndex centre) const;

    void paintAround(GridIndex centre);
    void resetAround(GridIndex centre);

    // Puts a plain color bubble in place of `old`, while `old` is still in its cell.
    void replaceWithColor(Bubble* old, BubbleColors color, const char* effect, int frames);

private:
    LayerBoardPlay& layer_;
};

}  // namespace game
