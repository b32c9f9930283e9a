#pragma once
// Kinds that hold a colour which changes by the board's rules: type 34 takes the colour of a
// shot landing beside it, type 39 switches when another colour touches it, and type 41 is a
// landing pad that shows a colour. Colours outside 1..6 leave the picture as it was.
#include "game/level/bubbles/Bubble.h"

namespace game {

class ColorChangeBubbleKind34 : public Bubble {
public:
    ENGINE_CREATE_FUNC(ColorChangeBubbleKind34)
    static ColorChangeBubbleKind34* create(BubbleColors colour);
    bool init() override;
    const char* typeName() const override { return "ColorChangeBubbleKind34"; }
    void refreshView() override;
    BubbleColors storedColour() const override { return colourValue; }
    void change(BubbleColors colour);

    BubbleColors colourValue = BubbleColors::None;
    engine::Node* colourSprite = nullptr;
};

class ColorChangeBubbleKind39 : public Bubble {
public:
    ENGINE_CREATE_FUNC(ColorChangeBubbleKind39)
    static ColorChangeBubbleKind39* create(BubbleColors colour);
    bool init() override;
    const char* typeName() const override { return "ColorChangeBubbleKind39"; }
    void refreshView() override;
    void change(BubbleColors colour);

    BubbleColors ownColour = BubbleColors::None;
    engine::Node* colourSprite = nullptr;
    engine::Node* marks[6] = {};
};

class ColourPadBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(ColourPadBubble)
    static ColourPadBubble* create(BubbleColors colour);
    bool init() override;
    const char* typeName() const override { return "ColourPadBubble"; }
    void refreshView() override;

    int padColour = 0;
    engine::Node* colourSprite = nullptr;
};

// Picture of a colour for each of the three kinds; null outside 1..6.
const char* colourChangeSprite(int kind, int colour);

}  // namespace game
