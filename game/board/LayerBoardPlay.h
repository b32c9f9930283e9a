#pragma once
// The gameplay layer of one level: the hexagonal board, the shooter, the aim line and the
// in-play widgets. The play scene creates exactly one per level; `instance` points at it while
// it lives, for the HUD and the level panels. What the rules show on the HUD or hand to the
// level panels goes through the board's screen (BoardScreen), which the play scene gives it.
//
// The methods are grouped by file: the life cycle (LayerBoardPlay.cpp), the grid
// (LayerBoardPlayGrid.cpp), the board build (LayerBoardPlayBuild.cpp), effects
// (LayerBoardPlayEffects.cpp), touch and aim (LayerBoardPlayAim.cpp), the shooter queue
// (LayerBoardPlayShooter.cpp) and the color fills and random picks the aim preview and the
// build share with the shot cycle (LayerBoardPlayMatching.cpp).
//
// Ownership: every bubble node is a child of `boardNode` (or of the layer, for the shooter)
// and the board storage keeps a reference of its own, so that a bubble taken out of the scene
// while still stored never leaves a dangling cell.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "game/base/RandomPool.h"
#include "game/board/AimPreviewCache.h"
#include "game/board/AimTrace.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "game/board/GridIndex.h"
#include "game/board/TouchRays.h"
#include "game/bubbles/BubbleContext.h"
#include "game/level/BubbleColors.h"
#include "game/level/BubbleKind.h"
#include "game/level/LevelRecord.h"

namespace engine {
class Action;
class EventListenerTouchOneByOne;
class SkeletonNode;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

namespace game {

class Bubble;
class EmptyCellBubble;
class LayerBoosterBall;
class LayerGuideTip;
class NodeBoosterCharge;
class NodeBubbleBottomRing;

class LayerBoardPlay : public engine::Layer, public BubbleContext {
public:
    // Layout-name entry of the board's own layout (frame, shots ring, HUD places).
    static constexpr int kSceneLayoutEntry = 1577;
    using BubbleRef = engine::RefPtr<Bubble>;
    using BoardRows = std::vector<std::vector<BubbleRef>>;

    static constexpr int kMode6RotationDecay = 3;
    // Shooter positions used until the shots ring has given its own.
    static constexpr engine::Vec2 kDefaultShooterPosition{360.0f, 150.0f};
    static constexpr engine::Vec2 kDefaultNextPosition{250.0f, 110.0f};

    // ---- statics -------------------------------------------------------------------------
    static LayerBoardPlay* instance;
    static int startTime;
    // The shared random queue (RandomPool) under the name the board's rules use.
    static inline std::vector<int>& rands = RandomPool::numbers;
    // [0] the current shooter bubble and aim origin, [1] the next bubble, [2] a third place.
    static std::vector<engine::Vec2> bottomBubblePoses;
    static int bottomLeftBubble;
    static int levelPlayTimes;
    static constexpr const char* kPlayTimesKey = "level_play_times";
    static constexpr const char* kAbTestKey = "a_test_bubble";

    static int nextRandom() { return RandomPool::next(); }

    // A board on a screen that shows nothing.
    ENGINE_CREATE_FUNC(LayerBoardPlay)
    // A board on `screen` (null: one that shows nothing).
    static LayerBoardPlay* create(std::unique_ptr<BoardScreen> screen);
    // Out of line: the members hold references to classes this header only names.
    LayerBoardPlay();
    // False, with the failure logged, when the current level's file does not load or the
    // board's layout is missing: no board is started then.
    bool init() override;
    bool initOnScreen(std::unique_ptr<BoardScreen> screen);
    BoardScreen& screen() const { return *screen_; }
    ~LayerBoardPlay() override;
    const char* typeName() const override { return "LayerBoardPlay"; }
    void update(float dt) override;

    void refreshTargetCounter();
    // Enables the touch blocker when `on` is false and disables it when true (kept inverted, as
    // the panels that call it expect).
    void setTouchBlocker(bool on);
    // Also counts as a board change (see boardRevision).
    void clearAllMarks();
    // Sets every bubble's marks and redraws their highlight.
    void clearAllMarksAndRefresh();

