/*
 * Plays out what a removed bubble gives: gauge charge, extra shots, a freed fly, or a ball flying
 * to the shooter. Shots and gauges are counted at once and the effects follow, whereas the paint
 * booster and the house bubble take effect when their flight ends. The flights are action
 * sequences on nodes made for them, and callbacks hold the layer by plain pointer, so it must
 * outlive them. When the overlay is missing, shots are still counted and the paint booster is
 * still used.
 */
#include "game/board/movers/RemovalRewards.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/RemovalEffects.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {


// The first stored pose counts as the shooter's; with none stored, the default position is used.
engine::Vec2 shooterPoint() {
    return LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                      : LayerBoardPlay::bottomBubblePoses[0];
}

// The curve every reward flies to the shooter or the shots ring on.
engine::BezierTo* curveTo(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    // The first control point lies behind the start by a seventh of the distance, so the flight
    // draws back before it sets off: from (0, 700) to (0, 0) it is (0, 800).
    const engine::BezierConfig c{from + (from - to) / 7.0f, curveControlPoint(from, to, 0.15f, 0.7f), to};
    return engine::BezierTo::create(seconds, c);
}

// Gives the layout entry of the effect's child for a color; with -1 the caller shows no child.
int colorChildEntry(BubbleColors c) {
    switch (toInt(c)) {
        case 1: return 1588;
        case 2: return 1606;
        case 3: return 1589;
        case 4: return 1604;
        default: return -1;
    }
}

}  // namespace

// At most one gauge rule applies, in this order: full fill, charge for a marker carrier, charge
// for blue. The result is true for a full fill alone; a partial charge returns false, and so does
// a refused fill, which is not tried again as a charge. The fly is freed whatever the bubble's
// type.
bool RemovalRewards::feedGaugeAndReleaseFly(Bubble* b) {
    if (!b) return false;
    bool filled = false;
    auto* bubble = b->type == BubbleKind::kColor ? dynamic_cast<ColorBubble*>(b) : nullptr;
    if (bubble && layer_.boosterCharge) {
        NodeBoosterCharge* gauges = layer_.boosterCharge;
        const BubbleColors color = b->color();
        const engine::Vec2 at = b->getWorldPosition();
        if (bubble->fillsBooster) {
            if (gauges->fillGaugeByColor(color, at)) {
                filled = true;
                playSoundEffect("kvx_mul_reasonable");
                if (engine::Node* e = effects::playAt(layer_, "zoo/univ_flag.csb", 60, b->getPosition(), 0.0f, 1.5f))
                    if (const int entry = colorChildEntry(color); entry > 0)
                        if (engine::Node* child = childByEntry(e, entry)) child->setVisible(true);
            }
        } else if (b->shiftDirection >= 0) {
            if (gauges->chargeGaugeByColor(color, at, kFillCharge)) playSoundEffect("kvx_lou_equivalent");
        } else if (b->matchesColor(BubbleColors::Blue, false, true)) {
            gauges->chargeGaugeByColor(color, at, kBlueCharge);
        }
    }
    if (b->hasTop(BubbleTopKind::Fly)) releaseFly(b);
    return filled;
}

// The bubble's own fly is hidden and a new one made in the overlay, so the flight does not depend
// on the bubble staying.
void RemovalRewards::releaseFly(Bubble* b) {
    if (b->flySkeleton) b->flySkeleton->setVisible(false);
    playSoundEffect("kvx_dir_load");
    const engine::Vec2 at = b->getPosition();
    effects::playAt(layer_, "zoo/univ_corba.csb", 60, at);
    if (!layer_.overlayNode) return;
    engine::SkeletonNode* fly = engine::SkeletonNode::create("sus_young/sus_everything/TopFly.skel",
                                                             "sus_young/sus_everything/TopFly.atlas", 1.0f);
    if (!fly) return;
    fly->setScale(layer_.bubbleScale);
    fly->setAnimation(0, "fly_away", true);
    fly->setPosition(at);
    layer_.overlayNode->addChild(fly);
    // The fly leaves toward the nearer side, taking 360 as the middle: from x = 200 it ends at
    // -300, with a height change of -350 to 349.
    const bool left = at.x < 360;
    const float dy = static_cast<float>(std::rand() % 700 - 350);
    fly->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2),
        engine::Spawn::create(engine::RotateTo::create(0.2, left ? -30.0f : 30.0f),
                              engine::ScaleTo::create(0.2, 1.1f * layer_.bubbleScale)),
        engine::EaseSineIn::create(engine::MoveTo::create(0.9, {at.x + (left ? -500.0f : 500.0f), at.y + dy})),
        engine::RemoveSelf::create()));
}

