#pragma once
// Kinds that hold a color which changes by the board's rules: type 34 takes the color of a
// shot landing beside it, type 39 switches when another color touches it, and type 41 is a
// landing pad that shows a color. Colors outside 1..6 leave the picture as it was.
#include "game/bubbles/Bubble.h"

namespace game {

class ColorChangeBubbleKind34 : public Bubble {
public:
    ENGINE_CREATE_FUNC(ColorChangeBubbleKind34)
    static ColorChangeBubbleKind34* create(BubbleColors color);
    bool init() override;
    const char* typeName() const override { return "ColorChangeBubbleKind34"; }
    void refreshView() override;
    BubbleColors storedColor() const override { return colorValue; }
    void change(BubbleColors color);

    BubbleColors colorValue = BubbleColors::None;
    engine::Node* colorSprite = nullptr;
};

class ColorChangeBubbleKind39 : public Bubble {
public:
    ENGINE_CREATE_FUNC(ColorChangeBubbleKind39)
    static ColorChangeBubbleKind39* create(BubbleColors color);
    bool init() override;
    const char* typeName() const override { return "ColorChangeBubbleKind39"; }
    void refreshView() override;
    void change(BubbleColors color);

    BubbleColors ownColor = BubbleColors::None;
    engine::Node* colorSprite = nullptr;
    engine::Node* marks[6] = {};
};

class ColorPadBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(ColorPadBubble)
    static ColorPadBubble* create(BubbleColors color);
    bool init() override;
    const char* typeName() const override { return "ColorPadBubble"; }
    void refreshView() override;

    int padColor = 0;
    engine::Node* colorSprite = nullptr;
};

// Picture of a color for each of the three kinds; null outside 1..6.
const char* colorChangeSprite(int kind, int color);

}  // namespace game
