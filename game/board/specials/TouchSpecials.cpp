/*
 * Handles specials that react to a shot landing, aiming or popping beside them, as opposed to
 * being triggered by a mark. Board state is mostly changed at once, while views and replacements
 * that must wait for an animation are scheduled on the shot cycle. Scheduled callbacks hold
 * counted references or plain cell positions, since a bubble may have left the board by the time
 * they run. Slime and helmets keep their progress in fields on the bubbles themselves.
 */
#include "game/board/specials/TouchSpecials.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/board/specials/BlastSpecials.h"
#include "game/board/specials/SpecialArea.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/bubbles/PlainBubbles.h"

namespace game {

namespace {

constexpr const char* kAlienSkel = "sus_young/sus_maintain/alien_monster.skel";
constexpr const char* kAlienAtlas = "sus_young/sus_maintain/alien_monster.atlas";

// The neighbour filter of the landing reactions: a neighbour slot (left, right, up-left,
// up-right, down-left, down-right) reacts unless its arrow points across the line to the
// shot, a rotator shields it, its cover is closed or it is tied or iced in.
bool reactsFrom(const LayerBoardPlay& layer, const Bubble* b, size_t slot) {
    // A negative angle means no arrow. An arrow reacts only along its own line, so 60 and 240
    // accept slots 2 and 5; an angle outside the six listed ones blocks nothing.
    if (b->arrowAngle >= 0) {
        const int a = b->arrowAngle;
        const bool along = ((a == 0 || a == 180) && slot <= 1) || ((a == 60 || a == 240) && (slot == 2 || slot == 5)) ||
                           ((a == 120 || a == 300) && (slot == 3 || slot == 4)) ||
                           (a != 0 && a != 180 && a != 60 && a != 240 && a != 120 && a != 300);
        if (!along) return false;
    }
    return !layer.isShieldedByRotator(b) && b->coverState != 2 && !b->helmetClosed() && !b->isTouchBlocked();
}

// The two walking directions of a stalk by its angle: away from its foot, then towards it.
bool stalkSteps(int angle, GridIndex cell, GridIndex& up, GridIndex& down) {
    const int c = cell.col, r = cell.row, p = rowParity(r);
    switch (angle) {
        case 0: up = {c + 1, r}; down = {c - 1, r}; return true;
        case -60: up = {c + p, r - 1}; down = {c + p - 1, r + 1}; return true;
        case 60: up = {c + p - 1, r - 1}; down = {c + p, r + 1}; return true;
        default: return false;
    }
}

}  // namespace

// Returns which kind of taker applies, or 0 for none. With `real` false no bubble changes, which
// suits asking ahead of the landing; with it true at most one neighbour consumes the shot.
int TouchSpecials::takeShot(Bubble* shot, GridIndex cell, bool real) {
    int result = 0;
    bool taken = false;
    // The unfiltered candidates are used so that the index keeps its direction; a list with
    // off-board cells dropped would shift the slots that the arrow test relies on.
    const auto around = BoardGeometry::neighbourCandidates(cell);
    for (size_t slot = 0; slot < around.size(); ++slot) {
        const GridIndex n = around[slot];
        Bubble* b = layer_.isValidCell(n) ? layer_.bubbleAt(n) : nullptr;
        if (!b || (b->type != BubbleKind::kManEater && b->type != BubbleKind::kBlackHole) ||
            !reactsFrom(layer_, b, slot))
            continue;
        if (b->type == BubbleKind::kManEater) {
            if (!real) {
                result = kAbsorbed;
                continue;
            }
            auto* bomb = dynamic_cast<ManEaterBubble*>(b);
            // A shot is taken once; a second taker beside it finds nothing to eat.
            const int eaten = bomb && !taken ? bomb->eatBubble(shot) : 0;
            if (eaten == 0) continue;
            taken = true;
            // The shot's cell is emptied because the shot now belongs to its taker and must not be
            // matched there.
            layer_.placeEmptyBubble(cell, false);
            result = kAbsorbed;
            // A result of 2 from the eater means it goes off: the big bomb area is marked around
            // the eater's cell, not the shot's.
            if (eaten == 2) {
                BlastSpecials(layer_).markBigBombArea(n, 0.5f);
                playSoundEffect("kvx_bui_batch");
                result = kAbsorbBombWent;
            }
            continue;
        }
        if (!real) {
            result = kSwallowed;
            continue;
        }
        auto* hole = dynamic_cast<BlackHoleBubble*>(b);
        // A full hole takes nothing: the shot then stays and matches as usual.
        if (!hole || taken || !hole->swallowBubble(shot)) continue;
        taken = true;
        layer_.placeEmptyBubble(cell, false);
        result = kSwallowed;
        // Only a hole with no capacity left is removed. Its mark is set at 0.8 and the blast
        // effect at 0.75, so the effect starts just before.
        if (hole->capacity != 0) continue;
        hole->markKind = kMarkBlast;
        hole->markDistance = 0.8f;
        if (ShotCycle* cycle = ShotCycle::of(&layer_)) {
            // Keeps the hole alive until the effect has read its position, even if the board has
            // let go of it by then.
            engine::RefPtr<Bubble> keep(hole);
            LayerBoardPlay* layer = &layer_;
            cycle->after(0.75f, [layer, keep] {
                layer->playSkeletonEffect("sus_young/sus_volatile/black_hole.skel", "sus_young/sus_volatile/black_hole.atlas",
                                          "blast", 1.2f, keep->getPosition());
            });
        }
    }
    return result;
}

void TouchSpecials::turnAreaToGlass(GridIndex lockCell, BubbleColors color) {
    if (!layer_.isValidCell(lockCell)) return;
    ShotCycle* cycle = ShotCycle::of(&layer_);
    const engine::Vec2 centre = layer_.cellPosition(lockCell);
    const float diameter = layer_.bubbleDiameter;
    struct Turn {
        GridIndex cell;
        int ring;
    };
    std::vector<Turn> turns{{lockCell, 0}};
    // Without a diameter no distance can be measured; only the lock's own cell turns.
    for (int r = lockCell.row - 3; diameter > 0 && r <= lockCell.row + 2; ++r)
        for (int c = lockCell.col - 3; c <= lockCell.col + 2; ++c) {
            const GridIndex at{c, r};
            if (at == lockCell || !layer_.isValidCell(at)) continue;
            const float t = layer_.cellPosition(at).distance(centre) / diameter;
            for (int j = 0; j <= 2; ++j) {
                // Distance in diameters decides the ring: ring 1 takes 0.766 to 1.1 and ring 2
                // takes 1.632 to 2.1, so a cell at 1.73 falls in ring 2. The slack of 0.1 absorbs
                // rounding.
                if (!(t < static_cast<float>(j) + 0.1f && t > 0.8660254f * static_cast<float>(j) - 0.1f)) continue;
                const Bubble* b = layer_.bubbleAt(at);
                // Empty cells and bubbles already marked or reserved are left out. The lock's own
                // cell was added above without this test.
                if (SpecialArea::unmarked(b) && !b->isEmpty()) turns.push_back({at, j});
                break;
            }
        }
    LayerBoardPlay* layer = &layer_;
    for (const Turn& turn : turns) {
        const GridIndex at = turn.cell;
        auto place = [layer, at] {
            // Checked when the timer fires, not when it is set, because the level can end in
            // between.
            if (layer->levelFinished || !layer->boardNode) return;
            Bubble* glass = BubbleType40::create();
            if (!glass) return;
            glass->column = at.col;
            glass->row = at.row;
            glass->refreshView();
            layer->boardNode->addChild(glass);
            layer->placeBubble(at, glass, true);
            LayerBoardPlay::playLayoutEffect(glass, "zoo/univ_pixel.csb", {0, 0}, 48);
        };
        // The glass spreads outwards: ring 0 turns after about 0.33, ring 1 after 0.5 and ring 2
        // after 0.67.
        const float wait = static_cast<float>(turn.ring) * 10.0f / 60.0f + 1.0f / 3.0f;
        if (cycle) cycle->after(wait, place);
    }
    playSoundEffect("kvx_onl_abstract");
    // Shows the one part of the flash whose number equals the color's value; a color outside 1 to
    // 6 hides all that are found.
    if (engine::Node* flash = effects::playAt(layer_, "zoo/back_give.csb", 60, centre))
        for (int digit = 1; digit <= 6; ++digit)
            if (engine::Node* part = looks::partByName(flash, layoutName(107) + std::to_string(digit)))
                part->setVisible(digit == toInt(color));
}

void TouchSpecials::moveSlimeToNext(Bubble* carrier) {
    if (!carrier) return;
    if (carrier->alienSkeleton) carrier->alienSkeleton->setVisible(false);
    engine::RefPtr<Bubble> keep(carrier);
    auto clearSlime = [keep] {
        keep->alienCount = 0;
        keep->setTop(BubbleTopKind::AlienMonster, false);
        keep->refreshView();
    };
    const engine::Vec2 from = carrier->getPosition();
    // With no count left the slime ends here instead of jumping; its state is cleared after a
    // short wait so the blast can play first.
    if (carrier->alienCount < 1) {
        playSoundEffect("kvx_ric_office");
        layer_.playSkeletonEffect(kAlienSkel, kAlienAtlas, "blast", 0.53f, from);
        if (ShotCycle* cycle = ShotCycle::of(&layer_)) cycle->after(0.3f, clearSlime);
        else clearSlime();
        return;
    }
    layer_.playSkeletonEffect(kAlienSkel, kAlienAtlas, "jump_debris", 0.6f, from);
    Bubble* target = nullptr;
    std::vector<Bubble*> reserved;
    // Random picks are repeated until one lies 1 to kSlimeReach rows above the carrier and has no
    // slime. For a carrier on row 9, a pick on row 7 is 2 up, while one on row 9 or below is
    // refused. Running out of draws or of bubbles leaves no target.
    for (int draw = 0; draw < kSlimeDraws && !target; ++draw) {
        Bubble* b = layer_.pickRandomPlainBubble(false);
        if (!b) break;
        // Noted before the pick is judged, so the chosen target is released along with the refused
        // ones.
        if (b->markDistance == -2.0f) reserved.push_back(b);
        const int up = carrier->row - b->row;
        if (up >= 1 && up <= kSlimeReach && !b->hasTop(BubbleTopKind::AlienMonster)) target = b;
    }
    // The draws only looked: the bubbles they reserved stay free for this shot's matches.
    for (Bubble* b : reserved)
        if (b->markDistance == -2.0f) b->markDistance = -1.0f;
    // With nowhere to go the slime disappears from the carrier at once.
    if (!target) {
        clearSlime();
        return;
    }
    playSoundEffect("kvx_ope_component");
    layer_.playSkeletonEffect(kAlienSkel, kAlienAtlas, "jump_debris", 0.53f, from);
    // The target carries the slime from now on, so another search will not choose it, but its view
    // is refreshed only when the jump arrives.
    target->alienCount = 0;
    target->setTop(BubbleTopKind::AlienMonster, true);
    engine::RefPtr<Bubble> landing(target);
    const float jump = 0.73331654f;
    if (engine::SkeletonNode* jumper = layer_.playSkeletonEffect(kAlienSkel, kAlienAtlas, "jump_start", jump, from)) {
        jumper->setTimeScale(2.0f);
        jumper->addAnimation(0, "jump_mid", false, 0.15f);
        jumper->addAnimation(0, "jump_end", false, 0.26665f);
        jumper->runAction(engine::JumpTo::create(jump, target->getPosition(), 200.0f, 1));
    }
    ShotCycle* cycle = ShotCycle::of(&layer_);
    // The house ball's walk leaves the slime where it was as well.
    const bool houseShot = cycle && cycle->state.firedHouseShot;
    auto arrive = [clearSlime, landing, houseShot] {
        if (!houseShot) clearSlime();
        landing->refreshView();
    };
    if (cycle) cycle->after(jump, arrive);
    else arrive();
}

bool TouchSpecials::hitBamboo(Bubble* hit) {
    auto* crack = dynamic_cast<CrackBubble*>(hit);
    if (!crack || crack->type != BubbleKind::kCrack) return false;
    const int angle = crack->angle;
    GridIndex up, down;
    if (!stalkSteps(angle, {crack->column, crack->row}, up, down)) return false;
    // The bound only has to exceed the longest stalk on slanted lines, where the walk ends at the
    // first gap; horizontal stalks have a fixed reach.
    const int reach = angle == 0 ? kStalkReach : std::max(1, layer_.rows + layer_.cols);
    auto crackAt = [this](GridIndex cell) -> CrackBubble* {
        auto* b = dynamic_cast<CrackBubble*>(layer_.isValidCell(cell) ? layer_.bubbleAt(cell) : nullptr);
        return b && b->type == BubbleKind::kCrack ? b : nullptr;
    };
    // A segment's place along its stalk: how many segments lie between it and the stalk's foot.
    auto indexOf = [&](GridIndex cell) {
        // Counts steps towards the foot until no crack segment follows, so the foot itself is 0.
        int index = 0;
        for (GridIndex at = cell; index < reach; ++index) {
            GridIndex a, b;
            stalkSteps(angle, at, a, b);
            if (!crackAt(b)) break;
            at = b;
        }
        return index;
    };
    const int hitIndex = indexOf({crack->column, crack->row});
    bool broke = false;
    for (const bool towardsFoot : {false, true}) {
        GridIndex at{crack->column, crack->row};
        for (int i = 0; i < reach; ++i) {
            GridIndex a, b;
            stalkSteps(angle, at, a, b);
            at = towardsFoot ? b : a;
            CrackBubble* segment = crackAt(at);
            if (!segment) break;
            // Only segments nearer the foot than the hit one take damage. On a stalk of four with
            // segment 2 hit, segments 1 and 0 are struck and segment 3 is not. The hit segment
            // itself is left to the caller.
            if (segment->angle != angle || indexOf(at) >= hitIndex) continue;
            if (segment->takeHit()) {
                // A segment that broke is marked for removal with no delay; one that merely took
                // the hit stays unmarked.
                segment->markDistance = 0.0f;
                broke = true;
            }
        }
    }
    return broke;
}

// Opens the helmets beside the aimed cell, then closes any other open one in the visible rows, so
// moving the aim away shuts what it had opened.
void TouchSpecials::touchHelmet(GridIndex cell) {
    std::vector<Bubble*> touched;
    for (const GridIndex& n : layer_.neighbourCells(cell)) {
        Bubble* b = layer_.bubbleAt(n);
        if (!b || !b->hasTop(BubbleTopKind::Helmet)) continue;
        touched.push_back(b);
        // Only a closed helmet starts the animation; otherwise every aim move over the same cell
        // would restart it.
        if (b->helmetState == 0) {
            b->helmetState = 1;
            if (b->helmetSkeleton) b->helmetSkeleton->setAnimation(0, "open", false);
        }
    }
    if (layer_.rows <= 0) return;
    const int bottom = std::min(layer_.liveRows, layer_.rows - 1);
    const int count = std::max(0, layer_.visibleRowLimit) + 1;
    // Read on every aim move: the rows are walked directly, as bubbleAt would read them.
    const int storedRows = static_cast<int>(layer_.board.size());
    // The walk covers one row more than the view, since `bottom` may be the row just below the
    // live ones. With 12 live rows of 20 and a limit of 10, rows 12 down to 2 are read. Stored
    // sizes bound both loops because the board is indexed directly.
    for (int r = std::min(bottom, storedRows - 1); r >= 0 && r > bottom - count; --r) {
        const auto& row = layer_.board[static_cast<size_t>(r)];
        const int width = std::min(layer_.cols, static_cast<int>(row.size()));
        for (int c = 0; c < width; ++c) {
            Bubble* b = row[static_cast<size_t>(c)].get();
            if (!b || !b->hasTop(BubbleTopKind::Helmet) || b->helmetState != 1) continue;
            if (std::find(touched.begin(), touched.end(), b) != touched.end()) continue;
            b->helmetState = 0;
            if (b->helmetSkeleton) b->helmetSkeleton->setAnimation(0, "close", false);
        }
    }
}

// Removes the shells around a cell, with a single sound however many come off.
void TouchSpecials::checkCloudTouch(GridIndex cell) {
    bool any = false;
    for (const GridIndex& n : layer_.neighbourCells(cell)) {
        Bubble* b = layer_.bubbleAt(n);
        if (!b || !b->hasTop(BubbleTopKind::Shell)) continue;
        b->setTop(BubbleTopKind::Shell, false);
        b->refreshView();
        any = true;
    }
    if (any) playSoundEffect("kvx_sur_her");
}

}  // namespace game
