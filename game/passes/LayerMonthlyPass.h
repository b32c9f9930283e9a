#pragma once
// The monthly pass. For now only its least form: the VIP purchase, the redraw of an open
// pass panel and the notice shown after the purchase; the lobby builds the pass itself.
#include "engine/core/Scene.h"
#include "game/ui/FeatureIcon.h"

namespace game {

class LayerMonthlyPass : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPass)
    const char* typeName() const override { return "LayerMonthlyPass"; }
    virtual void refreshView() {}
};

class LayerMonthlyPassComplete : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPassComplete)
    const char* typeName() const override { return "LayerMonthlyPassComplete"; }
};

GAME_HIDDEN_FEATURE_ICON(MonthlyPassIcon)

}  // namespace game