    // ---- what the bubble kinds ask of the board ----------------------------------------------
    int levelPlays() const override { return levelPlayTimes; }
    engine::Node* overlayLayer() const override { return overlayNode; }
    float overlayScale() const override { return bubbleScale; }
    bool isBlueBallArmed() const override;

    // ---- grid ------------------------------------------------------------------------------
    // Every board pass asks for cells one by one: kept inline.
    Bubble* bubbleAt(GridIndex cell) const {
        if (cell.col < 0 || cell.row < 0 || cell.row >= static_cast<int>(board.size())) return nullptr;
        const auto& row = board[static_cast<size_t>(cell.row)];
        if (cell.col >= cols || cell.col >= static_cast<int>(row.size())) return nullptr;
        return row[static_cast<size_t>(cell.col)].get();
    }
    bool isValidCell(GridIndex cell) const { return geometry.isValidCell(cell); }
    engine::Vec2 unrotatedCellPosition(GridIndex cell) const { return geometry.unrotatedCellPosition(cell); }
    engine::Vec2 cellPosition(GridIndex cell) const { return geometry.cellPosition(cell); }
    GridIndex unrotatedCellAt(const engine::Vec2& p) const { return geometry.unrotatedCellAt(p); }
    GridIndex cellAt(const engine::Vec2& p) const { return geometry.cellAt(p); }
    std::vector<GridIndex> neighbourCells(GridIndex cell) const;
    std::vector<Bubble*> neighbourBubbles(GridIndex cell) const;
    std::vector<Bubble*> bubblesAtDistance(GridIndex centre, int n) const;
    void placeBubble(GridIndex cell, Bubble* b, bool removeOld);
    // Bumped by every change of a cell's bubble or of bubble colors outside a shot, by every
    // clear of the marks and by every shot fired: the aim preview keeps its marks only while
    // it stays the same.
    uint32_t boardRevision = 0;
    void noteBoardChanged() { ++boardRevision; }
    Bubble* placeEmptyBubble(GridIndex cell, bool removeOld);
    // The empty cell a bubble leaves when it falls or pops during a shot, the bubble staying in
    // the scene for its exit. A shot leaves a hundred at once, and nothing reads an empty
    // cell's node in the frame it appears: its node place in the board follows in the next
    // frame's update (finishEmptyCells), and its look, a bare node that draws nothing, only
    // once something needs it (EmptyCellBubble::createAwaitingLook).
    Bubble* placeEmptyBubbleAfterExit(GridIndex cell);
    // Gives the cells placeEmptyBubbleAfterExit made in earlier frames their place under
    // boardNode, where placeEmptyBubble puts them at once; a cell no longer in its place on the
    // board goes as it came. The layer's update calls it first thing.
    void finishEmptyCells();
    // The same for the cells made before `frame`: what the update of that frame would finish.
    void finishEmptyCellsMadeBefore(unsigned long frame);
    engine::Vec2 topLinePosition() const { return geometry.topLinePosition(); }
    Bubble* firstBubbleOfType(int type) const;
    void ensureEmptyBottomRows();
    // One more row of empty cells below the board.
    void addEmptyRow();
    void refreshAllBubbles();
    void repositionBubbles();
    int countOccupiedRows() const;
    // Colors, kinds and counts of the board (the live-row count first).
    void surveyBoard();

    // ---- board build -----------------------------------------------------------------------
    void buildBoard();
    // Lists the mirror-boss cores of the board in board order (top row first) as the targets.
    void collectTargetBubbles();
    void placeEventTickets();
    void tuneColorsForDifficulty();
    BubbleColors mostFrequentColor(const std::vector<GridIndex>& cells) const;
    void flyEventTicket(Bubble* b);
    Bubble* pickRandomPlainBubble(bool onScreen);

    // ---- effects and small operations --------------------------------------------------------
    static engine::Node* playLayoutEffect(engine::Node* parent, const std::string& layoutPath, const engine::Vec2& pos,
                                          int frames);
    engine::SkeletonNode* playSkeletonEffect(const std::string& skelPath, const std::string& atlasPath,
                                             const std::string& animation, float duration, const engine::Vec2& pos);
    static void playTrailEffect(engine::Node* parent, const engine::Vec2& pos, engine::Action* move);
    void refreshGearLinks();
    BubbleColors currentShooterColor() const;
    int currentShooterType() const;
    void rebuildBoardColors();

