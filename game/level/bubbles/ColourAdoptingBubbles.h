#pragma once
// Colour kinds that derive from the colour bubble: two that start without a colour and take one
// from a popping neighbour (types 11 and 22), the worm that becomes a colour bubble after its
// hits (type 20), and the bubble that changes colour every turn (type 25). Kinds that turn into
// ordinary bubbles only set `type` to 1; their class keeps drawing the colour.
#include "game/level/bubbles/ColorBubble.h"

namespace game {

class ColorBubbleKind11 : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(ColorBubbleKind11)
    bool init() override;
    const char* typeName() const override { return "ColorBubbleKind11"; }
    void refreshView() override;
    // After the board gave it a colour: the colour fades in under a tinted effect.
    void colourise();
    void playTurnNormalEffect() { colourise(); }
    // Tint of the colourise effect for a colour (white for colours outside 1..8).
    static engine::Color3B colouriseTint(BubbleColors colour);
};

class ColorBubbleKind22 : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(ColorBubbleKind22)
    bool init() override;
    const char* typeName() const override { return "ColorBubbleKind22"; }
    void refreshView() override;
    void colourise();
    void playTurnNormalEffect() { colourise(); }
    engine::Node* blankLook = nullptr;  // child named by entry 3005
};

class WormBubble : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(WormBubble)
    bool init() override;
    const char* typeName() const override { return "WormBubble"; }
    void refreshView() override;
    // One hit: with hits left and `animate`, one hit fewer; with none left it becomes an
    // ordinary bubble of the colour the shooter loads next. Nothing once it has turned.
    void takeHit(bool animate);
    void tickOrTransform(bool animate) { takeHit(animate); }
    void playColourise();

    int hitsLeft = 3;
    bool flipped = false;
    engine::SkeletonNode* worm = nullptr;
};

class ColorShiftBubble : public ColorBubble {
public:
    ENGINE_CREATE_FUNC(ColorShiftBubble)
    bool init() override;
    const char* typeName() const override { return "ColorShiftBubble"; }
    void switchColour(BubbleColors colour);
    engine::Node* effectPart = nullptr;  // child named by entry 3011
};

}  // namespace game
