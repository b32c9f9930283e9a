#pragma once
// The treasure wheel sale. For now only its least form: the bought flag that lets the player
// spin, the redraw of an open wheel and the close confirmation that a purchase hides; the
// shop builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"

namespace game {

class LayerTreasureWheel : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheel)
    const char* typeName() const override { return "LayerTreasureWheel"; }
    virtual void refreshView() {}
};

class LayerTreasureWheelCloseConfirm : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheelCloseConfirm)
    const char* typeName() const override { return "LayerTreasureWheelCloseConfirm"; }
    virtual void hide() { setVisible(false); }
};

}  // namespace game