    // ---- touch and aim -----------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    int updateAimDisplay(engine::Vec2 offset);
    void traceAimPath(const engine::Vec2& aim);
    void applyAimColors();
    void markReachableBubbles();
    std::vector<Bubble*> reachableEmptyCells();
    std::vector<Bubble*> reachableEmptyCellsNextToColor(BubbleColors c);
    bool isReachable(GridIndex cell) const;

    // ---- shooter queue -----------------------------------------------------------------------
    BubbleColors nextShooterColor() override;
    BubbleColors randomBoardColor();
    std::vector<BubbleColors> searchBestColors();
    std::vector<Bubble*> touchableColorBubbles();
    void refillShooterQueue(float delay);
    void trySwapShooterBubbles(const engine::Vec2& offset);
    void layoutShooterQueue();
    void insertShooterBubble(Bubble* b);
    void checkShooterColors();
    void syncMimicBubbles(int rowsToScan);

    // ---- level start and booster balls (the parts the board's own steps need) ---------------
    void startPlay();
    void showShooterBubbles(bool recolor, float delay);
    void useBooster(int slot);
    void cancelBooster();
    // Hides the aim and clears its marks, then hands the shot to the shot cycle.
    void fireShot();

    // ---- color fills and picks shared by the preview and the landing -------------------------
    int markGroupByColor(GridIndex start, BubbleColors color, int minCount, int startDelay, bool flag);
    int markGroupLikeBubble(GridIndex start, Bubble* reference, int minCount, int startDelay, bool flag);
    bool isShieldedByRotator(const Bubble* b) const;
    int touchNeighbours(Bubble* shot, GridIndex cell, bool real);

    // ---- state (fields of one level) -----------------------------------------------------------
    // The board's size and scroll state live in `geometry`; the names below are the same
    // values under the names the play rules use.
    BoardGeometry geometry;
    int& rows = geometry.rows;
    int& cols = geometry.cols;
    int& visibleRowLimit = geometry.visibleRowLimit;
    int& liveRows = geometry.liveRows;
    GridIndex& rotationCentreCell = geometry.rotationCentreCell;
    float& rotationAngle = geometry.rotationAngle;
    int level = 1;
    engine::Size visibleSize;
    BoardRows board;
    float bubbleDiameter = 0;
    float bubbleScale = 0;

    engine::Node* boardNode = nullptr;
    engine::Node* underlayNode = nullptr;
    engine::Node* overlayNode = nullptr;
    engine::Node* bottomLayerNode = nullptr;
    engine::Node* topLayerNode = nullptr;
    engine::Node* topBand = nullptr;
    engine::Node* sceneLayout = nullptr;
    engine::Widget* touchBlocker = nullptr;
    NodeBubbleBottomRing* shotsRing = nullptr;
    NodeBoosterCharge* boosterCharge = nullptr;
    LayerBoosterBall* boosterBall = nullptr;
    LayerGuideTip* guideTip = nullptr;
    std::vector<BubbleRef> shooterBubbles;
    engine::RefPtr<engine::Node> currentBubbleMarker;
    engine::Node* launcherNode = nullptr;
    engine::RefPtr<engine::Timeline> launcherTimeline;

    bool levelFinished = false;
    bool inputBlocked = false;
    bool outOfShots = false;
    int comboCount = 0;
    int targetCount = 0;
    int secondTargetCount = 0;
    // Mode 3: the mirror-boss cores still standing, in board order; the racoon sits on the
    // first. Held, so that a removed one never dangles here, and so is the racoon, which
    // leaves with its core when that core goes another way than by a hit or a drop.
    std::vector<BubbleRef> targetBubbles;
    engine::RefPtr<engine::SkeletonNode> racoonSkeleton;

    engine::Node* villainNode = nullptr;
    engine::RefPtr<engine::Timeline> villainTimeline;
    engine::SkeletonNode* villainSkeleton = nullptr;
    GridIndex villainCell;
    BossThrowData villainThrow;

