#pragma once
// The ordinary bubble of one colour (type 1), and the base of the colour kinds 11, 20, 22 and
// 25. Besides its colour it can carry a second colour, a gem, a lantern, a crown, an iron
// chain, a booster-fill mark, extra-shots elves, a vine and event tickets; refreshView draws
// them after the base overlays.
#include "game/level/bubbles/Bubble.h"
#include "game/level/bubbles/NodeRandomColorBubble.h"

namespace game {

class ColorBubble : public Bubble {
public:
    // A colour bubble of that colour, refreshed once.
    static ColorBubble* create(BubbleColors colour);
    static ColorBubble* create() { return engine::createRef<ColorBubble>(); }
    bool init() override;
    const char* typeName() const override { return "ColorBubble"; }
    void refreshView() override;

    BubbleColors storedColour() const override { return colour_; }
    BubbleColors storedSecondColour() const override { return colour2; }
    engine::Node* colourSpriteNode() const override { return colourSprite; }

    // True only for a bubble that carries nothing: the board puts event tickets on these.
    bool isPlain() const;
    // The gem effect of the bubble's colour (null for colours outside 1..8).
    engine::Node* createGemNode() const;
    engine::Timeline* createGemTimeline() const;

    // The main colour. `colour()` of the base is the effective colour the rules see.
    BubbleColors colourValue() const { return colour_; }
    void setColour(BubbleColors c) { colour_ = c; }

    BubbleColors colour2 = BubbleColors::None;
    engine::Node* colourSprite = nullptr;  // child of viewRoot named by entry 1253
    engine::Node* part179 = nullptr;
    engine::Node* part182 = nullptr;
    bool fillsBooster = false;
    int magicPairTickets = 0;
    int miniGameTickets = 0;
    int mergeTickets = 0;
    int wishWheelTickets = 0;
    int treasureExpressTickets = 0;

    // Second-colour sprite of a colour for the level's format and the art set.
    static std::string secondColourSpritePath(BubbleColors c, int levelFormat, int set);

protected:
    // The colour-bubble init with another look: base init, the layout of `entry` as viewRoot,
    // its three named parts looked up and the colour-bubble fields cleared.
    bool initWithLook(int entry);

private:
    void refreshColourSprite();
    void refreshSecondColour();
    void refreshLantern();
    void refreshGem();
    void refreshElves();
    void refreshVine();
    void refreshIronChain();
    void refreshTickets();

    BubbleColors colour_ = BubbleColors::None;
    engine::RefPtr<engine::Node> mergeNode_;
    engine::RefPtr<engine::Node> lanternNode_;
    engine::RefPtr<engine::Node> gemSprite_;
    engine::RefPtr<engine::SkeletonNode> gemLight_;
    engine::RefPtr<NodeRandomColorBubble> randomColourNode_;
    engine::RefPtr<engine::Node> crownNode_;
    engine::RefPtr<engine::Node> vineNode_;
    engine::RefPtr<engine::Node> fillBoosterNode_;
    engine::RefPtr<engine::Node> ironChainNode_;
    engine::RefPtr<engine::Node> ticketNodes_[5];
};

}  // namespace game
