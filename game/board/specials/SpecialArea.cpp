/*
 * Applies the shared marking rule and sets off the specials it reaches. A mark is two fields on
 * the bubble, a kind and a delay, and reached specials wait in a per-area list until dispatch
 * hands them to the shot cycle's matcher. The nesting depth is shared by every area, because a
 * triggered handler may build an area of its own.
 */
#include "game/board/specials/SpecialArea.h"

#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"

namespace game {

namespace {

// Handler calls in progress on the engine thread; a chain deeper than the bound stops.
int chainDepth = 0;

// Tying the count to scope lowers it again on every way out of a trigger; copying is deleted
// because a copy would lower it twice.
struct ChainGuard {
    ChainGuard() { ++chainDepth; }
    ~ChainGuard() { --chainDepth; }
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
};

}  // namespace

// Null is neither unmarked nor marked, and neither is a reserved bubble at -2, so the negation of
// one test does not imply the other.
bool SpecialArea::unmarked(const Bubble* b) { return b && b->markDistance == -1.0f; }
bool SpecialArea::marked(const Bubble* b) { return b && b->markDistance >= 0.0f; }

SpecialArea::SpecialArea(LayerBoardPlay& layer, int kind, int bossKind)
    : layer_(layer), kind_(kind), bossKind_(bossKind) {}

ColorMatcher* SpecialArea::matcher() const {
    ShotCycle* cycle = ShotCycle::of(&layer_);
    return cycle ? &cycle->matcher : nullptr;
}

Bubble* SpecialArea::at(GridIndex cell) const { return layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr; }

bool SpecialArea::markable(GridIndex cell, bool testShield) const {
    const Bubble* b = at(cell);
    if (!b || b->isEmpty() || !b->countsAsBubble() || !unmarked(b)) return false;
    return !testShield || !layer_.isShieldedByRotator(b);
}

// A mirror part's own mark fields are not written here; without a shot cycle, or when no boss
// takes the mark, the result is false.
bool SpecialArea::write(Bubble* b, float delay) {
    if (!b) return false;
    if (b->type == BubbleKind::kMirrorPart) {
        ColorMatcher* m = matcher();
        return m && m->markMirrorBossFrom(b, delay, bossKind_) != nullptr;
    }
    b->markKind = kind_;
    b->markDistance = delay;
    return true;
}

bool SpecialArea::mark(GridIndex cell, float delay, bool testShield) {
    if (!markable(cell, testShield)) return false;
    Bubble* b = at(cell);
    if (!write(b, delay)) return false;
    if (b->type != BubbleKind::kMirrorPart && b->isTriggeredSpecial()) collect(cell);
    return true;
}

// The type comparison keeps a handler from triggering itself again through its own cell.
bool SpecialArea::markOwnCell(GridIndex cell, float delay, int ownType) {
    Bubble* b = at(cell);
    if (!b || b->type == BubbleKind::kCrack || !markable(cell)) return false;
    if (!write(b, delay)) return false;
    if (b->type != ownType && b->type != BubbleKind::kMirrorPart && b->isTriggeredSpecial()) trigger(cell);
    return true;
}

void SpecialArea::collect(GridIndex cell) { collected_.push_back(cell); }

void SpecialArea::dispatch() {
    // Handlers may collect into a new area of their own; this list is ours alone.
    const std::vector<GridIndex> cells = std::move(collected_);
    // Clearing after the move gives the list a known empty state, so the area can collect again.
    collected_.clear();
    for (const GridIndex& cell : cells) trigger(cell);
}

// At the depth bound, or without a matcher, the special keeps any mark it has but its handler does
// not run.
void SpecialArea::trigger(GridIndex cell) {
    if (chainDepth >= kMaxChainDepth) return;
    ColorMatcher* m = matcher();
    if (!m) return;
    ChainGuard guard;
    m->triggerMarkedSpecial(cell);
}

}  // namespace game
