// The shooter queue of the gameplay layer: the color of each new bubble, the search for a
// helpful color, the refill after a shot, the swap by a tap, the layout by shots left, and
// the bubbles that copy the shooter's color.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShooterRules.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr int kLauncherEntry = 1619;
constexpr int kMarkerEntry = 1621;
constexpr const char* kSwapSound = "kvx_res_readonly";
constexpr const char* kMimicEffect = "zoo/univ_wood.csb";
constexpr float kNext = ShooterRules::kNextBubbleScale;

// Place 0 is where the current bubble is shot from, place 1 where the next one waits. A pose in
// bottomBubblePoses wins; without one, each index past 0 falls back to the same default place.
engine::Vec2 shooterPlace(size_t i) {
    const auto& poses = LayerBoardPlay::bottomBubblePoses;
    if (i < poses.size()) return poses[i];
    return i == 0 ? LayerBoardPlay::kDefaultShooterPosition : LayerBoardPlay::kDefaultNextPosition;
}

engine::ActionInterval* curveTo(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    return engine::BezierTo::create(
        seconds, {curveControlPoint(from, to, 0.5f, 0.3f), curveControlPoint(from, to, 0.5f, 0.7f), to});
}
}  // namespace

// The bubble joins the layer at scale 0 and so stays unseen until the refill, the queue layout or
// showShooterBubbles scales it up. Returns null when creation fails, and callers then leave the
// queue one shorter instead of storing a null slot.
Bubble* LayerBoardPlay::newShooterBubble(BubbleColors color, const engine::Vec2& at) {
    ColorBubble* b = ColorBubble::create(color);
    if (!b) return nullptr;
    b->setScale(0);
    b->setPosition(at);
    addChild(b);
    b->refreshView();
    return b;
}

void LayerBoardPlay::createShooter() {
    if ((launcherNode = engine::LayoutReader::createNode(layoutName(kLauncherEntry)))) {
        launcherNode->setPosition(shooterPlace(0));
        addChild(launcherNode);
        launcherTimeline = runLayoutTimeline(launcherNode, layoutName(kLauncherEntry), 0, 52, false);
        // Holds the launcher on frame 52, the end of its range, until showShooterBubbles plays the
        // range from 0.
        if (launcherTimeline) launcherTimeline->gotoFrameAndPause(52);
    }
    shooterBubbles.clear();
    for (size_t i = 0; i < 2; ++i)
        if (Bubble* b = newShooterBubble(randomBoardColor(), shooterPlace(i))) shooterBubbles.emplace_back(b);
    // The marker is a child of the current bubble, so it moves and scales with it. Each change of
    // the front bubble has to move it over to the new one.
    currentBubbleMarker = engine::LayoutReader::createNode(layoutName(kMarkerEntry));
    if (currentBubbleMarker && !shooterBubbles.empty()) {
        shooterBubbles.front()->addChild(currentBubbleMarker.get());
        runLayoutTimeline(currentBubbleMarker.get(), layoutName(kMarkerEntry), 0, 480, true);
    }
}

// The search is handed over as a callback, so its cost arises only if the rules call it. When it
// runs it clears the marks of the whole board, so marks still needed must not be left open across
// this call.
BubbleColors LayerBoardPlay::nextShooterColor() {
    return ShooterRules::nextShooterColor(level, levelPlayTimes, colorsOnBoard, LevelDataStore::orderColors,
                                           &LayerBoardPlay::nextRandom, [this] { return searchBestColors(); });
}

BubbleColors LayerBoardPlay::randomBoardColor() {
    return ShooterRules::randomBoardColor(colorsOnBoard, &LayerBoardPlay::nextRandom);
}

