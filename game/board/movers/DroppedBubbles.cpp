/*
 * Handles the bubbles that need their own ending, gears and mirror cores, along with the hits on a
 * core and the racoon that rides on it. Both ways of losing a core, falling and the last hit, lead
 * to advanceRacoon, which drops lost cores from the target list and sends the racoon to the first
 * one left. It recognises a lost core by its cell no longer holding it, so the cell has to be
 * given up before that call. After the last core, a delayed hold survey follows.
 */
#include "game/board/movers/DroppedBubbles.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr int kRacoonEntry = 3114;

void setSkeleton(engine::SkeletonNode* s, const char* animation, bool clearChildren) {
    if (!s) return;
    if (clearChildren) s->removeAllChildren();
    s->setAnimation(0, animation, false);
}

void playRacoon(engine::SkeletonNode* racoon, const char* animation, bool loop) {
    if (racoon) racoon->setAnimation(0, animation, loop);
}

std::vector<GridIndex> partsAround(const LayerBoardPlay& layer, GridIndex cell) {
    std::vector<GridIndex> out;
    for (const GridIndex& n : layer.neighbourCells(cell))
        if (const Bubble* b = layer.bubbleAt(n); b && b->type == BubbleKind::kMirrorPart) out.push_back(n);
    return out;
}

}  // namespace

// True means the bubble's exit has been taken care of here; false, also for null, leaves it to the
// caller. A gear disappears at once, while a mirror core stays about 1.7 s for its animation.
bool DroppedBubbles::drop(Bubble* b) {
    if (!b) return false;
    // The target list may give up its reference to the core inside advanceRacoon, and the bubble
    // is still used afterwards.
    engine::RefPtr<Bubble> keep(b);
    if (b->type == BubbleKind::kGear) {
        effects::playAt(layer_, "zoo/back_salesgirl.csb", 60, b->getPosition());
        if (auto* gear = dynamic_cast<GearBubble*>(b); gear && gear->underlayNode) gear->underlayNode->removeFromParent();
        b->unscheduleUpdate();
        b->removeFromParent();
        return true;
    }
    if (b->type != BubbleKind::kMirrorBoss) return false;
    // The racoon is a child of the core it sits on, so it has to change parent before the core is
    // removed.
    advanceRacoon(0.5f);
    b->stopAllActions();
    if (auto* core = dynamic_cast<BossMirrorBubble*>(b)) {
        setSkeleton(core->mirrorSkeleton, "Bomb", false);
        setSkeleton(core->elementSkeleton, "Clear3", true);
    }
    b->runAction(engine::Sequence::create(engine::DelayTime::create(1.703), engine::RemoveSelf::create()));
    return true;
}

// Takes one hit off a core. Counters, colors and cells change immediately; the core's own
// animation waits for delay, and its view is refreshed or removed 0.83 s after that.
void DroppedBubbles::hitMirrorBoss(Bubble* b, float delay) {
    auto* core = dynamic_cast<BossMirrorBubble*>(b);
    if (!core) return;
    engine::RefPtr<BossMirrorBubble> keep(core);
    const GridIndex cell{core->column, core->row};
    if (core->hitsLeft > 0) --core->hitsLeft;
    engine::SkeletonNode* racoon = layer_.racoonSkeleton.get();
    playRacoon(racoon, core->getTag() == 1 ? "DizzyLeft" : "DizzyRight", false);
    if (core->hitsLeft > 0) {
        BubbleColors next = BubbleColors::None;
        // The nearest ring is searched first, and the second only if the first offers no color. A
        // candidate must lie in 1 to 8 and differ from the present color; parts are left out
        // because they carry the core's color. With no match the old color stays.
        for (int ring = 1; ring <= 2 && next == BubbleColors::None; ++ring)
            for (const Bubble* n : layer_.bubblesAtDistance(cell, ring)) {
                const BubbleColors c = n->color();
                if (toInt(c) >= 1 && toInt(c) <= 8 && c != core->mirrorColor && n->type != BubbleKind::kMirrorPart) {
                    next = c;
                    break;
                }
            }
        if (next != BubbleColors::None) {
            core->mirrorColor = next;
            for (const GridIndex& p : partsAround(layer_, cell))
                if (auto* part = dynamic_cast<BubbleType47*>(layer_.bubbleAt(p))) {
                    part->ownColor = next;
                    part->refreshView();
                }
        }
        if (racoon) {
            // With one hit left the racoon shows its fright before it waits again, so the waiting
            // loop is queued 2 s later instead of 0.8 s.
            if (core->hitsLeft == 1) racoon->addAnimation(0, "Scare", false, 0.8f);
            racoon->addAnimation(0, "Wait", true, core->hitsLeft == 1 ? 2.0f : 0.8f);
        }
        playSoundEffect("kvx_dig_bandwidth");
    } else {
        // The cell must be emptied before advanceRacoon, which would otherwise still count this
        // core as a target. The comparison protects a bubble that has since taken the cell.
        if (layer_.bubbleAt(cell) == core) layer_.placeEmptyBubble(cell, false);
        for (const GridIndex& p : partsAround(layer_, cell)) layer_.placeEmptyBubble(p, true);
        advanceRacoon(0.8f);
        playSoundEffect("kvx_net_supermarket");
    }
    // The count is copied so that a further hit during the delay cannot change which animation
    // this hit plays.
    const int lives = core->hitsLeft;
    core->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay > 0 ? delay : 0), engine::CallFunc::create([keep, lives] {
            if (lives >= 2) setSkeleton(keep->mirrorSkeleton, "Clear1", false);
            else if (lives == 1) setSkeleton(keep->mirrorSkeleton, "Clear2", false);
            else {
                setSkeleton(keep->mirrorSkeleton, "Clear3", true);
                setSkeleton(keep->elementSkeleton, "Bomb", false);
            }
        }),
        engine::DelayTime::create(0.83333), engine::CallFunc::create([keep, lives] {
            if (lives > 0) keep->refreshView();
            else keep->removeFromParent();
        })));
}

