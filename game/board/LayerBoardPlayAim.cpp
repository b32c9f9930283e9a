// Touch input and aiming of the gameplay layer: the three touch callbacks, the aim display
// with its preview marks, the trace of the path over the real board, the aim colors, and the
// reachable cells some specials drop bubbles into.
#include <algorithm>
#include <cmath>
#include <deque>
#include <typeinfo>

#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ImageView.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/LayerGuideTip.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kPointerEntry = 1639;
constexpr int kSegmentEntry = 1641;
constexpr int kSegmentLineEntry = 182;
constexpr int kSegmentDotHolderA = 1646;
constexpr int kSegmentDotHolderB = 1649;
constexpr int kSegmentDotEntry = 220;
constexpr int kBounceMarkEntry = 1651;
constexpr int kEndMarkersEntry = 1657;
constexpr int kBoosterPreviewEntry = 1658;
constexpr const char* kLandingPreviewFrame = "zoo/enclosing/path_qualified.png";
// Divides the length of a path leg to get the vertical scale of its segment: a leg 180 units long
// is drawn with scaleY 0.5.
constexpr float kSegmentArtLength = 360.0f;
// Horizontal scale by leg, each 0.6 times the one before, so later legs look thinner.
// createAimVisuals indexes this table with positions of aimSegments, so it needs at least as many
// entries as that array.
constexpr float kSegmentScales[4] = {1.0f, 0.6f, 0.36f, 0.216f};
constexpr float kBounceScales[4] = {1.0f, 0.7f, 0.49f, 0.343f};

// The pictures of one look of the aim line, and which of the six end markers it shows.
struct AimTextures {
    const char* pointer;
    const char* line;
    const char* dots;
    const char* bounce;
    // Used unchecked as an index into aimEndMarkers, so it has to stay within that array.
    int endMarker;
};
// The row number is the set number that aimTextureSet returns, 0 to 8. Moving or inserting a row
// means changing the returns there too.
constexpr AimTextures kAimTextures[] = {
    {"zoo/sad/corb_police.png", "zoo/sad/corb_ski.png", "zoo/sad/corb_festival.png", "zoo/sad/fina_everything.png", 3},
    {"zoo/sad/corb_interview.png", "zoo/sad/fina_mummy.png", "zoo/sad/corb_regard.png", "zoo/sad/fina_sell.png", 1},
    {"zoo/sad/corb_police.png", "zoo/sad/corb_persistence.png", "zoo/sad/corb_print.png", "zoo/sad/fina_big.png", 3},
    {"zoo/sad/corb_glad.png", "zoo/sad/corb_plan.png", "zoo/sad/corb_memory.png", "zoo/sad/fina_wait.png", 0},
    {"zoo/sad/corb_californian.png", "zoo/sad/corb_callback.png", "zoo/sad/corb_signature.png",
     "zoo/sad/fina_alarmclock.png", 2},
    {"zoo/sad/corb_interview.png", "zoo/sad/corb_pinvoke.png", "zoo/sad/corb_rewrite.png", "zoo/sad/fina_mix.png", 1},
    {"zoo/sad/corb_glad.png", "zoo/sad/corb_generate.png", "zoo/sad/corb_odr.png", "zoo/sad/fina_data_bound.png", 0},
    {"zoo/sad/corb_radian.png", "zoo/sad/corb_right.png", "zoo/sad/corb_driver.png", "zoo/sad/fina_alias.png", 4},
    {"zoo/sad/corb_uri.png", "zoo/sad/corb_runtime.png", "zoo/sad/corb_shy.png", "zoo/sad/fina_america.png", 5},
};

// The look of the armed ball, else of the shooter color; -1 for none.
int aimTextureSet(int color) {
    // An armed ball wins over the color: a rainbow ball with shooter color 12 gives set 1, not 0.
    if (LayerBoosterBall::isBlueBall()) return 0;
    if (LayerBoosterBall::isRainbowBall() || LayerBoosterBall::isBirdBall() || LayerBoosterBall::isMagicBall()) return 1;
    if (LayerBoosterBall::isWaterBall()) return 2;
    if (LayerBoosterBall::isFireBall()) return 3;
    if (LayerBoosterBall::isGreenBall()) return 4;
    switch (color) {
        case 12: return 0;
        case 11: return 1;
        // applyAimColors passes 4 for a house shooter as well, so without an armed ball it shares
        // this look.
        case 4: case 8: return 2;
        case 10: return 3;
        case 3: return 4;
        case 2: case 7: return 5;
        case 1: return 6;
        case 5: return 7;
        case 6: return 8;
        default: return -1;
    }
}

