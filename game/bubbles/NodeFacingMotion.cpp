#include "game/bubbles/NodeFacingMotion.h"

#include <cmath>

namespace game {

bool NodeFacingMotion::init() {
    if (!engine::Node::init()) return false;
    scheduleUpdate();
    return true;
}

void NodeFacingMotion::update(float) {
    const float x = getPositionX();
    const float y = getPositionY();
    if (x == lastX && y == lastY) return;
    // The carried art points down at rotation 0: moving right turns it by -90, moving up by -180.
    setRotation(std::atan2(y - lastY, x - lastX) * -360.0f / 6.283185f - 90.0f);
    lastX = x;
    lastY = y;
}

}  // namespace game
