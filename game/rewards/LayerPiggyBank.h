#pragma once
// The piggy bank. For now only its least form: the purchase that opens it and the panel of
// the opened bank (which pays its coins); the lobby builds both.
#include "engine/core/Scene.h"
#include "game/ui/FeatureIcon.h"

namespace game {

class LayerPiggyBank : public engine::Layer {
public:
    static constexpr const char* kBoughtKey = "piggy_buy";
    // "piggy_buy" = 1.
    static void setBought();
    static bool isBought();

    // Whether the bank opens by itself on arrival, and the record that it did; the bank
    // decides (for now never).
    static bool shouldShow() { return false; }
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerPiggyBank)
    const char* typeName() const override { return "LayerPiggyBank"; }
};

class LayerPiggyBankOpen : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBankOpen)
    const char* typeName() const override { return "LayerPiggyBankOpen"; }
};

GAME_HIDDEN_FEATURE_ICON(PiggyBankIcon)

}  // namespace game