// The casts give null for a null node or for any other node class, and such a node is left as it
// is.
void setPicture(engine::Node* node, const char* frame) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadTexture(frame);
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setSpriteFrame(std::string(frame));
}

// The first flag that is set decides, so the order matters if two balls are armed at once.
AimBall armedBall() {
    if (LayerBoosterBall::isBlueBall()) return AimBall::Blue;
    if (LayerBoosterBall::isRainbowBall()) return AimBall::Rainbow;
    if (LayerBoosterBall::isWaterBall()) return AimBall::Water;
    if (LayerBoosterBall::isBirdBall()) return AimBall::Bird;
    if (LayerBoosterBall::isFireBall()) return AimBall::Fire;
    if (LayerBoosterBall::isMagicBall()) return AimBall::Magic;
    if (LayerBoosterBall::isGreenBall()) return AimBall::Green;
    return AimBall::None;
}

// The real board as the aim trace reads it.
class LayerAimBoard : public AimBoard {
public:
    // Keeps a reference to the layer, so the view must not outlive it; the callers build one on
    // the stack for a single trace. With shields false, the rotator lookup is skipped altogether.
    LayerAimBoard(const LayerBoardPlay& layer, bool shields) : layer_(layer), shields_(shields) {}
    AimCellInfo cellInfo(GridIndex cell) const override {
        AimCellInfo info;
        const Bubble* b = layer_.bubbleAt(cell);
        // A cell without a bubble returns the defaults; exists is set only past this point.
        if (!b) return info;
        info.exists = true;
        info.kind = b->type;
        info.empty = b->isEmpty();
        info.landing = b->isLandingCell();
        // Dimmed bubbles in state 2 and color pads let the ray through although they are not empty
        // cells.
        info.rayPasses = b->isEmpty() || b->dimState == 2 || b->type == BubbleKind::kColorPad;
        // The shield looks at up to twelve cells around; the trace asks it of landing cells only.
        info.shielded = shields_ && info.landing && layer_.isShieldedByRotator(b);
        info.blocksPassing = b->hasTop(BubbleTopKind::Ice) || b->hasTop(BubbleTopKind::BeeCell) ||
                             b->hasTop(BubbleTopKind::AlienMonster);
        // Neither class has subclasses: the exact type says what a cast would.
        const std::type_info& look = typeid(*b);
        // The static casts rely on the exact match. Should either class gain a subclass, its
        // objects would fail these comparisons and reach the trace without their arrow or wall
        // data.
        if (look == typeid(EmptyCellBubble)) info.arrowDirection = static_cast<const EmptyCellBubble*>(b)->windAngle;
        if (look == typeid(BounceWallBubble)) {
            const auto* wall = static_cast<const BounceWallBubble*>(b);
            info.deflectorCode = wall->wallCode;
            // The angle is read from the view node, so the trace reflects the mirror as it is
            // turned at this moment; without a view it counts as unrotated.
            info.mirrorRotation = wall->viewRoot ? wall->viewRoot->getRotation() : 0.0f;
        }
        return info;
    }

private:
    const LayerBoardPlay& layer_;
    bool shields_;
};

}  // namespace

