/*
 * Builds the skeleton-drawn kinds from one table, so that a kind differs from the next by its row
 * and not by its code. IdleSkeletonBubble::init() finds the row with lookOf() and hands it to
 * initWithLook(), which makes the base look first and then hangs the idling skeleton on it. The
 * table is static, so the pointers lookOf() gives out stay valid.
 */
#include "game/bubbles/SkeletonBubbles.h"

#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {

// The skeleton-drawn kinds, including those with operations of their own (CreatureBubbles).
const SkeletonLook kLooks[] = {
    {BubbleKind::kGreenBall, 3017, 0, 25, true, "sus_young/sus_rewrite/prop_green", "animation", 1, true, "prop_green"},
    {BubbleKind::kLeaf, -1, 0, 0, false, "sus_young/sus_noodle/leaf", "idle", 1, true, nullptr},
    {BubbleKind::kPaint, 3121, 0, 0, false, "sus_young/sus_write/PaintEffect", "Wait", 1, false, nullptr},
    {BubbleKind::kSkull, 3132, 0, 36, true, "sus_young/sus_alarmclock/skull", "skull_idle", 1, false, nullptr},
    {BubbleKind::kBubblifier, 3028, 0, 0, false, "sus_young/sus_hungry/bubblifier", "animation", 1, true, "bubblifier"},
    {BubbleKind::kVillain, -1, 0, 0, false, "sus_young/sus_cough/villain", "idle", 1.5f, false, nullptr},
    {BubbleKind::kBlackHole, 3136, 0, 330, true, "sus_young/sus_volatile/black_hole", "star_idle", 1, false, nullptr},
    {BubbleKind::kMonsterHead, -1, 0, 0, false, "sus_young/sus_loose/monster_head", "idle1", 1, false, nullptr},
    {BubbleKind::kFairies, -1, 0, 0, false, "sus_young/sus_terrible/fairy_bunch", "animation", 1, false, nullptr},
    {BubbleKind::kCauldron, -1, 0, 0, false, "sus_young/sus_entity/cauldron", "idle", 1, true, "cauldron"},
    {BubbleKind::kElfBottle, -1, 0, 0, false, "sus_young/sus_metal/bottle_elves", "idle", 1, true, "bottle_elves"},
    {BubbleKind::kManEater, -1, 0, 0, false, "sus_young/sus_unary/ManEater", "idle", 1, true, "ManEater"},
    {BubbleKind::kIceBall, -1, 0, 0, false, "sus_young/sus_capital/ice_ball", "idle", 1, true, nullptr},
    {BubbleKind::kBee, -1, 0, 0, false, "sus_young/sus_east/bee", "idle", 1, true, nullptr},
    {BubbleKind::kBroom, -1, 0, 0, false, "sus_young/sus_background/broom", "idle", 1, true, nullptr},
};

}  // namespace

const SkeletonLook* SkeletonBubble::lookOf(int type) {
    // The first matching row wins, so a second row for the same type would never be used. A null
    // result makes IdleSkeletonBubble::init() fail.
    for (const SkeletonLook& look : kLooks)
        if (look.type == type) return &look;
    return nullptr;
}

bool SkeletonBubble::initWithLook(const SkeletonLook& look) {
    if (!Bubble::init()) return false;
    type = look.type;
    // A row with entry -1, such as the leaf, gets just a node to carry the skeleton, and its from,
    // to and loop are ignored.
    if (look.entry >= 0) buildLook(look.entry, look.from, look.to, look.loop);
    else buildLook(-1);
    // The skeleton needs viewRoot as its parent, so a missing root fails the build. A missing
    // skeleton doesn't: the bubble is still made and `skeleton` stays null.
    if (!viewRoot) return false;
    skeleton = looks::createSkeleton(look.stem, look.scale);
    if (skeleton) {
        skeleton->setAnimation(0, look.idle, true);
        if (look.randomTimeScale) skeleton->setTimeScale(looks::randomTimeScale());
        if (look.name) viewRoot->addChild(skeleton, 0, look.name);
        else viewRoot->addChild(skeleton);
    }
    return true;
}

}  // namespace game
