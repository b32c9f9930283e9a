#pragma once
// The pictures of room building: each item's picture in each of its three styles, the area
// backgrounds and where each item stands in its room.
#include <string>

#include "engine/core/Math.h"

namespace game {

class BuildPictures {
public:
    // The item's picture under "cent/operator/"; empty for an area, item or style out of range.
    static std::string itemPictureName(int area, int item, int style);
    // The room seen from the front; area 1's for any area but 0.
    static std::string backgroundName(int area);
    // The item's place in the 720 x 1280 room (the room's centre for one out of range).
    static engine::Vec2 itemPosition(int area, int item);
    // How large the item stands there, its picture scaled to this width.
    static float itemWidth(int area, int item);
};

}  // namespace game
