#pragma once
// The base of every object on a board cell: its kind, cell, removal mark, rope, covers and
// overlay flags, the queries the board's rules ask, and the look built from that state.
//
// The board (and the level editor) change the public fields and then call refreshView, which
// creates and removes overlay nodes so that the look always follows the state; removals of
// ice, dirt, chain, rope, net and shell play their removal effect at that moment.
//
// Bubbles never depend on the gameplay layer existing: without the board's top root the fly,
// snow-monster and octopus skeletons sit on the bubble itself; nodes a bubble places on board
// layers are held by reference and taken away when the bubble goes.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/level/BubbleColors.h"
#include "game/level/BubbleKind.h"
#include "game/level/BubbleTopKind.h"
#include "game/level/LevelRecord.h"
#include "game/ui/BubbleColorSprites.h"

namespace game {

class ColorBubble;

// The removal marks of the board; only these three mean something to the bubble itself.
enum BubbleMarkTypes : int {
    kMarkNone = 0,
    kMarkColorMatch = 1,
    kMarkOwnHighlight = 7,
    kMarkWithoutHighlight = 10,
};

class Bubble : public engine::Node {
public:
    // ---- statics set by the gameplay layer --------------------------------------------------
    // Bubble art set 0, 1 or 2 (any other value reads as set 0).
    static constexpr int& bubbleSet = BubbleColorSprites::artSet;
    // Board node above the bubbles that carries the fly, snow-monster and octopus skeletons.
    // Not owned; the layer that sets it clears it before it goes.
    static engine::Node* nodeTopRoot;
    // Board node below the bubbles (the boss's floor effect).
    static engine::Node* nodeBottomRoot;
    // The names the gameplay layer's build uses for the same two nodes.
    static engine::Node*& topLayerNode;
    static engine::Node*& bottomLayerNode;

    ~Bubble() override;
    bool init() override;
    const char* typeName() const override { return "Bubble"; }
    // A bubble shows itself through its child nodes only (no kind draws on its own), so an
    // empty cell's bubble, with no children, is passed over by the board's draw.
    bool drawsContent() const override { return false; }
    void update(float dt) override;
    // Shows or hides the removal-mark highlight.
    virtual void refreshMarkOverlay();
    // Counts the calls of refreshMarkOverlay, so that the aim preview can tell whether anyone
    // else has redrawn a highlight since its own last update.
    static inline uint32_t markOverlayRefreshes = 0;
    // Rebuilds the look from the state, then refreshMarkOverlay. Kinds call this first.
    virtual void refreshView();

    // ---- factories (one per level-data shape) -------------------------------------------------
    // Keyword format cells; (0, 0, c, r) is the empty cell the board puts on free cells.
    static Bubble* createFromCellCode(int code, int extra, int column, int row);
    // Text format records; the board sets column and row afterwards.
    static Bubble* createFromLevelRecord(int typeID, int subType, int dataValue, int overlays, int randomBubbleId,
                                         int column, int boardRow);
    // XML and JSON format cells; null for a kind this factory does not make.
    static Bubble* createFromConfig(const BubbleConfigData& cell);
    // A random special: rainbow, water, green, fire ball or the type-13 prop.
    static Bubble* createRandomPropBubble();
    // Only type 2 is made this way; null for every other kind.
    static Bubble* createByType(int type);

    // Color of a random group code, with the same-code memory of the level files.
    static BubbleColors groupRandomColor(int code);
    // Forgets the remembered group color (a new level starts from a clean memory).
    static void resetGroupColorMemory();
    // A color of the level's random list (1..5 when it is empty), from the shared queue.
    static BubbleColors randomColor();