// Works in two passes: rays from the shooter record the first bubble they meet, then a recorded
// bubble is kept only if one of its neighbours is an empty cell that a ray crossed. The marks stay
// on the board afterwards, so the caller has to clear them before a fill.
std::vector<Bubble*> LayerBoardPlay::touchableColorBubbles() {
    clearAllMarks();
    const engine::Vec2 shooter = shooterPlace(0);
    const float width = visibleSize.width > 0 ? visibleSize.width : 720.0f;
    // The rays end at the top row or at the screen limit, whichever is lower: on a tall screen a
    // top row at 1500 gives 1440, one at 1200 gives 1200.
    const float top = std::min(cellPosition({0, 0}).y, isTallScreen() ? 1440.0f : 1280.0f);
    std::vector<Bubble*> recorded;
    touchRays_.follow(geometry, shooter, width, top);
    // Each ray stops at the first bubble it meets; the empty cells it crosses are marked, for
    // the touch test below.
    for (size_t i = 0; i < touchRays_.count(); ++i)
        for (const GridIndex& cell : touchRays_.ray(i)) {
            if (!isValidCell(cell)) continue;
            Bubble* bubble = bubbleAt(cell);
            if (!bubble) continue;
            if (bubble->isEmpty()) {
                bubble->markDistance = 0;
                continue;
            }
            // A markDistance of -1 means unmarked, so a bubble met by several rays is recorded
            // once. A bubble that fails this test is not recorded but still stops the ray at the
            // break below.
            if (bubble->countsAsBubble() && bubble->markDistance == -1.0f && bubble->color() != BubbleColors::None &&
                !isShieldedByRotator(bubble)) {
                bubble->markDistance = 0;
                recorded.push_back(bubble);
            }
            break;
        }
    std::vector<Bubble*> touchable;
    for (Bubble* b : recorded)
        for (const GridIndex& n : neighbourCells({b->column, b->row})) {
            const Bubble* nb = bubbleAt(n);
            // Empty cells no ray crossed don't hold 0 after the clearing above. The break keeps a
            // bubble with several crossed neighbours from being listed twice.
            if (nb && nb->isEmpty() && nb->markDistance == 0) {
                touchable.push_back(b);
                break;
            }
        }
    return touchable;
}

namespace {

// What one candidate's group gives the color search: its size, and the target it reaches that
// decides the color (the topmost marked target, the leftmost of its row), if any.
struct GroupReach {
    int size = 0;
    const Bubble* target = nullptr;
};

// A group measured in the running search, to answer for another member of it.
struct MeasuredGroup {
    Bubble* start;
    GroupReach reach;
    // The deepest level the fill reached from `start`; two members are thus at most twice this
    // many steps apart.
    int depth;
};

bool isColorTarget(const LayerBoardPlay& layer, const Bubble* b) {
    return b->hasGem() || std::any_of(layer.targetBubbles.begin(), layer.targetBubbles.end(),
                                      [b](const LayerBoardPlay::BubbleRef& t) { return t.get() == b; });
}

// Both target lookups use this limit, so they give the same answer for the same marks.
int scannedRows(const LayerBoardPlay& layer) { return std::min(layer.liveRows, layer.rows); }

// Reads the marks on the board itself, so it must run right after a fill and before the next
// clearing. The first hit in row order is the answer.
const Bubble* topmostMarkedTarget(const LayerBoardPlay& layer) {
    for (int r = 0; r < scannedRows(layer); ++r)
        for (int c = 0; c < layer.cols; ++c) {
            const Bubble* b = layer.bubbleAt({c, r});
            if (b && b->markDistance >= 0 && isColorTarget(layer, b)) return b;
        }
    return nullptr;
}

const Bubble* topmostTargetOf(const LayerBoardPlay& layer, const std::vector<ColorMatcher::MarkedCell>& marked) {
    const Bubble* target = nullptr;
    GridIndex at;
    for (const ColorMatcher::MarkedCell& m : marked) {
        if (m.cell.row >= scannedRows(layer) || m.bubble->markDistance < 0 || !isColorTarget(layer, m.bubble)) continue;
        // The list comes in no assumed order, so each target is compared with the best so far.
        // Targets at column 4 row 3, column 2 row 3 and column 5 row 2 replace one another in
        // turn, and the last wins by its row.
        if (!target || m.cell.row < at.row || (m.cell.row == at.row && m.cell.col < at.col)) {
            target = m.bubble;
            at = m.cell;
        }
    }
    return target;
}

// Without a second color, what joins a bubble's group depends on its color alone.
bool hasOneColor(const Bubble* b) {
    return b->type != BubbleKind::kColor || b->storedSecondColor() == BubbleColors::None;
}

}  // namespace

