#pragma once
// Color kinds that derive from the color bubble: two that start without a color and take one
// from a popping neighbour (types 11 and 22), the worm that becomes a color bubble after its
// hits (type 20), and the bubble that changes color every turn (type 25). Kinds that turn into
// ordinary bubbles only set `type` to 1; their class keeps drawing the color.
#include "game/bubbles/ColorBubble.h"

namespace game {

class ColorBubbleKind11 : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(ColorBubbleKind11)
    bool init() override;
    const char* typeName() const override { return "ColorBubbleKind11"; }
    void refreshView() override;
    // After the board gave it a color: the color fades in under a tinted effect.
    void colorise();
    void playTurnNormalEffect() { colorise(); }
    // Tint of the colorise effect for a color (white for colors outside 1..8).
    static engine::Color3B coloriseTint(BubbleColors color);
};

class ColorBubbleKind22 : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(ColorBubbleKind22)
    bool init() override;
    const char* typeName() const override { return "ColorBubbleKind22"; }
    void refreshView() override;
    void colorise();
    void playTurnNormalEffect() { colorise(); }
    engine::Node* blankLook = nullptr;  // child named by entry 3005
};

class WormBubble : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(WormBubble)
    bool init() override;
    const char* typeName() const override { return "WormBubble"; }
    void refreshView() override;
    // One hit: with hits left and `animate`, one hit fewer; with none left it becomes an
    // ordinary bubble of the color the shooter loads next. Nothing once it has turned.
    void takeHit(bool animate);
    void tickOrTransform(bool animate) { takeHit(animate); }
    void playColorise();

    int hitsLeft = 3;
    bool flipped = false;
    engine::SkeletonNode* worm = nullptr;
};

class ColorShiftBubble : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(ColorShiftBubble)
    bool init() override;
    const char* typeName() const override { return "ColorShiftBubble"; }
    void switchColor(BubbleColors color);
    engine::Node* effectPart = nullptr;  // child named by entry 3011
};

}  // namespace game