    // ---- queries -------------------------------------------------------------------------------
    bool isEmpty() const { return type == BubbleKind::kEmpty; }
    // Inline for the color kind, which the board's walks ask the most.
    BubbleColors color() const {
        if (type != BubbleKind::kColor) return colorOfOtherKind();
        return showsStoredColor() ? storedColor() : BubbleColors::None;
    }
    // Whether a color bubble shows its stored color: a hiding chain, a closed helmet, a rope,
    // a cover or a vine shows none.
    bool showsStoredColor() const {
        return !(colorHiddenByChain() || helmetClosed() || ropeStage == 2 || coverState == 2 || vineCoverState == 2);
    }
    bool isActiveColorBubble() const { return type == BubbleKind::kColor && dimState != 2; }
    bool hasGem() const { return type == BubbleKind::kColor && hasTop(BubbleTopKind::Gem); }
    bool hasExtraShots() const { return hasTop(BubbleTopKind::ExtraShots); }
    bool isTriggeredSpecial() const;
    bool isTouchBlocked() const;
    bool isFullyBlocked() const;
    bool isLandingCell() const;
    bool isPathCell() const;
    bool countsAsBubble() const;
    bool matchesColor(BubbleColors c, bool strictShell, bool strictBlocked) const;
    bool matchesBubble(const Bubble* other, bool strictShell) const;

    // Overlay flags by kind; a kind outside 0..22 reads as unset and is never written.
    bool hasTop(BubbleTopKind kind) const {
        const int k = static_cast<int>(kind);
        return k >= 0 && k < kBubbleTopKindCount && topFlags[static_cast<size_t>(k)] != 0;
    }
    void setTop(BubbleTopKind kind, bool on) { setTopKind(static_cast<int>(kind), on); }
    // The same by number, for kinds read from level files. False when the kind was ignored.
    bool setTopKind(int kind, bool on);

    // The color field of the color-bubble family and of the kinds with a color of their own
    // (types 5, 34, 46, 47, 58); None for the others.
    virtual BubbleColors storedColor() const { return BubbleColors::None; }
    // The second color of a color bubble; None for the others.
    virtual BubbleColors storedSecondColor() const { return BubbleColors::None; }
    // The sprite that shows the color (color-bubble family); null for the others.
    virtual engine::Node* colorSpriteNode() const { return nullptr; }
    // The bubble as a member of the color-bubble family, null for the others (a cast that
    // every dropped bubble asks for).
    virtual ColorBubble* asColorBubble() { return nullptr; }

    // ---- state changes with their own animation ------------------------------------------------
    void rotateArrow();
    void toggleOpenCover();
    void toggleDimmed();
    void setVineCover(int state);

    // ---- pop effects -----------------------------------------------------------------------------
    static std::string popEffectLayoutPath(BubbleColors c);
    engine::Node* createPopEffectNode() const;
    engine::Timeline* createPopEffectTimeline() const;
    // The plain sprite of a color in the current art set.
    static const std::string& colorSpritePath(BubbleColors c) { return BubbleColorSprites::path(c); }

    // ---- fields (read and written by the board) ---------------------------------------------------
    engine::Node* viewRoot = nullptr;            // the look; every overlay is its child
    engine::RefPtr<engine::Timeline> viewTimeline;  // the look's own timeline, when the kind has one
    engine::RefPtr<engine::Node> ropeNode;
    bool hasDirt = false;
    int arrowAngle = -1;
    engine::RefPtr<engine::Timeline> plusMinusTimeline;
    int connectionMark = 1;
    int vineCoverState = -1;
    bool hasLantern = false;
    engine::RefPtr<engine::Node> arrowNode;
    int vineChainValue = -1;
    int helmetState = -1;
    engine::RefPtr<engine::Node> plusTwoNode;
    int shiftDirection = -1;
    int dimState = -1;
    engine::RefPtr<engine::Node> plusMinusNode;
    bool minusTwo = false;
    bool chained = false;
    int column = 0;
    int row = 0;
    engine::RefPtr<engine::Timeline> shiftTimeline;
    engine::RefPtr<engine::Node> dirtNode;
    // The look of the mark highlight shown; the highlight last taken down, as built apart from
    // its timeline's values, and its look: an aim sweep marks and unmarks the same bubbles
    // over and over.
    int highlightEntry = 0;
    engine::RefPtr<engine::Node> spareHighlight;
    int spareHighlightEntry = 0;
    engine::RefPtr<engine::Node> chainNode;
    bool plusTwo = false;
    engine::RefPtr<engine::Timeline> vineCoverTimeline;
    int markKind = kMarkNone;
    engine::RefPtr<engine::Node> minusTwoNode;
    int arrowStep = 0;
    std::array<uint8_t, kBubbleTopKindCount> topFlags{};
    int elvesCount = 0;
    int alienCount = 0;
    bool keepZOrder = false;
    int coverState = -1;
    engine::RefPtr<engine::SkeletonNode> flySkeleton;
    engine::RefPtr<engine::Node> shellNode;
    engine::RefPtr<engine::Node> iceNode;
    engine::RefPtr<engine::Node> netNode;
    engine::RefPtr<engine::SkeletonNode> snowMonsterSkeleton;
    engine::RefPtr<engine::SkeletonNode> octopusSkeleton;
    engine::RefPtr<engine::SkeletonNode> helmetSkeleton;
    engine::RefPtr<engine::SkeletonNode> goldenBeetlesSkeleton;
    engine::RefPtr<engine::Node> beeCellNode;
    engine::RefPtr<engine::Node> beeCellsNode;
    engine::RefPtr<engine::SkeletonNode> alienSkeleton;
    engine::RefPtr<engine::Node> shiftNode;
    engine::RefPtr<engine::Node> vineChainNode;
    int plusMinusValue = 0;
    int ironChainCode = -1;
    int type = BubbleKind::kEmpty;
    int ropeStage = -1;
    float markDistance = -1.0f;
    int cellCode = 0;
    // Written by the board's hold check (1 held, -1 loose, 0 empty cell reached).
    int holdState = 0;