int RemovalRewards::shotsGiven(const Bubble* b) {
    if (!b || (b->plusMinusValue < 1 && !b->plusTwo)) return 0;
    // A negative value takes nothing away: -3 with plusTwo gives 2, 3 with plusTwo gives 5, and -3
    // alone has already returned 0.
    return std::max(0, b->plusMinusValue) + (b->plusTwo ? 2 : 0);
}

bool RemovalRewards::awardExtraShots(Bubble* b) {
    const int n = shotsGiven(b);
    if (n <= 0) return false;
    playSoundEffect("kvx_qui_table");
    const engine::Vec2 at = b->getPosition();
    effects::playAt(layer_, "zoo/univ_policeman.csb", 60, at);
    NodeBubbleBottomRing* ring = layer_.shotsRing;
    const engine::Vec2 end = effects::shotsRingPosition(layer_);
    LayerBoardPlay* layer = &layer_;
    for (int i = 0; i < n; ++i) {
        // Counted at once; only the ring's picture waits for the drop.
        if (ring) ring->addBubblesLeft(1, true);
        // The remaining shots must still be counted, so a missing overlay or sprite skips the drop
        // and does not end the loop.
        if (!layer_.overlayNode) continue;
        const engine::Vec2 start = at + engine::Vec2(static_cast<float>(std::rand() % 120 - 60),
                                                     static_cast<float>(std::rand() % 120 - 60));
        engine::Sprite* drop = engine::Sprite::createWithSpriteFrameName("zoo/enclosing/soso/wond_red.png");
        if (!drop) drop = engine::Sprite::create();
        if (!drop) continue;
        drop->setScale(0.7f);
        drop->setPosition(start);
        layer_.overlayNode->addChild(drop, 100);
        // Drops set off 0.1 s apart: the third waits 0.5 s and lands at 1.2 s. The trail uses the
        // same wait and curve to stay with its drop.
        const double wait = 0.3 + 0.1 * i;
        LayerBoardPlay::playTrailEffect(layer_.overlayNode, start,
                                        engine::Sequence::create(engine::DelayTime::create(wait),
                                                                 engine::EaseCubicIn::create(curveTo(start, end, 0.7)),
                                                                 engine::RemoveSelf::create()));
        drop->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::EaseCubicIn::create(curveTo(start, end, 0.7)),
            engine::CallFunc::create([layer, ring, end] {
                playSoundEffect("kvx_tha_build");
                // Zero shots are added here because the count was already raised when the loop
                // ran.
                if (ring) ring->addBubblesLeft(0, false);
                layer->layoutShooterQueue();
                effects::playAt(*layer, "zoo/univ_chopstick.csb", 29, end);
            }),
            engine::RemoveSelf::create()));
    }
    return true;
}

