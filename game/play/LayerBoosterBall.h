#pragma once
// The booster ball on the shooter. For now only its least form: the armed slot the whole
// board reads, its predicates, arming (which shows or hides the node) and the aim rotation;
// the level screens build its skeletons and the payment.
#include "engine/core/Node.h"

namespace game {

class LayerBoosterBall : public engine::Node {
public:
    enum Slot { kBlue = 0, kRainbow = 1, kWater = 2, kBird = 3, kFire = 4, kMagic = 5, kGreen = 6, kSlotCount = 7 };

    // The armed slot 0..6, -1 when none; reset by every new node.
    static int boosterIndex;
    static bool isBlueBall() { return boosterIndex == kBlue; }
    static bool isRainbowBall() { return boosterIndex == kRainbow; }
    static bool isWaterBall() { return boosterIndex == kWater; }
    static bool isBirdBall() { return boosterIndex == kBird; }
    static bool isFireBall() { return boosterIndex == kFire; }
    static bool isMagicBall() { return boosterIndex == kMagic; }
    static bool isGreenBall() { return boosterIndex == kGreen; }
    static bool isAnyBoosterArmed() { return boosterIndex >= 0; }

    ENGINE_CREATE_FUNC(LayerBoosterBall)
    bool init() override;
    const char* typeName() const override { return "LayerBoosterBall"; }

    // Arms slot 0..6 or disarms with -1 (anything else disarms too); visible while armed.
    void useBooster(int slot);
    // The blue ball points where the player aims.
    using engine::Node::setRotation;
    void setRotation(int degrees) { aimRotation_ = degrees; }
    int aimRotation() const { return aimRotation_; }

private:
    int aimRotation_ = 0;
};

}  // namespace game