// Scores each touchable bubble by the size of its group, lets a group that reaches a target
// override the sizes, and returns at most two colors, the best first. The answer is empty when no
// group scored, and the board is left without marks.
std::vector<BubbleColors> LayerBoardPlay::searchBestColors() {
    BubbleColors best = BubbleColors::None, runnerUp = BubbleColors::None;
    int bestScore = 0, runnerScore = 0;
    const std::vector<Bubble*> candidates = touchableColorBubbles();
    ShotCycle* cycle = ShotCycle::of(this);
    // Without volcanoes a fill marks its group and nothing else: the board is cleared once and
    // each group unmarks itself. A volcano next to a group marks its cone as well, so there each
    // candidate starts from a cleared board.
    const bool groupsOnly = cycle && !hasVolcanoes;
    // The touch test leaves zeros on the cells it crossed and the bubbles it recorded, and the
    // fills below expect a board without marks.
    if (groupsOnly && !candidates.empty()) clearAllMarks();
    // Table entries carry the number of the search that wrote them, so old entries lapse without
    // clearing the table. When the counter wraps to 0 the table is emptied, since old numbers
    // could match again, and 0 is skipped because new entries carry it.
    if (++bestColorPass_ == 0) {
        measuredGroupOf_.clear();
        bestColorPass_ = 1;
    }
    const size_t cells = static_cast<size_t>(std::max(rows, 0)) * static_cast<size_t>(std::max(cols, 0));
    if (groupsOnly && measuredGroupOf_.size() < cells) measuredGroupOf_.resize(cells, {0u, 0});
    auto onBoard = [this](GridIndex cell) { return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows; };
    // Row by row: with 11 columns, column 3 of row 2 is entry 2 * 11 + 3 = 25.
    auto cellIndex = [this](GridIndex cell) {
        return static_cast<size_t>(cell.row) * static_cast<size_t>(cols) + static_cast<size_t>(cell.col);
    };
    std::vector<MeasuredGroup> measured;

    // The group of a candidate is the group of any earlier measured one it belongs to when both
    // join the same bubbles and each joins the other's group; a group within half the level
    // limit is then whole from either start.
    auto measure = [&](Bubble* candidate, GridIndex cell) -> GroupReach {
        if (!groupsOnly) {
            clearAllMarks();
            const int f = markGroupLikeBubble(cell, candidate, 2, 0, false);
            return {f, f > 0 ? topmostMarkedTarget(*this) : nullptr};
        }
        ColorMatcher& matcher = cycle->matcher;
        if (onBoard(cell) && measuredGroupOf_[cellIndex(cell)].first == bestColorPass_ && bubbleAt(cell) == candidate) {
            const MeasuredGroup& g = measured[static_cast<size_t>(measuredGroupOf_[cellIndex(cell)].second)];
            const bool sameTest = g.start->color() == candidate->color() && hasOneColor(g.start) && hasOneColor(candidate);
            // Any member reaches the others through the start in at most twice the depth: with a
            // depth of 3, six steps. Below the level limit, a fill from this candidate would not
            // be cut short, so the stored reach holds for it too.
            if (sameTest && 2 * g.depth < ColorMatcher::kMaxLevel && g.start->countsAsBubble() &&
                !matcher.isShieldedByRotator(g.start) && g.start->matchesBubble(candidate, false))
                return g.reach;
        }
        const int f = matcher.markGroupLikeBubbleOnClearBoard(cell, candidate, 2);
        const GroupReach reach{f, f > 0 ? topmostTargetOf(*this, matcher.lastMarked()) : nullptr};
        if (f > 0) {
            measured.push_back({candidate, reach, matcher.lastDepth()});
            // Every marked cell points to this group, so later candidates inside it can skip their
            // own fill. A later fill over the same cells takes the entries over.
            for (const ColorMatcher::MarkedCell& m : matcher.lastMarked())
                if (onBoard(m.cell)) measuredGroupOf_[cellIndex(m.cell)] = {bestColorPass_, static_cast<int>(measured.size() - 1)};
        }
        // Must follow the target lookup, which skips unmarked bubbles, and must precede the next
        // fill, which needs a clear board.
        matcher.clearLastMarks();
        return reach;
    };

    for (Bubble* candidate : candidates) {
        const GridIndex cell{candidate->column, candidate->row};
        // The drops a group would cause count in the play rules' hold check; without it a
        // group scores its own size.
        const GroupReach reach = measure(candidate, cell);
        const int f = reach.size;
        bool shielded = false;
        for (Bubble* n : neighbourBubbles(cell)) shielded = shielded || n->type == BubbleKind::kPlain26;
        // Drops only this candidate. Another member of the same group without such a neighbour can
        // still bring the group's score in.
        if (shielded) continue;
        const BubbleColors color = candidate->color();
        // A tie keeps the earlier candidate. The runner-up is a best that was overtaken: sizes 3
        // then 5 leave the 3 as runner-up, while 5 then 3 leave none.
        if (f > bestScore && color != BubbleColors::Special) {
            if (bestScore > 0 && bestScore > runnerScore) {
                runnerUp = best;
                runnerScore = bestScore;
            }
            best = color;
            bestScore = f;
        }
        if (f <= 0 || !reach.target) continue;
        // The target's own color wins, not the candidate's. With the score at 100, a later group
        // needs more than 100 bubbles to win by size, but a later group with a target replaces
        // this one.
        best = reach.target->color();
        bestScore = 100;
    }
    clearAllMarks();
    std::vector<BubbleColors> answer;
    if (bestScore > 0) answer.push_back(best);
    if (runnerScore > 0) answer.push_back(runnerUp);
    return answer;
}

