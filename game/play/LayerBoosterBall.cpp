/*
 * Keeps the armed booster slot in one static index that outlives the node, so init resets it to
 * -1.
 */
#include "game/play/LayerBoosterBall.h"

namespace game {

int LayerBoosterBall::boosterIndex = -1;

bool LayerBoosterBall::init() {
    if (!Node::init()) return false;
    boosterIndex = -1;
    setVisible(false);
    return true;
}

void LayerBoosterBall::useBooster(int slot) {
    boosterIndex = (slot >= 0 && slot < kSlotCount) ? slot : -1;
    setVisible(boosterIndex >= 0);
    aimRotation_ = 0;
}

}  // namespace game
