#pragma once
// The dream board event. For now only its least form: the dice in hand and the popup shown
// after a dice pack was bought; the event builds the board and the popup's contents.
#include "engine/core/Scene.h"

namespace game {

class LayerDreamBoard : public engine::Layer {
public:
    static constexpr const char* kDiceKey = "dice_count";
    static constexpr int kDefaultDice = 3;
    static constexpr const char* kDiceAddedNotification = "add_dice_num";

    // Stored "dice_count" (default 3).
    static int diceCount();
    // Stores n as it is: no floor and no notification (the dice of a bought pack).
    static void setDiceCount(int n);
    // Stores max(0, dice + n), then posts "add_dice_num" (also when nothing changed).
    static void addDice(int n);

    ENGINE_CREATE_FUNC(LayerDreamBoard)
    const char* typeName() const override { return "LayerDreamBoard"; }
};

// Shown after a dice pack was bought; show() fills it for pack 0..2.
class LayerDreamDicePackBought : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDreamDicePackBought)
    const char* typeName() const override { return "LayerDreamDicePackBought"; }
    void show(int pack) { shownPack_ = pack; }
    int shownPack() const { return shownPack_; }

private:
    int shownPack_ = -1;
};

}  // namespace game
