#pragma once
// The treasure wheel sale. For now only its least form: the bought flag that lets the player
// spin, the redraw of an open wheel and the close confirmation that a purchase hides; the
// shop builds the rest.
#include "engine/core/Scene.h"

namespace game {

class LayerTreasureWheel : public engine::Layer {
public:
    static constexpr const char* kBoughtKey = "treasure_wheel_bought";
    static constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";

    // Stores the flag; a purchase also counts one more in "treasure_wheel_bought_times".
    static void setPurchased(bool purchased);
    static bool isPurchased();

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
