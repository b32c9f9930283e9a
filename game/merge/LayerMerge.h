#pragma once
// The merge game's season clock. For now only its least form: the seconds left of the season
// under way; the merge game builds the layer and starts new seasons.
namespace game {

class LayerMerge {
public:
    static constexpr const char* kEndTimeKey = "merge_endtime";
    static constexpr int kSeasonSeconds = 5184000;
    static constexpr int kFirstLevel = 23;
    // -1 below level 23; else end - now while 0 < end - now <= 60 days, else -1.
    static int remainingSeconds();
};

}  // namespace game
