#pragma once
// A plain node that turns, every frame, to face the way it moved since the previous frame, so
// that whatever hangs on it points along its path. The board uses it to carry moving effects.
#include "engine/core/Node.h"

namespace game {

class NodeFacingMotion : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeFacingMotion)
    bool init() override;
    const char* typeName() const override { return "NodeFacingMotion"; }
    void update(float dt) override;

    // The position seen in the previous frame; the first frame compares with the origin.
    float lastX = 0;
    float lastY = 0;
};

}  // namespace game
