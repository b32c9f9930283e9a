#pragma once
// Kinds drawn by one skeleton that only idle: the green booster ball, the leaf, paint, the
// bubblifier, the villain, the fairies, the elf bottle, the ice ball, the bee and the broom.
// What they do when touched or set off is the board's rule.
#include "game/bubbles/Bubble.h"

namespace game {

// How an idle skeleton kind is built: its look (a layout entry with a timeline range, or an
// empty node for entry -1), the skeleton file stem, its idle animation, the skeleton's scale,
// whether it gets a random time scale, and the name and z-order it is added under.
struct SkeletonLook {
    int type;
    int entry;
    int from, to;
    bool loop;
    const char* stem;
    const char* idle;
    float scale;
    bool randomTimeScale;
    const char* name;  // null: no name
};

class SkeletonBubble : public Bubble {
public:
    // The look of a kind of this family; null for other kinds.
    static const SkeletonLook* lookOf(int type);
    const char* typeName() const override { return "SkeletonBubble"; }
    engine::SkeletonNode* skeleton = nullptr;

protected:
    bool initWithLook(const SkeletonLook& look);
};

template <int Type>
class IdleSkeletonBubble : public SkeletonBubble {
public:
    bool init() override {
        const SkeletonLook* look = lookOf(Type);
        return look && initWithLook(*look);
    }
};

#define GAME_SKELETON_BUBBLE(Name, Type)                         \
    class Name : public IdleSkeletonBubble<Type> {               \
    public:                                                      \
        ENGINE_CREATE_FUNC(Name)                                 \
        const char* typeName() const override { return #Name; } \
    };

GAME_SKELETON_BUBBLE(GreenPropBubble, BubbleKind::kGreenBall)
GAME_SKELETON_BUBBLE(LeafBubble, BubbleKind::kLeaf)
GAME_SKELETON_BUBBLE(PaintBubble, BubbleKind::kPaint)
GAME_SKELETON_BUBBLE(BubblifierBubble, BubbleKind::kBubblifier)
GAME_SKELETON_BUBBLE(VillainBubble, BubbleKind::kVillain)
GAME_SKELETON_BUBBLE(FairyBunchBubble, BubbleKind::kFairies)
GAME_SKELETON_BUBBLE(ElfBottleBubble, BubbleKind::kElfBottle)
GAME_SKELETON_BUBBLE(IceBallBubble, BubbleKind::kIceBall)
GAME_SKELETON_BUBBLE(BroomBubble, BubbleKind::kBroom)

#undef GAME_SKELETON_BUBBLE

// The bee remembers the hive cell it flies to and whether the comb around the hive was reached.
class BeeBubble : public IdleSkeletonBubble<BubbleKind::kBee> {
public:
    ENGINE_CREATE_FUNC(BeeBubble)
    const char* typeName() const override { return "BeeBubble"; }
    engine::RefPtr<Bubble> beeTarget;
    bool spread = false;
};

}  // namespace game