// Needs boardNode, which buildBoard creates; without it the aim fields stay untouched. The line,
// dot and bounce picture lists are appended to and not emptied first.
void LayerBoardPlay::createAimVisuals() {
    if (!boardNode) return;
    // The whole aim display: shown while a valid aim is held.
    aimContainer = engine::Node::create();
    // Both names refer to one node, so when updateAimDisplay hides the target marker it hides the
    // path, pointer and previews with it.
    aimTargetMarker = aimContainer;
    boardNode->addChild(aimContainer, 6);
    aimContainer->setVisible(false);
    const engine::Vec2 shooter = bottomBubblePoses.empty() ? kDefaultShooterPosition : bottomBubblePoses[0];

    if ((aimPointer = engine::LayoutReader::createNode(layoutName(kPointerEntry)))) {
        aimPointer->setPosition(shooter);
        aimContainer->addChild(aimPointer);
    }
    for (size_t i = 0; i < aimSegments.size(); ++i) {
        engine::Node* segment = engine::LayoutReader::createNode(layoutName(kSegmentEntry));
        // A bare node takes the place of a layout that fails to load, so the array slot is filled
        // and the picture lookups below simply find nothing.
        if (!segment) segment = engine::Node::create();
        aimContainer->addChild(segment);
        runLayoutTimeline(segment, layoutName(kSegmentEntry), 0, 121, true);
        segment->setVisible(false);
        // Only the width is fixed here; updateAimDisplay sets the height scale of a leg from its
        // length.
        segment->setScaleX(kSegmentScales[i]);
        segment->setPosition(shooter);
        aimSegments[i] = segment;
        if (engine::Node* line = segment->getChildByName(layoutName(kSegmentLineEntry))) aimLineImages.push_back(line);
        for (int holder : {kSegmentDotHolderA, kSegmentDotHolderB})
            if (engine::Node* h = segment->getChildByName(layoutName(holder)))
                if (engine::Node* dot = h->getChildByName(layoutName(kSegmentDotEntry))) aimDotImages.push_back(dot);
    }
    for (size_t i = 0; i < aimBounceMarks.size(); ++i) {
        engine::Node* mark = engine::LayoutReader::createNode(layoutName(kBounceMarkEntry));
        if (!mark) mark = engine::Node::create();
        aimContainer->addChild(mark);
        runLayoutTimeline(mark, layoutName(kBounceMarkEntry), 0, 120, true);
        mark->setVisible(false);
        mark->setScale(kBounceScales[i]);
        aimBounceMarks[i] = mark;
        // The first two children receive the bounce picture of the current look; further children
        // keep their own.
        int kept = 0;
        for (engine::Node* child : mark->getChildren())
            if (kept < 2) {
                aimBounceImages.push_back(child);
                ++kept;
            }
    }
    if (engine::Node* markers = engine::LayoutReader::createNode(layoutName(kEndMarkersEntry))) {
        markers->setPosition(shooter);
        aimContainer->addChild(markers);
        // Marker names count from one: index 0 is "Node01" and index 3 is "Node04". A name that is
        // not found leaves a null entry, which setAimTextures checks for.
        for (size_t k = 0; k < aimEndMarkers.size(); ++k)
            aimEndMarkers[k] = markers->getChildByName("Node0" + std::to_string(k + 1));
    }
    if ((landingPreview = engine::Sprite::createWithSpriteFrameName(kLandingPreviewFrame))) {
        landingPreview->setScale(bubbleScale);
        landingPreview->setVisible(false);
        aimContainer->addChild(landingPreview);
    }
    if ((boosterPreview = engine::LayoutReader::createNode(layoutName(kBoosterPreviewEntry)))) {
        boosterPreview->setScale(bubbleScale);
        boosterPreview->setVisible(false);
        aimContainer->addChild(boosterPreview);
        runLayoutTimeline(boosterPreview, layoutName(kBoosterPreviewEntry), 0, 90, true);
    }
}

// Built anew on each call, so the armed ball, the shooter position and the screen width are
// current for each touch event.
AimSettings LayerBoardPlay::aimSettings() const {
    AimSettings s;
    // The same fallback as in createAimVisuals, so that touch offsets and the drawn pointer start
    // from one point.
    s.shooter = bottomBubblePoses.empty() ? kDefaultShooterPosition : bottomBubblePoses[0];
    s.width = visibleSize.width > 0 ? visibleSize.width : 720.0f;
    s.tallScreen = isTallScreen();
    s.ball = armedBall();
    s.deflectorsOnBoard = kindsOnBoard[BubbleKind::kWall];
    s.rotatorsOnBoard = kindsOnBoard[BubbleKind::kRotator];
    s.arrowCellsOnBoard = kindsOnBoard[BubbleKind::kFan];
    return s;
}