void LayerBoardPlay::refillShooterQueue(float delay) {
    if (shooterBubbles.empty()) return;
    // A visible front bubble has not been shot yet. Hiding it is the signal that its place may be
    // refilled, so other code must not hide it for mere looks.
    if (shooterBubbles.front() && shooterBubbles.front()->isVisible()) return;
    // Taken off before its parent goes, and without cleanup, so that its looping timeline carries
    // on under the new bubble.
    if (currentBubbleMarker) currentBubbleMarker->removeFromParentAndCleanup(false);
    if (shooterBubbles.front()) shooterBubbles.front()->removeFromParent();
    shooterBubbles.erase(shooterBubbles.begin());
    // The waiting bubble has moved up to the front, and a new color is drawn only for a missing
    // second one. After an inserted bubble the queue can hold three; removing one leaves two and
    // draws nothing.
    if (shooterBubbles.size() < 2)
        if (Bubble* b = newShooterBubble(nextShooterColor(), shooterPlace(0))) shooterBubbles.emplace_back(b);
    if (shooterBubbles.empty() || !shooterBubbles.front()) return;
    if (currentBubbleMarker) {
        shooterBubbles.front()->addChild(currentBubbleMarker.get());
        currentBubbleMarker->setVisible(false);
    }
    // The front color has just changed, and the copying bubbles read it from the queue.
    syncMimicBubbles(visibleRowLimit + 2);

    Bubble* current = shooterBubbles.front().get();
    current->stopAllActions();
    current->setPosition(shooterPlace(1));
    current->setScale(bubbleScale * kNext);
    current->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(0.2, shooterPlace(0), 50, 1), engine::ScaleTo::create(0.2, bubbleScale)),
        engine::CallFunc::create([this, current] {
            // The level may end during the delay or the jump, so this is asked on landing and not
            // when the refill starts.
            if (levelFinished) current->setVisible(false);
            if (currentBubbleMarker) currentBubbleMarker->setVisible(true);
            applyAimColors();
        })));
    if (shooterBubbles.size() < 2 || !shooterBubbles[1]) return;
    Bubble* next = shooterBubbles[1].get();
    const int shots = shotsRing ? shotsRing->bubblesLeft() : 0;
    next->stopAllActions();
    // With fewer than two shots left, the second bubble stays in the queue but is not shown.
    if (shots < 2) {
        next->setScale(0);
        next->setVisible(false);
        return;
    }
    next->setPosition(shooterPlace(1));
    next->setScale(0);
    next->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::ScaleTo::create(0.2, bubbleScale * kNext)));
}

