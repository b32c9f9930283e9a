#pragma once
// The booster ball on the shooter: it shows which special ball replaces the next colored
// bubble and owns the one armed slot that the whole board reads (aim preview, firing,
// landing, turn end).
//
// A ball is paid for when it has been shot, and only when the player bought it through a
// booster button (stock first, then coins). Balls the board hands out (full gauges, eggs,
// paint bubbles, videos) are earned and cost nothing: arming always starts as earned and the
// booster button marks its own arming as bought.
#include <array>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "game/base/GameItem.h"

namespace engine {
class SkeletonNode;
}

namespace game {

class LayerBoosterBall : public engine::Node {
public:
    enum Slot { kBlue = 0, kRainbow = 1, kWater = 2, kBird = 3, kFire = 4, kMagic = 5, kGreen = 6, kSlotCount = 7 };

    static constexpr int kLayoutEntry = 3408;
    static constexpr int kGlowEntryA = 3410;
    static constexpr int kGlowTimelineEntry = 3411;
    static constexpr int kGlowEntryB = 3412;
    // Slot k's node is entry 3414 + 2k and its timeline the entry after it.
    static constexpr int kFirstSlotEntry = 3414;
    static constexpr const char* kOpenSound = "kvx_pla_compile";
    static constexpr const char* kBlueArmSound = "kvx_mov_wonderful";
    static constexpr const char* kShotSound = "kvx_lea_busstation";

    // The item each slot is paid with (the water ball, which only gauges arm, with a rainbow).
    static const std::array<GameItem, kSlotCount> boosterTypes;
    // Skeleton stem ("<stem>.skel" / "<stem>.atlas") and the wait before "idle_rotate".
    static const char* skeletonStem(int slot);
    static float idleDelay(int slot);

    // The armed slot 0..6, -1 when none; reset by every new node.
    static int boosterIndex;
    // The armed ball was bought through a booster button and is paid when shot.
    static bool armedIsBought;
    // The armed ball was shot and leaves the shooter (it is disarmed about a second later);
    // until then it cannot be shot again, though the turn of a quick shot may end before.
    static bool armedIsSpent;
    static bool isBlueBall() { return boosterIndex == kBlue; }
    static bool isRainbowBall() { return boosterIndex == kRainbow; }
    static bool isWaterBall() { return boosterIndex == kWater; }
    static bool isBirdBall() { return boosterIndex == kBird; }
    static bool isFireBall() { return boosterIndex == kFire; }
    static bool isMagicBall() { return boosterIndex == kMagic; }
    static bool isGreenBall() { return boosterIndex == kGreen; }
    static bool isAnyBoosterArmed() { return boosterIndex >= 0; }
    // A ball of the slot costs nothing while its booster is unlimited (timed, or on its
    // introduction level): it stays armed after the shot, and each shot of it takes the place
    // of a colored shot instead.
    static bool isFree(int slot);
    static bool isArmedBallFree() { return isFree(boosterIndex); }

    // Nothing armed: a new level starts so even when it has no booster-ball node of its own.
    static void disarm() {
        boosterIndex = -1;
        armedIsBought = false;
        armedIsSpent = false;
    }
    // The ball armed just now was bought (the booster button calls this after arming).
    static void markArmedAsBought() { armedIsBought = boosterIndex >= 0; }
    // Pays for the armed ball once: one from stock, else its coin price, else nothing (the
    // ball has been shot all the same). Earned balls cost nothing. Returns what was paid:
    // 1 stock, 2 coins, 0 nothing.
    static int consumeArmedBooster();

    ENGINE_CREATE_FUNC(LayerBoosterBall)
    ~LayerBoosterBall() override;
    bool init() override;
    const char* typeName() const override { return "LayerBoosterBall"; }

    // Arms slot 0..6 or disarms with -1 (anything else disarms too); visible while armed.
    // Every arming starts as earned.
    void useBooster(int slot);
    // The blue ball points where the player aims.
    using engine::Node::setRotation;
    void setRotation(int degrees);
    int aimRotation() const { return aimRotation_; }
    void playShotEffect();

    engine::Node* slotNode(int slot) const { return inRange(slot) ? slots_[static_cast<size_t>(slot)] : nullptr; }
    engine::SkeletonNode* skeleton() const { return skeleton_; }

private:
    static bool inRange(int slot) { return slot >= 0 && slot < kSlotCount; }

    engine::Node* layout_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    std::array<engine::Node*, kSlotCount> slots_{};
    std::array<engine::RefPtr<engine::Timeline>, kSlotCount> slotTimelines_{};
    // At most one skeleton, inside the armed slot's node (or this node when it has none).
    engine::SkeletonNode* skeleton_ = nullptr;
    int skeletonSlot_ = -1;
    int aimRotation_ = 0;
};

}  // namespace game