// While a shot resolves the touch blocker covers the board; the flag keeps a touch that
// began before it from aiming or firing again.
bool LayerBoardPlay::onTouchBegan(engine::Touch* touch) {
    if (levelFinished || inputBlocked || !touch) return true;
    if (guideTip) guideTip->setVisible(false);
    // Reachability is computed once per touch here, while the aim itself is traced again on each
    // move.
    markReachableBubbles();
    applyAimColors();
    updateAimDisplay(touch->getLocation() - aimSettings().shooter);
    return true;
}

void LayerBoardPlay::onTouchMoved(engine::Touch* touch) {
    if (levelFinished || inputBlocked || !touch) return;
    updateAimDisplay(touch->getLocation() - aimSettings().shooter);
}

void LayerBoardPlay::onTouchEnded(engine::Touch* touch) {
    if (levelFinished || inputBlocked || !touch) return;
    // The swap is tried before the shot. Neither call is preceded by an aim update, so the target
    // is still the one left by the last began or moved event.
    trySwapShooterBubbles(touch->getLocation() - aimSettings().shooter);
    fireShot();
    // Undoes the fading that updateAimDisplay applies while the aim rests on the walker's cell.
    if (LevelDataStore::mode == BoardMode::kWalkingPath && walkerSkeleton) walkerSkeleton->setOpacity(255);
}

void LayerBoardPlay::hideAimPath() {
    for (engine::Node* n : aimSegments)
        if (n) n->setVisible(false);
    for (engine::Node* n : aimBounceMarks)
        if (n) n->setVisible(false);
}