void RemovalRewards::playPaintEffect(const engine::Vec2& at) {
    if (engine::SkeletonNode* burst = layer_.playSkeletonEffect("sus_young/sus_write/PaintEffect.skel",
                                                                "sus_young/sus_write/PaintEffect.atlas", "Bomb", 1.0f, at)) {
        burst->setTimeScale(0.5f);
        burst->setLocalZOrder(2);
    }
    // The index is set before the flight, while useBooster waits for arrive.
    LayerBoosterBall::boosterIndex = 1;
    if (engine::Node* steps = layer_.screen().boosterStepsNode()) steps->stopAllActions();
    Bubble* rainbow = createBubbleOfKind(BubbleKind::kRainbowBall);
    LayerBoardPlay* layer = &layer_;
    auto arrive = [layer] {
        layer->useBooster(1);
        layer->screen().hideBoosterCancel();
    };
    // Without a ball or an overlay there is no flight to wait for, so the booster is used right
    // away rather than lost.
    if (!rainbow || !layer_.overlayNode) {
        arrive();
        return;
    }
    rainbow->setPosition(at);
    rainbow->setScale(0);
    layer_.overlayNode->addChild(rainbow, 1);
    // The ball is a child of the overlay, so its target is converted to the overlay's coordinates.
    const engine::Vec2 end = layer_.overlayNode->convertToNodeSpace(shooterPoint());
    // The 0.33 s wait matches the ball's growth of 0.23 s and pause of 0.1 s, so both leave
    // together.
    LayerBoardPlay::playTrailEffect(layer_.overlayNode, at,
                                    engine::Sequence::create(engine::DelayTime::create(0.33),
                                                             engine::EaseCubicIn::create(curveTo(at, end, 0.5)),
                                                             engine::RemoveSelf::create()));
    rainbow->runAction(engine::Sequence::create(engine::ScaleTo::create(0.23, layer_.bubbleScale), engine::DelayTime::create(0.1),
                                                engine::EaseCubicIn::create(curveTo(at, end, 0.5)),
                                                engine::CallFunc::create(arrive), engine::RemoveSelf::create()));
}

void RemovalRewards::flyHouseBubbleToShooter(const engine::Vec2& at) {
    HouseBubble* house = HouseBubble::create();
    if (!house) return;
    engine::RefPtr<HouseBubble> keep(house);
    house->setPosition(at);
    house->setScale(0);
    layer_.addChild(house);
    LayerBoardPlay* layer = &layer_;
    // There is no RemoveSelf at the end: the bubble itself is handed to the shooter after 0.66 s,
    // and keep holds it until then.
    house->runAction(engine::Sequence::create(engine::ScaleTo::create(0.23, layer_.bubbleScale), engine::DelayTime::create(0.1),
                                              engine::MoveTo::create(0.33, shooterPoint()),
                                              engine::CallFunc::create([layer, keep] { layer->insertShooterBubble(keep.get()); })));
}

void RemovalRewards::playElvesHit(const engine::Vec2& at) {
    playSoundEffect("kvx_hai_nine");
    // The life display below hangs on the elf's action, so without an overlay or skeleton it is
    // not updated from here either.
    if (!layer_.overlayNode) return;
    engine::SkeletonNode* elf = engine::SkeletonNode::create("sus_young/sus_intersection/elves.skel",
                                                             "sus_young/sus_intersection/elves.atlas", 1.0f);
    if (!elf) return;
    elf->setTimeScale(2.0f);
    elf->setPosition(at);
    elf->setScale(0.8f * layer_.bubbleScale);
    elf->setAnimation(0, "3_hit", false);
    layer_.overlayNode->addChild(elf);
    // Separate statements fix the order of the draws, x before y; as constructor arguments they
    // could run in either order. Each offset lies between -119 and 120: a remainder of 239 gives
    // -119.
    const int a = LayerBoardPlay::nextRandom();
    const int b = LayerBoardPlay::nextRandom();
    LayerBoardPlay* layer = &layer_;
    const engine::Vec2 by(static_cast<float>(120 - nonNegativeModulo(a, 240)), static_cast<float>(120 - nonNegativeModulo(b, 240)));
    // The hit plays at double speed during the move; then the elf changes to its looping animation
    // and, in boss mode, the lives are read and shown.
    elf->runAction(engine::Sequence::create(engine::MoveBy::create(0.25, by), engine::CallFunc::create([elf, layer] {
        elf->setTimeScale(1.0f);
        elf->setAnimation(0, "animation", true);
        if (LevelDataStore::mode != BoardMode::kBoss) return;
        // The boss cell comes from the level file: only a cell on the board is looked at.
        const engine::Vec2& c = LevelDataStore::bossSettings.bossCell;
        const GridIndex cell{truncToInt(c.x), truncToInt(c.y)};
        if (!layer->isValidCell(cell)) return;
        if (auto* boss = dynamic_cast<BossBubble*>(layer->bubbleAt(cell)))
            boss->showLives(LevelDataStore::bossSettings.lives);
    })));
}

}  // namespace game