    // Whether an iron chain or a vine chain hides the color of a color bubble.
    bool colorHiddenByChain() const {
        const bool ironHides = (ironChainCode >= 16 && ironChainCode <= 18) || (ironChainCode >= 35 && ironChainCode <= 40);
        const bool vineHides = vineChainValue != -1 && vineChainValue != 210;
        return ironHides || vineHides;
    }
    bool helmetClosed() const { return hasTop(BubbleTopKind::Helmet) && helmetState == 0; }

protected:
    // Whether any of the references holds something.
    template <typename... Held>
    static bool anyHeld(const Held&... held) {
        return (reinterpret_cast<uintptr_t>(held.get()) | ...) != 0;
    }
    // Whether any overlay flag is set.
    bool hasAnyTop() const;
    // color() of every kind but the color kind.
    BubbleColors colorOfOtherKind() const;
    // The kind's look: the layout of `entry` (an empty node when it is missing or the entry is
    // negative) added as the bubble's child. With from >= 0 its timeline runs on it (an empty one when the file has
    // none) on from..to with the loop flag.
    void buildLook(int entry, int from = -1, int to = -1, bool loop = false);
    void setViewRoot(engine::Node* node);
    // Called by the base's steps that read the look when there is none yet: a kind that makes
    // its look late (an empty cell) makes it here.
    virtual void lookNeeded() {}
    // Whether the kind's own update has work every frame from the start. Other bubbles are
    // scheduled only once they are given a fly, snow-monster or octopus skeleton to keep over
    // them: a board of a hundred bubbles would otherwise cost the scheduler a hundred entries
    // a frame that do nothing.
    virtual bool updatesEveryFrame() const { return false; }

private:
    // Schedules the update (its own work and placing the top-root skeletons), once in the
    // bubble's life.
    void followTopCreatures();
    bool followsTopCreatures_ = false;
    void applyZOrder();
    // False only when no overlay flag or field is set and no overlay node is held: then the
    // overlay steps of refreshView (all but the cover's) would each change nothing.
    bool mayShowOverlays() const;
    // `held` while it is still a child of viewRoot; otherwise null, and `held` let go.
    engine::Node* shownChild(engine::RefPtr<engine::Node>& held) const;
    // The cover and the mark highlight put up by their steps (the only ones giving children
    // those names).
    engine::RefPtr<engine::Node> coverNode_;
    engine::RefPtr<engine::Node> highlightNode_;
    void refreshShell();
    void refreshBeeCells();
    void refreshIce();
    void refreshDirt();
    void refreshChain();
    void refreshRope();
    void refreshShift();
    void refreshArrow();
    void refreshCover();
    void refreshHelmet();
    void refreshNet();
    void refreshPlusMinus();
    void refreshVineChain();
    void refreshTopCreatures();
    void refreshGoldenBeetles();
    void refreshAlien();
    engine::SkeletonNode* addTopRootSkeleton(const char* stem, const char* animation);
    void placeTopRootSkeleton(engine::SkeletonNode* skeleton) const;
    void dropTopRootSkeleton(engine::RefPtr<engine::SkeletonNode>& skeleton);
};

}  // namespace game