    Bubble* rotationCentre = nullptr;
    float rotationSpeed = 0;

    // Survey results.
    std::set<BubbleColors> colorsOnBoard;
    std::array<bool, BubbleKind::kCount> kindsOnBoard{};
    bool hasRotators = false;
    bool hasVolcanoes = false;
    int gemCount = 0;
    int typeTenCount = 0;
    bool hasFlyOverlays = false;

    // Aim state and visuals.
    GridIndex aimTargetCell;
    GridIndex leafStopCell;
    std::vector<engine::Vec2> aimPath;
    std::vector<engine::Vec2> aimPathToLeaf;
    engine::Vec2 aimEndPoint{-1000.0f, -100.0f};
    bool aimLeftBottom = false;
    engine::Node* aimContainer = nullptr;
    engine::Node* aimTargetMarker = nullptr;
    engine::Node* aimPointer = nullptr;
    std::array<engine::Node*, 4> aimSegments{};
    std::array<engine::Node*, 4> aimBounceMarks{};
    std::vector<engine::Node*> aimLineImages;
    std::vector<engine::Node*> aimDotImages;
    std::vector<engine::Node*> aimBounceImages;
    std::array<engine::Node*, 6> aimEndMarkers{};
    engine::Sprite* landingPreview = nullptr;
    engine::Node* boosterPreview = nullptr;
    // The walker of the walking-path mode, when there is one (its opacity follows the aim),
    // its cell, and the cell it heads for (whose row the HUD's path counter shows).
    engine::Node* walkerSkeleton = nullptr;
    GridIndex walkerCell;
    GridIndex pathGoal;

    // Pending flyers and their targets of the turn end, emptied by each build.
    std::vector<Bubble*> pendingFlyers;
    std::vector<GridIndex> pendingFlyerTargets;

private:
    void createSceneLayouts();
    void createShooter();
    void createAimVisuals();
    void createWidgets();
    void attachCloudSkeletons();
    void startModeIntro();
    void buildCells();
    void createTopBand();
    AimSettings aimSettings() const;
    void hideAimPath();
    AimPreviewKey aimPreviewKey(bool leafPassed) const;
    AimBoardStamp aimBoardStamp() const;
    // Marks what the aim at aimTargetCell would take; the answer of updateAimDisplay. With
    // `clearListed` the old marks are those of the preview's list. `fillOnly` tells that the
    // marks now are exactly those the color fill made (fillMarks_ when it succeeded).
    int markAimPreview(const AimPreviewKey& key, bool clearListed, bool& repeatable, bool& fillOnly);
    // Unmarks the whole board, or only the preview's list when that holds every mark.
    void clearAimMarks(bool clearListed);
    // The fill's marked bubbles in board order into fillMarks_; false when that list could
    // differ from a sweep of the board.
    bool listFillMarks();
    // Redraws the mark highlights; with `onlyChanged`, only those of the bubbles marked before
    // or now (the others are known to show no mark), with `fromFill` taking fillMarks_ for the
    // bubbles marked now.
    void refreshAimHighlights(bool onlyChanged, bool fromFill = false);
    void setAimTextures(int set);
    Bubble* newShooterBubble(BubbleColors color, const engine::Vec2& at);

    std::unique_ptr<BoardScreen> screen_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    std::vector<uint8_t> reachable_;
    AimPreviewCache aimPreview_;
    // The aim preview's work list: the marks of its color fill, in board order.
    std::vector<GridIndex> fillMarks_;
    // The color search's note per cell (row * cols + col) of the group measured in it that holds
    // the cell: {search pass, group}.
    std::vector<std::pair<unsigned, int>> measuredGroupOf_;
    unsigned bestColorPass_ = 0;
    // The cells the color search's rays cross, kept while the shooter and the board stay put.
    TouchRays touchRays_;
    // The cells placeEmptyBubbleAfterExit made that wait for their board place, in the order made,
    // with the frame count they were made at.
    struct AwaitingCell {
        engine::RefPtr<EmptyCellBubble> cell;
        unsigned long madeInFrame;
    };
    std::vector<AwaitingCell> emptiesAwaitingPlace_;
};

}  // namespace game
