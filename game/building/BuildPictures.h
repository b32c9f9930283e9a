#pragma once
// The pictures of room building: each item's picture in each of its three styles, the area
// backgrounds, and the skeletons that stand each item in its room.
#include <string>

namespace game {

class BuildPictures {
public:
    // The item's picture under "cent/operator/"; empty for an area, item or style out of range.
    static std::string itemPictureName(int area, int item, int style);
    // The room seen from the front; area 1's for any area but 0.
    static std::string backgroundName(int area);
    // The skeleton of an item, which stands it in its place in the room (a room of 720 x 1280
    // whose centre is the skeleton's origin) and plays its looks: "ani_<look>_stop" at rest,
    // "ani_<look>" once as the look is confirmed, "select_light_<look>" while it is chosen
    // (looks 1..3); empty for an item out of range.
    static std::string itemSkeletonName(int area, int item);
    // The sparkles over an item as a look is chosen, one animation per look.
    static std::string sparkleSkeletonName(int area, int item);
    // The dust a large piece raises as it takes its look, one animation per look; empty for the
    // pieces that raise none.
    static std::string smokeSkeletonName(int area, int item);
    static constexpr const char* kAreaCompleteSkeleton = "sus_young/sus_teacher/Area_complete.skel";
    static constexpr const char* kAreaCompleteAnimation = "Area_complete";
};

}  // namespace game
