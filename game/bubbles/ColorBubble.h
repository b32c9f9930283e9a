#pragma once
// The ordinary bubble of one color (type 1), and the base of the color kinds 11, 20, 22 and
// 25. Besides its color it can carry a second color, a gem, a lantern, a crown, an iron
// chain, a booster-fill mark, extra-shots elves, a vine and event tickets; refreshView draws
// them after the base overlays.
#include "game/bubbles/Bubble.h"
#include "game/bubbles/NodeRandomColorBubble.h"

namespace engine {
class Sprite;
}

namespace game {

class ColorBubble : public Bubble {
public:
    // A color bubble of that color, refreshed once.
    static ColorBubble* create(BubbleColors color);
    static ColorBubble* create() { return engine::createRef<ColorBubble>(); }
    bool init() override;
    const char* typeName() const override { return "ColorBubble"; }
    void refreshView() override;

    // Final, so that a walk that knows it holds a color bubble reads them in line.
    BubbleColors storedColor() const final { return color_; }
    BubbleColors storedSecondColor() const final { return color2; }
    engine::Node* colorSpriteNode() const override { return colorSprite; }
    ColorBubble* asColorBubble() override { return this; }

    // True only for a bubble that carries nothing: the board puts event tickets on these.
    bool isPlain() const;
    // The gem effect of the bubble's color (null for colors outside 1..8).
    engine::Node* createGemNode() const;
    engine::Timeline* createGemTimeline() const;

    // The main color. `color()` of the base is the effective color the rules see.
    BubbleColors colorValue() const { return color_; }
    // The bubble's color of play; the engine's tint keeps its own setColor beside it.
    using engine::Node::setColor;
    void setColor(BubbleColors c) { color_ = c; }

    BubbleColors color2 = BubbleColors::None;
    engine::Node* colorSprite = nullptr;  // child of viewRoot named by entry 1253
    engine::Node* part179 = nullptr;
    engine::Node* part182 = nullptr;
    bool fillsBooster = false;

    // The ticket cards a bubble can carry, one look each (layout entries 2960..2964); each
    // feature whose tickets ride on bubbles claims one card in its descriptor.
    static constexpr int kTicketCardCount = 5;
    int ticketsByCard[kTicketCardCount] = {};
    // The tickets on a card; 0 for a card out of range, which setting ignores.
    int ticketsOn(int card) const;
    void setTicketsOn(int card, int n);

    // Second-color sprite of a color for the level's format and the art set.
    static std::string secondColorSpritePath(BubbleColors c, int levelFormat, int set);

protected:
    // The color-bubble init with another look: base init, the layout of `entry` as viewRoot,
    // its three named parts looked up and the color-bubble fields cleared.
    bool initWithLook(int entry);

private:
    // False only when no part step but the color's and the lantern's hiding of it would
    // change anything: no flag, no part state and no part node held.
    bool mayShowParts() const;
    void refreshColorSprite();
    void refreshSecondColor();
    void refreshLantern();
    void refreshGem();
    void refreshElves();
    void refreshVine();
    void refreshIronChain();
    void refreshTickets();

    // colorSprite as a sprite, cast again only when the field points elsewhere. The node cast
    // is held, so that no other node can come to live at its address while the answer is kept.
    engine::Sprite* colorSpriteAsSprite();
    engine::RefPtr<engine::Node> castColorSprite_;
    engine::Sprite* colorSpriteSprite_ = nullptr;

    BubbleColors color_ = BubbleColors::None;
    engine::RefPtr<engine::Node> mergeNode_;
    engine::RefPtr<engine::Node> lanternNode_;
    engine::RefPtr<engine::Node> gemSprite_;
    engine::RefPtr<engine::SkeletonNode> gemLight_;
    engine::RefPtr<NodeRandomColorBubble> randomColorNode_;
    engine::RefPtr<engine::Node> crownNode_;
    engine::RefPtr<engine::Node> vineNode_;
    engine::RefPtr<engine::Node> fillBoosterNode_;
    engine::RefPtr<engine::Node> ironChainNode_;
    engine::RefPtr<engine::Node> ticketNodes_[5];
};

}  // namespace game
