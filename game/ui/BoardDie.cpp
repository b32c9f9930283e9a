/*
 * Swaps a layout's placeholder for a hidden die skeleton at the same position in the same parent.
 */
#include "game/ui/BoardDie.h"

#include "engine/skeleton/SkeletonNode.h"

namespace game {

namespace {

// Over the board's squares and marker.
constexpr int kDieZOrder = 10;

}  // namespace

engine::SkeletonNode* createBoardDie(engine::Node* holder, float scale) {
    engine::Node* parent = holder ? holder->getParent() : nullptr;
    if (!parent) return nullptr;
    // Hidden before the skeleton is made, so the placeholder is gone even when creation fails and
    // null is returned.
    holder->setVisible(false);
    engine::SkeletonNode* die = engine::SkeletonNode::create(kBoardDieSkeleton, kBoardDieAtlas, scale);
    if (!die) return nullptr;
    die->setPosition(holder->getPosition());
    die->setVisible(false);
    parent->addChild(die, kDieZOrder);
    return die;
}

}  // namespace game
