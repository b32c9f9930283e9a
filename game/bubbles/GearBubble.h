#pragma once
// The gear (type 36): a centre, eighteen tooth places and twelve connectors whose visible set
// depends on which neighbour cells hold gears, and a turn step that moves the teeth one place
// round while the centre turns by a sixth. How gears turn their neighbours is the board's rule.
#include "game/bubbles/Bubble.h"

namespace game {

class GearBubble : public Bubble {
public:
    static constexpr int kTeeth = 18;
    static constexpr int kConnectors = 12;
    static constexpr int kCentres = 3;

    // Which neighbour cells hold gears (upper = the row above).
    struct Neighbours {
        bool left = false, right = false, upperLeft = false, upperRight = false, lowerLeft = false, lowerRight = false;
    };
    // What the look shows for a set of gear neighbours.
    struct Look {
        bool connectors[kConnectors] = {};
        bool teeth[kTeeth] = {};
        int centre = -1;  // 0..2, -1 none
    };

    ENGINE_CREATE_FUNC(GearBubble)
    static GearBubble* create(int direction);
    bool init() override;
    ~GearBubble() override;
    const char* typeName() const override { return "GearBubble"; }
    void update(float dt) override;
    bool updatesEveryFrame() const override { return true; }

    // The floor under the gear, created once on the board node (on the gear itself without one).
    void attachUnderlay(engine::Node* boardNode);
    using Bubble::refreshView;
    void refreshView(bool left, bool right, bool upperLeft, bool upperRight, bool lowerLeft, bool lowerRight);
    void rotateStep();

    static Look lookFor(const Neighbours& n, int direction);

    engine::Node* centreNodes[kCentres] = {};
    int direction = 1;
    engine::Node* toothNodes[kTeeth] = {};
    int toothRotations[kTeeth] = {};
    engine::Vec2 toothPositions[kTeeth];
    engine::Node* connectorNodes[kConnectors] = {};
    engine::RefPtr<engine::Node> underlayNode;
    int angle = 0;
};

}  // namespace game
