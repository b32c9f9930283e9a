#pragma once
// Kinds whose state is an angle: the arrow that flips to its mirror every turn, the two
// rotators that turn 60 degrees a step, the blast that marks along its direction, and the
// walls the aim bounces off.
#include "game/bubbles/Bubble.h"

namespace game {

class DirectionBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(DirectionBubble)
    static DirectionBubble* create(int angle);
    bool init() override;
    const char* typeName() const override { return "DirectionBubble"; }
    void refreshView() override;
    // The arrow turns to -angle in 0.2 s; `angle` takes the new value when the turn ends.
    void flipAngle();
    void turnToAngle() { flipAngle(); }

    int angle = 0;
    engine::Node* arrow = nullptr;  // child named by entry 346

private:
    bool flipping_ = false;
    int flipTarget_ = 0;
};

class RotatorBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(RotatorBubble)
    static RotatorBubble* create(int angle, int direction);
    // The rotator of a level code 149..154.
    static RotatorBubble* createFromLevelCode(int code);
    bool init() override;
    const char* typeName() const override { return "RotatorBubble"; }
    // angle - direction x 60, kept in 0..359; the look turns there in 0.33 s.
    void rotateStep();
    void applyAngle();

    int angle = 0;
    int direction = 1;
};

class RotatorBubbleKind48 : public Bubble {
public:
    ENGINE_CREATE_FUNC(RotatorBubbleKind48)
    static RotatorBubbleKind48* create(int direction);
    bool init() override;
    const char* typeName() const override { return "RotatorBubbleKind48"; }
    void refreshView() override;
    // angle + direction x 60, remainder of 360 keeping the sign (-60, -120 ... occur).
    void rotateStep();

    int angle = 0;
    int direction = -1;
    engine::Node* rotatingPart = nullptr;  // child named by entry 177
    engine::Node* arrow = nullptr;         // its child named by entry 1253
};

class DirectionalBlastBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(DirectionalBlastBubble)
    static DirectionalBlastBubble* create(int angle);
    bool init() override;
    const char* typeName() const override { return "DirectionalBlastBubble"; }
    void refreshView() override;

    int angle = 0;
    // Where its flight ends and how long the flight takes, set when it is set off.
    engine::Vec2 flightTarget;
    float flightTime = 0.0f;
};

class BounceWallBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(BounceWallBubble)
    // The wall of a level code (22, 23, 29, 30, 33, 34, 41, 42, 43).
    static BounceWallBubble* create(int levelCode);
    bool init() override;
    const char* typeName() const override { return "BounceWallBubble"; }

    int wallCode = 0;
};

}  // namespace game