// Follows one aim offset, measured from the shooter: validates it, turns the launcher, traces the
// path, places the previews, marks what the shot would affect and draws the legs. Returns the
// value of markAimPreview, or the cached one when the marks still hold, and 0 for an invalid aim.
int LayerBoardPlay::updateAimDisplay(engine::Vec2 offset) {
    // Dropping the sideways part before anything is derived from the offset makes both the angle
    // and the trace vertical for this ball.
    if (LayerBoosterBall::isBirdBall()) offset.x = 0;
    const float angle = AimTracer::aimAngle(offset);
    const bool walking = LevelDataStore::mode == BoardMode::kWalkingPath;
    if (!AimTracer::isValidAim(offset)) {
        // An invalid aim must leave no target behind, so cells, paths and end point are all reset
        // before the display is hidden.
        aimTargetCell = GridIndex::none();
        leafStopCell = GridIndex::none();
        aimPath.clear();
        aimPathToLeaf.clear();
        aimEndPoint = {-1000.0f, -100.0f};
        if (aimTargetMarker) aimTargetMarker->setVisible(false);
        clearAllMarksAndRefresh();
        // The marks were just cleared outside the cache. Without forgetting its record, a return
        // to the same target could be taken for a preview that is still on the board.
        aimPreview_.forget();
        if (walking && walkerSkeleton) walkerSkeleton->setOpacity(255);
        return 0;
    }
    // The ball gets whole degrees, 12.7 becoming 12, while the pointer and the launcher take the
    // full angle.
    if (boosterBall) boosterBall->setRotation(static_cast<int>(angle));
    if (aimSegments[0]) aimSegments[0]->setRotation(angle);
    if (aimPointer) aimPointer->setRotation(angle);
    if (launcherNode) launcherNode->setRotation(angle);
    if (aimTargetMarker) aimTargetMarker->setVisible(true);
    // Has to run before the previews are placed and the key is built, since both read
    // aimTargetCell and leafStopCell.
    traceAimPath(offset);

    auto showAt = [this](engine::Node* n, bool on) {
        if (!n) return;
        n->setVisible(on);
        // Position changes only on showing, because a hidden preview may have no valid target
        // cell.
        if (on) n->setPosition(cellPosition(aimTargetCell));
    };
    const bool leafPassed = !leafStopCell.isNone();
    const AimBall ball = armedBall();
    switch (ball) {
        case AimBall::Rainbow:
            showAt(landingPreview, true);
            showAt(boosterPreview, false);
            break;
        case AimBall::Fire: showAt(boosterPreview, true); break;
        case AimBall::Magic:
        case AimBall::Green:
        case AimBall::None: showAt(boosterPreview, false); break;
        default: break;
    }
    // With no ball armed, the landing preview needs a bubble object at the target cell and a
    // shooter of the color or house kind.
    if (ball == AimBall::None && !leafPassed) {
        const int kind = currentShooterType();
        showAt(landingPreview, bubbleAt(aimTargetCell) && (kind == BubbleKind::kColor || kind == BubbleKind::kHouse));
    }
    const AimPreviewKey key = aimPreviewKey(leafPassed);
    // Taken after traceAimPath, which may itself clear the marks, and before any new marking.
    const AimBoardStamp before = aimBoardStamp();
    int result = aimPreview_.result();
    // While the finger moves within one target cell and the board is unchanged, the key and stamp
    // match, and marking and redrawing are both skipped.
    if (!aimPreview_.marksHold(key, before)) {
        const bool kept = aimPreview_.highlightsHold(before);
        bool repeatable = true, fillOnly = false;
        result = markAimPreview(key, kept && aimPreview_.everyMarkListed(), repeatable, fillOnly);
        // listFillMarks is reached only when the first two conditions hold. It runs before the
        // call, as it fills the cell list that refreshAimHighlights then reads.
        refreshAimHighlights(kept, fillOnly && kept && listFillMarks());
        // Records a fresh stamp: marking and redrawing may have moved the counters, and the
        // earlier stamp would then fail to match at the next update.
        aimPreview_.record(key, repeatable, result, aimBoardStamp(), fillOnly);
    }

    // The new path may have fewer legs than the last one, so all are hidden before the needed ones
    // are shown.
    hideAimPath();
    const std::vector<engine::Vec2>& shown =
        (leafPassed && !LayerBoosterBall::isAnyBoosterArmed()) ? aimPathToLeaf : aimPath;
    // Four points make three legs. Testing for more than one point first keeps the unsigned
    // subtraction from wrapping on an empty path.
    const size_t segments = shown.size() > 1 ? std::min<size_t>(shown.size() - 1, aimSegments.size()) : 0;
    for (size_t i = 0; i < segments; ++i) {
        const engine::Vec2 p = shown[i], q = shown[i + 1];
        if (engine::Node* segment = aimSegments[i]) {
            // Converts to degrees with 0 pointing up and clockwise positive: a leg straight up has
            // atan2 of 90 degrees, giving -90 + 90 = 0, and a leg to the right gives 0 + 90 = 90.
            segment->setRotation(
                static_cast<float>(std::atan2(q.y - p.y, q.x - p.x) * -360.0 / 6.283185 + 90.0));
            segment->setScaleY(p.distance(q) / kSegmentArtLength);
            segment->setPosition(p);
            segment->setVisible(true);
        }
        // Mark i sits at the end of leg i, the last leg included, so aimBounceMarks must be at
        // least as long as aimSegments.
        if (engine::Node* mark = aimBounceMarks[i]) {
            mark->setPosition(q);
            mark->setVisible(true);
        }
    }
    if (walking && walkerSkeleton) walkerSkeleton->setOpacity(aimTargetCell == walkerCell ? 100 : 255);
    return result;
}

// Collects what the marks depend on besides the board. If markAimPreview starts to read another
// input, it belongs in this key or in the stamp, or old marks would be kept after that input
// changes.
AimPreviewKey LayerBoardPlay::aimPreviewKey(bool leafPassed) const {
    AimPreviewKey key;
    key.target = aimTargetCell;
    key.ball = armedBall();
    key.leafPassed = leafPassed;
    key.shooter = shooterBubbles.empty() ? nullptr : shooterBubbles.front().get();
    key.color = currentShooterColor();
    key.kind = currentShooterType();
    return key;
}

// Two counters stand for the state of the board, so comparing stamps avoids walking over the
// cells.
AimBoardStamp LayerBoardPlay::aimBoardStamp() const { return {boardRevision, Bubble::markOverlayRefreshes}; }

