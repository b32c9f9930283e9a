#pragma once
// Kinds that carry no behaviour of their own beyond a look (a layout, sometimes with a running
// timeline, a sprite or nothing at all) and at most a field: the empty-cell placeholder, the
// booster balls the shooter fires, and plain props. What they do on the board is the board's
// rule.
#include <vector>

#include "game/bubbles/Bubble.h"

namespace game {

// A kind whose look is one layout entry, optionally with its timeline on from..to.
template <int Type, int Entry, int From = -1, int To = -1, bool Loop = false>
class PlainLookBubble : public Bubble {
public:
    static constexpr int kType = Type;
    static constexpr int kEntry = Entry;
    bool init() override {
        if (!Bubble::init()) return false;
        type = Type;
        buildLook(Entry, From, To, Loop);
        return viewRoot != nullptr;
    }
};

#define GAME_PLAIN_BUBBLE(Name, ...)                                          \
    class Name : public PlainLookBubble<__VA_ARGS__> {                       \
    public:                                                                   \
        ENGINE_CREATE_FUNC(Name)                                              \
        const char* typeName() const override { return #Name; }              \
    };

// Placeholder object of a free cell; shots land here. Never shows an overlay.
class EmptyCellBubble : public PlainLookBubble<BubbleKind::kEmpty, 2940> {
public:
    ENGINE_CREATE_FUNC(EmptyCellBubble)
    // One is made for every free cell and every fall. A constructor of its own spares the
    // zero fill of the whole object that making it through create()'s `T()` would otherwise
    // do before the field initialisers, which set every field anyway.
    EmptyCellBubble() {}
    // A cell whose look is made only once something needs it (finishLook): a shot's falls and
    // pops leave a hundred of these at once, and nearly all of them are shot into or taken
    // off again without their look, a bare unnamed node drawing nothing, ever being read. The
    // look is made before the cell is given a child, refreshed by the base's steps or updated,
    // so from outside the cell reads as one made with its look at once.
    static EmptyCellBubble* createAwaitingLook() { return engine::createRefWith(&EmptyCellBubble::initAwaitingLook); }
    bool awaitingLook() const { return awaitingLook_; }
    // Gives a cell made by createAwaitingLook the look create() gives at once.
    void finishLook() {
        if (!awaitingLook_) return;
        awaitingLook_ = false;
        buildLook(kEntry);
    }
    const char* typeName() const override { return "EmptyCellBubble"; }
    void refreshView() override {}
    void refreshMarkOverlay() override {}
    void update(float dt) override {
        finishLook();
        Bubble::update(dt);
    }
    // Whatever is hung under the cell comes after its look, as under a cell made with it.
    void addChild(engine::Node* child) override {
        finishLook();
        Bubble::addChild(child);
    }
    void addChild(engine::Node* child, int z) override {
        finishLook();
        Bubble::addChild(child, z);
    }
    void addChild(engine::Node* child, int z, int tag) override {
        finishLook();
        Bubble::addChild(child, z, tag);
    }
    void addChild(engine::Node* child, int z, const std::string& name) override {
        finishLook();
        Bubble::addChild(child, z, name);
    }
    int windAngle = -1;  // the angle of the fan blowing over the cell, -1 for none

protected:
    void lookNeeded() override { finishLook(); }

private:
    bool initAwaitingLook() {
        if (!Bubble::init()) return false;
        type = kType;
        awaitingLook_ = true;
        return true;
    }
    bool awaitingLook_ = false;
};

GAME_PLAIN_BUBBLE(BubbleType2, BubbleKind::kStone, 2985)
GAME_PLAIN_BUBBLE(BlastBubble, BubbleKind::kBlast, 3015, 0, 25, true)
GAME_PLAIN_BUBBLE(RainbowBallBubble, BubbleKind::kRainbowBall, 3021)
GAME_PLAIN_BUBBLE(WaterBallBubble, BubbleKind::kWaterBall, 3019, 0, 35, true)
GAME_PLAIN_BUBBLE(BirdBallBubble, BubbleKind::kBirdBall, 3022)
GAME_PLAIN_BUBBLE(BubbleType13, BubbleKind::kRandomProp, 3014)
GAME_PLAIN_BUBBLE(BubbleType15, BubbleKind::kPlain15, 3025)
GAME_PLAIN_BUBBLE(BubbleType17, BubbleKind::kLoop17, 3026, 0, 200, true)
GAME_PLAIN_BUBBLE(BubbleType18, BubbleKind::kPlain18, 3045)
GAME_PLAIN_BUBBLE(BubbleType23, BubbleKind::kPiece, 2986)
GAME_PLAIN_BUBBLE(BubbleType27, BubbleKind::kLoop27, 2990, 0, 60, true)
GAME_PLAIN_BUBBLE(BubbleType29, BubbleKind::kPlain29, 3038, 0, 0, false)
GAME_PLAIN_BUBBLE(BubbleType40, BubbleKind::kTouch40, 3092, 0, 0, false)
GAME_PLAIN_BUBBLE(BubbleType50, BubbleKind::kThreeShots, 3123, 0, 850, true)
GAME_PLAIN_BUBBLE(BubbleType53, BubbleKind::kHidden, -1)

// Fire booster ball (also a prop); reports color 10. Under a shell only the shell shows.
class FireBallBubble : public PlainLookBubble<BubbleKind::kFireBall, 2981, 0, 35, true> {
public:
    ENGINE_CREATE_FUNC(FireBallBubble)
    const char* typeName() const override { return "FireBallBubble"; }
    void refreshView() override;
};

// Magic booster ball: matches the color of the bubble it was aimed at.
class MagicBallBubble : public PlainLookBubble<BubbleKind::kMagicBall, 2983, 0, 35, true> {
public:
    ENGINE_CREATE_FUNC(MagicBallBubble)
    const char* typeName() const override { return "MagicBallBubble"; }
    BubbleColors storedColor() const override { return ownColor; }
    BubbleColors ownColor = BubbleColors::None;
};

// Plain prop with an idle that starts at one of five random offsets.
class BubbleType10 : public PlainLookBubble<BubbleKind::kIdleProp, 2992, 0, 0, false> {
public:
    ENGINE_CREATE_FUNC(BubbleType10)
    const char* typeName() const override { return "BubbleType10"; }
    void refreshView() override;
};

// Triggered special that takes the color of the bubble that touches it; the board keeps the
// bubbles it targets here.
class BubbleType14 : public PlainLookBubble<BubbleKind::kBottle, 3023, 0, 850, true> {
public:
    ENGINE_CREATE_FUNC(BubbleType14)
    const char* typeName() const override { return "BubbleType14"; }
    void refreshView() override;
    BubbleColors touchColor = BubbleColors::None;
    std::vector<engine::RefPtr<Bubble>> targets;
};

class BubbleType26 : public PlainLookBubble<BubbleKind::kPlain26, 2989> {
public:
    ENGINE_CREATE_FUNC(BubbleType26)
    bool init() override;
    const char* typeName() const override { return "BubbleType26"; }
    bool flag26 = false;
};

class BubbleType28 : public PlainLookBubble<BubbleKind::kPlain28, 3030, 0, 0, false> {
public:
    ENGINE_CREATE_FUNC(BubbleType28)
    bool init() override;
    const char* typeName() const override { return "BubbleType28"; }
    bool flag28 = false;
};

// Invisible carrier of a color.
class BubbleType47 : public PlainLookBubble<BubbleKind::kMirrorPart, -1> {
public:
    ENGINE_CREATE_FUNC(BubbleType47)
    static BubbleType47* create(BubbleColors color);
    const char* typeName() const override { return "BubbleType47"; }
    void refreshView() override;
    void refreshMarkOverlay() override;
    BubbleColors storedColor() const override { return ownColor; }
    BubbleColors ownColor = BubbleColors::None;
};

// Shows one of two pictures, chosen at random when it is made.
class BubbleType51 : public PlainLookBubble<BubbleKind::kSurprise, 3125, 0, 850, true> {
public:
    ENGINE_CREATE_FUNC(BubbleType51)
    bool init() override;
    const char* typeName() const override { return "BubbleType51"; }
    int variant51 = 0;
};

// Triggered special; the board keeps the bubbles it targets here.
class BubbleType55 : public PlainLookBubble<BubbleKind::kFireworks, 3134, 0, 0, false> {
public:
    ENGINE_CREATE_FUNC(BubbleType55)
    const char* typeName() const override { return "BubbleType55"; }
    std::vector<engine::RefPtr<Bubble>> targets;
};

// A house picture; can stand in the shooter.
class HouseBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(HouseBubble)
    bool init() override;
    const char* typeName() const override { return "HouseBubble"; }
};

#undef GAME_PLAIN_BUBBLE

// The names the board uses for some of these kinds.
using BubbleType3 = BlastBubble;
using BubbleType4 = FireBallBubble;
using BubbleType5 = MagicBallBubble;
using BubbleType6 = RainbowBallBubble;
using BubbleType7 = WaterBallBubble;
using BubbleType9 = BirdBallBubble;

}  // namespace game
