#pragma once
// The board journey's map layer. For now an empty layer with the two redraws the purchase
// delivery asks of an open map; the record and every rule live in BoardJourneyRules.
#include "engine/core/Scene.h"

namespace game {

class LayerBoardJourney : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBoardJourney)
    const char* typeName() const override { return "LayerBoardJourney"; }
    virtual void refreshView() {}
    virtual void animatePendingPathPoints() {}
};

}  // namespace game