// With clearListed, only the bubbles in the cache's list are reset, which is enough only when that
// list holds every mark on the board. Otherwise the whole board is cleared.
void LayerBoardPlay::clearAimMarks(bool clearListed) {
    if (!clearListed) {
        clearAllMarks();
        return;
    }
    // The fields are written directly below, so the change has to be reported by hand.
    noteBoardChanged();
    for (const auto& b : aimPreview_.marked()) {
        b->markKind = kMarkNone;
        // A negative distance means unmarked; the highlight code tests for values of 0 and up.
        b->markDistance = -1.0f;
    }
}

// Marks the bubbles that a shot at the target would affect. Clears repeatable if the same key must
// be computed again next time, and sets fillOnly if the matcher's own list covers all marks, so
// that no board sweep is needed.
int LayerBoardPlay::markAimPreview(const AimPreviewKey& key, bool clearListed, bool& repeatable, bool& fillOnly) {
    clearAimMarks(clearListed);
    const bool touches = key.ball == AimBall::Rainbow || key.ball == AimBall::Water ||
                         (key.ball == AimBall::None && !key.leafPassed && bubbleAt(key.target));
    // A special next to the target (or a volcano the group would light) marks through its own
    // handler, which may draw random numbers: such a preview is computed on every update, as
    // the draws must happen the same number of times.
    if (touches) {
        repeatable = !hasVolcanoes;
        for (const GridIndex& n : BoardGeometry::neighbourCandidates(key.target)) {
            // Candidates may lie outside the board, hence the validity test before the lookup.
            const Bubble* b = isValidCell(n) ? bubbleAt(n) : nullptr;
            if (b && (b->isTriggeredSpecial() || b->type == BubbleKind::kTouch40)) repeatable = false;
        }
    }
    switch (key.ball) {
        case AimBall::Rainbow:
        // fillOnly stays false here: these marks come from the neighbour reactions and not from a
        // color fill, so the highlights are found by a sweep.
        case AimBall::Water: touchNeighbours(nullptr, key.target, false); return 0;
        case AimBall::None: {
            if (key.leafPassed) {
                clearAimMarks(true);  // nothing is marked since the clear above
                fillOnly = true;
                return 0;
            }
            // No mark exists yet, so this also holds for the early return below: listFillMarks
            // skips bubbles with a negative distance and ends up with an empty list.
            fillOnly = true;
            if (!touches) return 0;
            // The marks were cleared above: no earlier marks to look for.
            ShotCycle* cycle = ShotCycle::of(this);
            // The fill expects a board without marks, so it has to precede touchNeighbours, which
            // can add some.
            const int b = cycle ? cycle->matcher.markGroupByColorOnClearBoard(key.target, key.color, 3, true) : 0;
            Bubble* shooter = shooterBubbles.empty() ? nullptr : shooterBubbles.front().get();
            const int c = touchNeighbours(shooter, key.target, false);
            // Every neighbour reaction that marks answers non-zero; a cone or a boss part marks
            // beyond the fill's own list.
            fillOnly = cycle && c == 0 && !hasVolcanoes;
            if (fillOnly)
                for (const ColorMatcher::MarkedCell& m : cycle->matcher.lastMarked())
                    if (m.bubble->type == BubbleKind::kMirrorPart) fillOnly = false;
            // A group result of 2 or less with no neighbour reaction is not highlighted: its marks
            // are removed again, though the number is still returned.
            if (c == 0 && b <= 2) {
                if (fillOnly) {
                    noteBoardChanged();
                    cycle->matcher.clearLastMarks();
                } else {
                    clearAllMarks();
                }
            }
            // Packs both answers into one number: a fill result of 4 and a neighbour answer of 1
            // give 7.
            return b + 3 * c;
        }
        default: return 0;
    }
}

