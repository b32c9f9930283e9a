#pragma once
// The daily login reward. For now only its least form: the arrival test (never due yet) and
// the panel the arrival popups add; the reward's own issue builds the streak and the panel.
#include "engine/core/Scene.h"

namespace game {

class LayerDailyReward : public engine::Layer {
public:
    static bool shouldShow() { return false; }
    ENGINE_CREATE_FUNC(LayerDailyReward)
    const char* typeName() const override { return "LayerDailyReward"; }
};

}  // namespace game