void LayerBoardPlay::trySwapShooterBubbles(const engine::Vec2& offset) {
    const int shots = shotsRing ? shotsRing->bubblesLeft() : 0;
    if (!ShooterRules::canSwap(offset.x, offset.y, shooterBubbles.size(), LayerBoosterBall::isAnyBoosterArmed(), shots))
        return;
    if (!shooterBubbles[0] || !shooterBubbles[1]) return;
    playSoundEffect(kSwapSound);
    // Swapped before anything else is updated, because the mimic bubbles and the aim colors take
    // the current color from the front of the queue.
    std::swap(shooterBubbles[0], shooterBubbles[1]);
    syncMimicBubbles(visibleRowLimit + 2);
    Bubble* current = shooterBubbles[0].get();
    Bubble* other = shooterBubbles[1].get();
    if (currentBubbleMarker) {
        currentBubbleMarker->removeFromParentAndCleanup(false);
        current->addChild(currentBubbleMarker.get());
        currentBubbleMarker->setVisible(false);
    }
    const engine::Vec2 first = shooterPlace(0), second = shooterPlace(1);
    current->stopAllActions();
    current->refreshView();
    current->setPosition(second);
    current->setScale(bubbleScale * kNext);
    // The callback holds a reference to the other bubble, which could leave the queue before the
    // move ends.
    current->runAction(engine::Sequence::create(
        engine::Spawn::create(curveTo(second, first, 0.2), engine::ScaleTo::create(0.2, bubbleScale)),
        engine::CallFunc::create([this, keep = BubbleRef(other)] {
            if (currentBubbleMarker) currentBubbleMarker->setVisible(true);
            // Both moves end in this frame; the other bubble's last step must not land on top
            // of the layout's exact places.
            keep->stopAllActions();
            layoutShooterQueue();
            applyAimColors();
        })));
    // This also ends a refill jump still running on the former current bubble. Its landing step is
    // then lost, and the callback above shows the marker and applies the aim colors in its stead.
    other->stopAllActions();
    other->setPosition(first);
    other->runAction(engine::Spawn::create(curveTo(first, second, 0.2), engine::ScaleTo::create(0.2, bubbleScale * kNext)));
}

// Puts the queue at its resting places and sizes at once, without actions. It doesn't stop running
// ones, so a move still under way can overwrite what is set here.
void LayerBoardPlay::layoutShooterQueue() {
    const int shots = shotsRing ? shotsRing->bubblesLeft() : 0;
    const ShooterRules::QueueLook look = ShooterRules::queueLook(shots);
    // An armed ball sits in the shooter's place; the queue waits unseen until it is gone.
    const bool ballArmed = LayerBoosterBall::isAnyBoosterArmed();
    for (size_t i = 0; i < shooterBubbles.size(); ++i) {
        Bubble* b = shooterBubbles[i].get();
        if (!b) continue;
        if (i >= 2) {
            b->setScale(0);
            continue;
        }
        b->setPosition(shooterPlace(i));
        // The stand-in of a shot in flight stays hidden: shown, the refill would keep it as
        // the current bubble.
        if (b->isEmpty()) continue;
        const bool shown = !ballArmed && (i == 0 ? look.currentShown : look.nextShown);
        if (shown) b->setVisible(true);
        // Hides by scale 0 and leaves the visible flag alone, because refillShooterQueue would
        // take an invisible front bubble for one already shot.
        b->setScale(shown ? (i == 0 ? bubbleScale : bubbleScale * kNext) : 0.0f);
    }
}

void LayerBoardPlay::insertShooterBubble(Bubble* b) {
    if (!b) return;
    // Raised before the layout below, which decides from the number of shots whether the second
    // bubble is shown.
    if (shotsRing) shotsRing->addBubblesLeft(1, false);
    if (!b->getParent()) addChild(b);
    if (currentBubbleMarker) {
        currentBubbleMarker->removeFromParentAndCleanup(false);
        b->addChild(currentBubbleMarker.get());
    }
    b->setPosition(shooterPlace(0));
    if (!shooterBubbles.empty() && shooterBubbles.front() && shooterBubbles.front()->isEmpty()) {
        shooterBubbles.front()->removeFromParent();
        shooterBubbles.erase(shooterBubbles.begin());
    }
    shooterBubbles.insert(shooterBubbles.begin(), BubbleRef(b));
    layoutShooterQueue();
}