// Turns the matcher's last fill into a cell list for refreshAimHighlights. False means the list
// cannot be relied on, and the caller falls back to the sweep.
bool LayerBoardPlay::listFillMarks() {
    fillMarks_.clear();
    ShotCycle* cycle = ShotCycle::of(this);
    if (!cycle) return false;
    for (const ColorMatcher::MarkedCell& m : cycle->matcher.lastMarked()) {
        // The last fill may have been cleared since; such bubbles are no longer marked and must
        // not be listed.
        if (m.bubble->markDistance < 0) continue;
        if (!geometry.inStorage(m.cell) || bubbleAt(m.cell) != m.bubble) return false;
        fillMarks_.push_back(m.cell);
    }
    // Sorting by row and then column gives the order of a board sweep: row 2, column 5 comes
    // before row 3, column 0.
    std::sort(fillMarks_.begin(), fillMarks_.end(),
              [](GridIndex a, GridIndex b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    // Sorting puts equal cells side by side, so one pass finds a duplicate, which would list its
    // bubble twice.
    return std::adjacent_find(fillMarks_.begin(), fillMarks_.end()) == fillMarks_.end();
}

// Redraws the mark overlays and rebuilds the cache's list of marked bubbles. fromFill requires
// onlyChanged: its branch returns early, without touching bubbles outside the old and new lists.
void LayerBoardPlay::refreshAimHighlights(bool onlyChanged, bool fromFill) {
    std::vector<AimPreviewCache::BubbleRef>& marked = aimPreview_.marked();
    if (onlyChanged) {
        // The ones still marked are redrawn below, with those marked now.
        for (const auto& b : marked)
            if (b->markDistance < 0) b->refreshMarkOverlay();
    }
    // The old list can be emptied only after the bubbles that lost their mark have been redrawn
    // from it.
    marked.clear();
    if (fromFill) {
        // The fill's marks are the only ones on the board: they are what a sweep would find.
        for (const GridIndex& cell : fillMarks_) {
            Bubble* bubble = bubbleAt(cell);
            marked.push_back(AimPreviewCache::BubbleRef(bubble));
            bubble->refreshMarkOverlay();
        }
        return;
    }
    for (auto& row : board)
        for (auto& bubble : row) {
            if (!bubble) continue;
            const bool isMarked = bubble->markDistance >= 0;
            if (isMarked) marked.push_back(bubble);
            // Unless only changes are wanted, unmarked bubbles are redrawn too, which removes
            // overlays the list does not know of.
            if (isMarked || !onlyChanged) bubble->refreshMarkOverlay();
        }
}

void LayerBoardPlay::traceAimPath(const engine::Vec2& aim) {
    const AimSettings settings = aimSettings();
    // The shield lookup is switched on only if the board holds rotators, sparing its cost on other
    // boards.
    const LayerAimBoard view(*this, settings.rotatorsOnBoard);
    AimResult result;
    AimTracer::trace(geometry, view, settings, aim, result);
    aimPath = std::move(result.path);
    aimPathToLeaf = std::move(result.pathToLeaf);
    aimEndPoint = result.endPoint;
    aimTargetCell = result.target;
    leafStopCell = result.leafStop;
    aimLeftBottom = result.leftBottom;
    if (result.clearMarks) clearAllMarks();
}

void LayerBoardPlay::applyAimColors() {
    const int kind = currentShooterType();
    // A house shooter is given color number 4 whatever its own color is.
    const int color = kind == BubbleKind::kHouse ? 4 : toInt(currentShooterColor());
    const int set = aimTextureSet(color);
    // A color without a look keeps the pictures set by an earlier call.
    if (set < 0) return;
    setAimTextures(set);
}

// The set must be a valid row of kAimTextures; applyAimColors filters out -1 beforehand. All end
// markers are hidden first, since a look shows just one.
void LayerBoardPlay::setAimTextures(int set) {
    const AimTextures& t = kAimTextures[set];
    for (engine::Node* marker : aimEndMarkers)
        if (marker) marker->setVisible(false);
    if (aimPointer) setPicture(aimPointer, t.pointer);
    for (engine::Node* n : aimLineImages) setPicture(n, t.line);
    for (engine::Node* n : aimDotImages) setPicture(n, t.dots);
    for (engine::Node* n : aimBounceImages) setPicture(n, t.bounce);
    if (engine::Node* marker = aimEndMarkers[static_cast<size_t>(t.endMarker)]) marker->setVisible(true);
}

// Fills reachable_, which isReachable reads. The answer describes the board at the time of this
// call, so callers refresh it before relying on it.
void LayerBoardPlay::markReachableBubbles() {
    const AimSettings settings = aimSettings();
    const LayerAimBoard view(*this, false);
    AimTracer::markReachable(geometry, view, settings.shooter, settings.width, reachable_);
}

bool LayerBoardPlay::isReachable(GridIndex cell) const {
    if (!geometry.inStorage(cell)) return false;
    // Cells are numbered row by row: with 11 columns, row 2 and column 3 give 25. The size test
    // below also makes the answer false while the list is still empty.
    const size_t i = static_cast<size_t>(cell.row) * static_cast<size_t>(cols) + static_cast<size_t>(cell.col);
    return i < reachable_.size() && reachable_[i] != 0;
}

namespace {

// Which cells hold a bubble connected through other bubbles to the top row of the board.
std::vector<uint8_t> connectedToTop(const LayerBoardPlay& layer) {
    const int rows = layer.rows, cols = layer.cols;
    std::vector<uint8_t> held(static_cast<size_t>(rows > 0 ? rows : 0) * static_cast<size_t>(cols > 0 ? cols : 0), 0);
    std::deque<GridIndex> open;
    // The search starts from the row at startLine, which need not be row 0.
    const int top = layer.geometry.startLine;
    auto at = [cols](GridIndex c) { return static_cast<size_t>(c.row) * static_cast<size_t>(cols) + static_cast<size_t>(c.col); };
    for (int c = 0; c < cols; ++c) {
        const GridIndex cell{c, top};
        const Bubble* b = layer.isValidCell(cell) ? layer.bubbleAt(cell) : nullptr;
        if (b && !b->isEmpty()) {
            held[at(cell)] = 1;
            open.push_back(cell);
        }
    }
    while (!open.empty()) {
        const GridIndex cell = open.front();
        open.pop_front();
        for (const GridIndex& n : layer.neighbourCells(cell)) {
            const Bubble* b = layer.bubbleAt(n);
            if (!b || b->isEmpty() || held[at(n)]) continue;
            // Cells are flagged when queued and not when taken out, so none enters the queue twice
            // even if several neighbours lead to it.
            held[at(n)] = 1;
            open.push_back(n);
        }
    }
    return held;
}

}  // namespace

std::vector<Bubble*> LayerBoardPlay::reachableEmptyCells() {
    // None means no color condition, so any held neighbour qualifies a cell.
    std::vector<Bubble*> found = reachableEmptyCellsNextToColor(BubbleColors::None);
    // If no cell qualifies, the bubbles of row 0 are returned, whether their cells are empty or
    // not.
    if (found.empty())
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = bubbleAt({c, 0})) found.push_back(b);
    return found;
}

std::vector<Bubble*> LayerBoardPlay::reachableEmptyCellsNextToColor(BubbleColors color) {
    // Reachability and the held cells are computed afresh here, because the board may have changed
    // since the last touch.
    markReachableBubbles();
    const std::vector<uint8_t> held = connectedToTop(*this);
    std::vector<Bubble*> found;
    int scanned = 0;
    // Scans upwards from the lowest live row and stops once at least six cells are found and
    // visibleRowLimit rows are done. With 20 live rows and a limit of 12, six early finds still
    // let rows 19 down to 8 be scanned. A row is finished before the test, so more than six can be
    // returned.
    for (int r = std::min(liveRows, rows) - 1; r >= 0 && (found.size() < 6 || scanned < visibleRowLimit); --r, ++scanned)
        for (int c = 0; c < cols; ++c) {
            const GridIndex cell{c, r};
            Bubble* b = bubbleAt(cell);
            // A distance of -2 excludes a cell here, unlike the ordinary unmarked value -1, and
            // the walker's own cell is left out too.
            if (!b || !b->isEmpty() || !isReachable(cell) || b->markDistance == -2.0f || cell == walkerCell) continue;
            bool nextToHeld = false;
            for (const GridIndex& n : neighbourCells(cell)) {
                const Bubble* nb = bubbleAt(n);
                // Neighbours that are not connected to the top do not count, so a bubble dropped
                // here has something held to hang on.
                if (!nb || nb->isEmpty() || !held[static_cast<size_t>(n.row) * cols + n.col]) continue;
                if (color == BubbleColors::None || nb->color() == color) nextToHeld = true;
            }
            if (nextToHeld) found.push_back(b);
        }
    return found;
}

}  // namespace game
