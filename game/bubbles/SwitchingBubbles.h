#pragma once
// Kinds that switch or charge every turn: the black cloud that opens and closes over the board,
// the cannon that fires on every second or third step, and the wind fan.
#include "game/bubbles/Bubble.h"

namespace game {

class BlackCloudBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(BlackCloudBubble)
    // The cloud of a level code: 72 on / 73 off of size 3, 76 on / 77 off of size 2.
    static BlackCloudBubble* create(int levelCode);
    bool init() override;
    ~BlackCloudBubble() override;
    const char* typeName() const override { return "BlackCloudBubble"; }
    void refreshMarkOverlay() override;
    void update(float dt) override;
    bool updatesEveryFrame() const override { return true; }
    // Puts the cloud skeleton on a board layer, once; without a layer it sits on the bubble.
    void attachCloudSkeleton(engine::Node* layer);
    void toggle();
    void toggleCloud() { toggle(); }

    int cloudSize = 2;
    bool cloudOn = false;
    engine::RefPtr<engine::SkeletonNode> cloudSkeleton;
};

class CannonBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(CannonBubble)
    // A cannon that fires on every `shotsToFire`-th step (at least every step).
    static CannonBubble* create(int shotsToFire);
    bool init() override;
    const char* typeName() const override { return "CannonBubble"; }
    // One step: charges, or (every shotsToFire-th call) turns to the target and fires. The
    // target is in the bubble's parent's coordinates. True when it fired.
    bool tryFire(const engine::Vec2& target);
    bool tickAndFire(const engine::Vec2& target) { return tryFire(target); }
    bool fire(const engine::Vec2& target) { return tryFire(target); }

    int shotCounter = 0;
    int shotsToFire = 2;
    engine::SkeletonNode* cannon = nullptr;
};

class FanBubble : public Bubble {
public:
    static constexpr int kWindSegments = 20;
    // A steady fan keeps its wind as placed; a switching fan turns on and off.
    static constexpr int kSteadyMode = 1;
    static constexpr int kSwitchingMode = 2;
    ENGINE_CREATE_FUNC(FanBubble)
    static FanBubble* create(bool on, int angle, int mode);
    // The fan of a level code 173..184.
    static FanBubble* createFromLevelCode(int code);
    bool init() override;
    const char* typeName() const override { return "FanBubble"; }
    void refreshView() override;
    // Only a switching fan switches on and off.
    void change();

    int mode = kSteadyMode;
    bool on = false;
    int angle = 0;
    int windLength = 0;
    engine::Node* segments[kWindSegments] = {};
    engine::Node* mirrorPart = nullptr;  // child named by entry 3101
};
using ColorChangeBubbleKind42 = FanBubble;

}  // namespace game