void LayerBoardPlay::checkShooterColors() {
    // With no color on the board, none would be a better choice, so the queue keeps what it has.
    if (colorsOnBoard.empty()) return;
    for (size_t i = 0; i < shooterBubbles.size(); ++i) {
        auto* b = dynamic_cast<ColorBubble*>(shooterBubbles[i].get());
        if (!b || b->type != BubbleKind::kColor || colorsOnBoard.count(b->colorValue())) continue;
        b->setColor(randomBoardColor());
        b->refreshView();
        // Only the front color reaches the mimic bubbles and the aim line, so a change to a
        // waiting bubble needs no update.
        if (i == 0) {
            syncMimicBubbles(visibleRowLimit + 2);
            applyAimColors();
        }
    }
}

void LayerBoardPlay::syncMimicBubbles(int rowsToScan) {
    const BubbleColors color =
        LayerBoosterBall::isAnyBoosterArmed() ? BubbleColors::Special : currentShooterColor();
    int scanned = 0;
    // Goes up from the lowest live row: with 20 live rows out of 22 and 12 to scan, it covers rows
    // 19 down to 8.
    for (int r = std::min(liveRows, rows) - 1; r >= 0 && scanned < rowsToScan; --r, ++scanned)
        for (int c = 0; c < cols; ++c) {
            if (!isValidCell({c, r})) continue;
            // The kind and the crown first: only a crowned color bubble is worth the cast.
            Bubble* cell = bubbleAt({c, r});
            if (!cell || cell->type != BubbleKind::kColor || !cell->hasTop(BubbleTopKind::Crown)) continue;
            auto* b = dynamic_cast<ColorBubble*>(cell);
            if (!b) continue;
            // Cells that already match are skipped, so repeated calls don't replay the effect.
            if (b->colorValue() == color) continue;
            b->setColor(color);
            b->refreshView();
            playLayoutEffect(b, kMimicEffect, engine::Vec2(), 48);
        }
}

void LayerBoardPlay::showShooterBubbles(bool recolor, float delay) {
    // The view isn't refreshed here, as the loop below does it for each bubble it shows. Each draw
    // may run the color search again.
    if (recolor)
        for (size_t i = 0; i < shooterBubbles.size() && i < 2; ++i)
            if (auto* b = dynamic_cast<ColorBubble*>(shooterBubbles[i].get()); b && b->type == BubbleKind::kColor)
                b->setColor(nextShooterColor());
    const int shots = shotsRing ? shotsRing->bubblesLeft() : 0;
    for (size_t i = 0; i < shooterBubbles.size() && i < 2; ++i) {
        Bubble* b = shooterBubbles[i].get();
        if (!b || b->isEmpty()) continue;
        b->refreshView();
        b->setScale(0);
        // With one shot left, the second bubble stays at scale 0.
        if (i == 1 && shots <= 1) continue;
        b->setVisible(true);
        // The current bubble grows to the full bubbleScale, the next one to 1 - 0.15 = 0.85 of it.
        const float grown = (1.0f - 0.15f * static_cast<float>(i)) * bubbleScale;
        const bool first = i == 0;
        b->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::CallFunc::create([this, first] {
                if (!first || !launcherNode) return;
                launcherNode->setVisible(true);
                if (launcherTimeline) launcherTimeline->gotoFrameAndPlay(0, 52, false);
            }),
            engine::EaseBackOut::create(engine::ScaleTo::create(0.33333334, grown)),
            engine::CallFunc::create([this, first] {
                // Aim colors and mimic bubbles follow only the current bubble, and wait until it
                // has finished growing.
                if (!first) return;
                applyAimColors();
                syncMimicBubbles(visibleRowLimit + 2);
            })));
    }
}

}  // namespace game