// The world position is read before the racoon leaves its parent and converted for the new one, so
// it does not jump on screen. The local reference keeps it alive while it has no parent.
void DroppedBubbles::moveRacoonTo(engine::Node* parent) {
    engine::SkeletonNode* racoon = layer_.racoonSkeleton.get();
    if (!racoon || !parent) return;
    engine::RefPtr<engine::SkeletonNode> keep(racoon);
    const engine::Vec2 world = racoon->getWorldPosition();
    racoon->removeFromParent();
    racoon->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(racoon, 1, layoutName(kRacoonEntry));
}

void DroppedBubbles::advanceRacoon(float delay) {
    // The core that just fell, and any other no longer stored in its cell, leaves the targets;
    // the racoon only moves when the core it sits on is among them.
    auto& targets = layer_.targetBubbles;
    targets.erase(
        std::remove_if(
            targets.begin(), targets.end(),
            [this](const LayerBoardPlay::BubbleRef& t) {
                return !t || t->type != BubbleKind::kMirrorBoss || layer_.bubbleAt({t->column, t->row}) != t.get();
            }),
        targets.end());
    const bool targetMode = LevelDataStore::mode == BoardMode::kMirrorBosses;
    ShotCycle* cycle = ShotCycle::of(&layer_);
    engine::SkeletonNode* racoon = layer_.racoonSkeleton.get();
    if (targets.empty()) {
        // Only the first time the last core goes: a second call finds the racoon gone already.
        if (racoon && racoon->getParent() == layer_.overlayNode) return;
        if (racoon) {
            moveRacoonTo(layer_.overlayNode);
            racoon->setScale(1.3f * layer_.bubbleScale);
            racoon->setAnimation(0, "Over", false);
        }
        playSoundEffect("kvx_tod_basket");
        if (!cycle) return;
        LayerBoardPlay* layer = &layer_;
        // The wait leaves time for the closing animation: 0.8 + 1.8 = 2.6 s after a last hit, 0.5
        // + 1.8 = 2.3 s after a fall. A level finished in the meantime is not surveyed, but the
        // counter is still updated in the mirror mode.
        cycle->after(delay + 1.8f, [layer, cycle, targetMode] {
            if (!layer->levelFinished) cycle->hold.surveyBoard();
            if (targetMode) layer->refreshTargetCounter();
        });
        return;
    }
    if (targetMode) layer_.refreshTargetCounter();
    // The next seat is the first target in list order, not the nearest. A racoon already sitting
    // there is left undisturbed.
    Bubble* next = targets.front().get();
    if (!racoon || racoon->getParent() == next) return;
    const engine::Vec2 before = racoon->getWorldPosition();
    moveRacoonTo(next);
    // The core shows its color while the racoon sits on it.
    next->refreshView();
    // The racoon sits at the core's origin, as it was first put on a core.
    const engine::Vec2 landing{0.0f, 0.0f};
    racoon->setPosition(next->convertToNodeSpace(before));
    engine::SkeletonNode* s = racoon;
    // One hop, 250 units high, ends at the core's origin after 0.5 s. With a delay of 0.8 s the
    // racoon takes off at 0.8, lands at 1.3 and sneers at about 2.6 s. The bare pointer is enough
    // in these callbacks because the racoon runs them itself.
    racoon->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay > 0 ? delay : 0), engine::CallFunc::create([s] {
            playSoundEffect("kvx_con_accordingto");
            s->setAnimation(0, "Jump1", false);
            s->addAnimation(0, "Jump2", false, 0.333333f);
        }),
        engine::JumpTo::create(0.5, landing, 250, 1), engine::CallFunc::create([s] { s->setAnimation(0, "Jump3", false); }),
        engine::DelayTime::create(1.33333), engine::CallFunc::create([s] {
            playSoundEffect("kvx_fee_unwinding");
            s->setAnimation(0, "Sneer", false);
            s->addAnimation(0, "Wait", true, 1.5f);
        })));
}

}  // namespace game
