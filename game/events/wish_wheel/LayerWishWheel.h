#pragma once
// The wish wheel event. For now only its least form: the reset after a wheel was bought,
// the redraw of an open wheel, and the reward popup with the grant of the wheel's rewards;
// the event builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses.
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerWishWheel : public engine::Layer, public TimedRun<LayerWishWheel> {
public:
    static constexpr const char* kSpinTimesKey = "ww_spin_times";
    static constexpr const char* kRewardKey = "wwreward";
    static constexpr const char* kTicketsKey = "wwt";

    // "ww_spin_times" = 0, "wwreward" = 30, "wwt" = 10.
    static void reset();

    static constexpr const char* kEndTimeKey = "wish_wheel_endtime";
    static constexpr int kRunSeconds = 86400;

    ENGINE_CREATE_FUNC(LayerWishWheel)
    const char* typeName() const override { return "LayerWishWheel"; }
    virtual void refreshView() {}
};

class LayerWishWheelReward : public engine::Layer {
public:
    // The goods of a bought product (the purchase message code's product id). The purchase
    // delivery calls this before it creates the popup, so the goods are granted even when the
    // popup cannot be made; the popup only shows them. Nothing is granted yet: the goods are
    // built with the wish wheel.
    static void grantPurchase(int product);
    ENGINE_CREATE_FUNC(LayerWishWheelReward)
    const char* typeName() const override { return "LayerWishWheelReward"; }
};

}  // namespace game
