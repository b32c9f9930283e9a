#pragma once
// Skeleton kinds with a short state machine of their own that the board drives: the skull
// that opens and closes, the black hole and the man-eater that swallow ordinary bubbles, the
// monster head that opens its mouth every third turn, and the cauldron's drop.
#include "engine/core/Sprite.h"
#include "game/bubbles/SkeletonBubbles.h"

namespace game {

class SkullBubble : public IdleSkeletonBubble<BubbleKind::kSkull> {
public:
    ENGINE_CREATE_FUNC(SkullBubble)
    const char* typeName() const override { return "SkullBubble"; }
    // Opens towards a point in viewRoot's coordinates (an open skull plays its "go" instead).
    void open(const engine::Vec2& target);
    void openTowards(const engine::Vec2& target) { open(target); }
    void close();

    bool isOpen = false;
};

class BlackHoleBubble : public IdleSkeletonBubble<BubbleKind::kBlackHole> {
public:
    static constexpr int kCapacity = 3;
    ENGINE_CREATE_FUNC(BlackHoleBubble)
    bool init() override;
    const char* typeName() const override { return "BlackHoleBubble"; }
    void refreshView() override;
    BubbleColors storedColor() const override { return ownColor; }
    // Takes an ordinary bubble (type 1) while room is left: it is drawn into the hole and goes.
    // False for null, for other kinds, or when the hole is full.
    bool absorb(Bubble* bubble);
    bool swallowBubble(Bubble* bubble) { return absorb(bubble); }

    int capacity = kCapacity;
    BubbleColors ownColor = BubbleColors::None;
    engine::Node* holeNode = nullptr;  // child named by entry 1253
};

class MonsterHeadBubble : public IdleSkeletonBubble<BubbleKind::kMonsterHead> {
public:
    ENGINE_CREATE_FUNC(MonsterHeadBubble)
    const char* typeName() const override { return "MonsterHeadBubble"; }
    // One turn; true on every third, when the mouth opens and the board adds bubbles.
    bool advance();
    bool tickSpitCounter() { return advance(); }

    int turnCounter = 0;
};

class CauldronBubble : public IdleSkeletonBubble<BubbleKind::kCauldron> {
public:
    ENGINE_CREATE_FUNC(CauldronBubble)
    const char* typeName() const override { return "CauldronBubble"; }
    // A drop sprite falling `dropRows` rows; the caller adds it to the scene.
    engine::Sprite* makeDropEffect();
    engine::Sprite* playDrop() { return makeDropEffect(); }

    int dropRows = 0;
};

class ManEaterBubble : public IdleSkeletonBubble<BubbleKind::kManEater> {
public:
    static constexpr int kMeals = 3;
    ENGINE_CREATE_FUNC(ManEaterBubble)
    const char* typeName() const override { return "ManEaterBubble"; }
    // 1 when it swallowed the bubble, 2 when it is full after the call, else 0.
    int swallow(Bubble* bubble);
    int eatBubble(Bubble* bubble) { return swallow(bubble); }

    int eaten = 0;
};

}  // namespace game
