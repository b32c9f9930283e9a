#pragma once
// The merge game's layer. For now only its least form: the seconds left of the season under
// way, the arrival test (never due yet) and the layer the arrival popups add; the merge game
// builds the layer and starts new seasons.
#include "engine/core/Scene.h"

namespace game {

class LayerMerge : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "merge_endtime";
    static constexpr int kSeasonSeconds = 5184000;
    static constexpr int kFirstLevel = 23;
    // The node name the arrival popups add the layer under.
    static constexpr const char* kNodeName = "SceneMerge";
    // -1 below level 23; else end - now while 0 < end - now <= 60 days, else -1.
    static int remainingSeconds();
    // Whether the merge game is due as an arrival popup; the merge game decides.
    static bool shouldShow() { return false; }

    ENGINE_CREATE_FUNC(LayerMerge)
    const char* typeName() const override { return "LayerMerge"; }
};

}  // namespace game
