// The removal effect of each bubble kind, and the flights that leave removed bottles,
// fireworks and minus-shot bubbles.
#include "game/board/RemovalEffects.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/effects/MotionStreak.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/MarkedRemoval.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SkeletonBubbles.h"
#include "game/bubbles/TurningBubbles.h"

namespace game {

namespace effects {

// The effect hangs on the overlay node and not on the bubble, so it plays on after the bubble has
// left the board. Callers that turn or mirror the effect must check for null first, since a
// missing overlay node or an empty name also ends here without an effect.
engine::Node* playAt(LayerBoardPlay& layer, const std::string& layout, int frames, const engine::Vec2& pos,
                     float removeAfter, float scale) {
    if (!layer.overlayNode || layout.empty()) return nullptr;
    engine::Node* effect = engine::LayoutReader::createNode(layout);
    if (!effect) return nullptr;
    layer.overlayNode->addChild(effect);
    effect->setPosition(pos);
    effect->setScale(layer.bubbleScale * scale);
    // A layout without a timeline still appears as a still picture and is removed on time, because
    // the removal below is an action of its own.
    if (engine::Timeline* timeline = engine::Timeline::create(layout)) {
        effect->runAction(timeline);
        timeline->gotoFrameAndPlay(0, frames, false);
    }
    // With no removeAfter the effect lasts as long as its frames: 120 frames at 60 per second give
    // 2 seconds. A longer removeAfter holds the last frame, a shorter one cuts the animation off.
    const double seconds = removeAfter > 0 ? removeAfter : frames / engine::Timeline::kFramesPerSecond;
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    return effect;
}

// Converts the ring's world position to overlay coordinates, the space the flights move in.
// Without a ring the default shooter position is converted instead; without an overlay node the
// world position is returned unchanged.
engine::Vec2 shotsRingPosition(LayerBoardPlay& layer) {
    engine::Node* ring = layer.shotsRing;
    const engine::Vec2 world = ring ? ring->getWorldPosition() : LayerBoardPlay::kDefaultShooterPosition;
    return layer.overlayNode ? layer.overlayNode->convertToNodeSpace(world) : world;
}

}  // namespace effects

namespace {

// A sprite that waits, then flies a cubic-in curve of 0.7 s to the shots ring; `arrive` runs
// when it gets there.
void flyShotPicture(LayerBoardPlay& layer, const char* frame, const engine::Vec2& from, float wait,
                    std::function<void()> arrive) {
    // The arrival still has to happen when there is nowhere to draw the flight, because callers
    // lay out the shooter queue in it; here it runs at once, without the wait.
    if (!layer.overlayNode) {
        if (arrive) arrive();
        return;
    }
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    // An empty sprite stands in for a missing frame, so the flight keeps its timing and `arrive`
    // still runs at the end.
    if (!picture) picture = engine::Sprite::create();
    if (!picture) return;
    picture->setPosition(from);
    layer.overlayNode->addChild(picture, 100);
    // The goal is fixed now, before the wait; a ring that moves later is not followed.
    const engine::Vec2 to = effects::shotsRingPosition(layer);
    engine::BezierConfig curve{curveControlPoint(from, to, 0.5f, 0.3f), curveControlPoint(from, to, 0.5f, 0.7f), to};
    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::EaseCubicIn::create(engine::BezierTo::create(0.7, curve)),
        engine::CallFunc::create(std::move(arrive)), engine::RemoveSelf::create()));
}

constexpr int kRocketLook = 3102;
// One frame at 60 per second, used as the flight time when a rocket has no usable one, so that the
// move has a duration above zero.
constexpr float kShortestFlight = 1.0f / 60.0f;

bool isFinite(const engine::Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The rocket's picture leaves its cell along the path it marked and reaches the end of it at
// its flight time, a sixth of a second before the blast around the end cell; then it goes.
void flyRocket(LayerBoardPlay& layer, const DirectionalBlastBubble* rocket, const engine::Vec2& from) {
    if (!rocket || !layer.overlayNode) return;
    engine::Node* flight = looks::loadLayoutOrEmpty(kRocketLook);
    if (!flight) return;
    flight->setName(effects::kRocketFlightName);
    flight->setPosition(from);
    // Turned like the rocket on the board (the lower-left half mirrored so it stays upright).
    flight->setRotation(static_cast<float>(rocket->angle));
    flight->setScale(layer.bubbleScale);
    // setScale has set both axes, so the flip of the vertical one has to come after it.
    if (rocket->angle == 120 || rocket->angle == 180 || rocket->angle == 240) flight->setScaleY(-layer.bubbleScale);
    layer.overlayNode->addChild(flight, 100);
    // A rocket set off before its path was marked has nowhere to go.
    const engine::Vec2 to = isFinite(rocket->flightTarget) ? rocket->flightTarget : from;
    // A rocket with neither a finite target nor a usable time stays in its cell for 1/60 of a
    // second and is then removed. The two values are checked separately, so a good target with a
    // bad time is still reached, almost at once.
    const float time = std::isfinite(rocket->flightTime) && rocket->flightTime > 0 ? rocket->flightTime : kShortestFlight;
    flight->runAction(engine::Sequence::create(engine::MoveTo::create(time, to), engine::RemoveSelf::create()));
}

// The bee comes out and, when it found a hive, flies to it growing to twice its size and
// back, goes in, and leaves when the hive pops.
void flyBee(LayerBoardPlay& layer, const BeeBubble* bee, const engine::Vec2& from) {
    // The hive is used only during this call: its position is copied into the move, so the running
    // actions hold no pointer to it.
    const Bubble* hive = bee ? bee->beeTarget.get() : nullptr;
    // With a hive the bee stays 0.77778 + 0.5 + 0.3 = 1.57778 seconds, the flight plus the time
    // inside; without one it comes out and stays 1 second.
    const float stay = hive ? effects::kBeeRise + effects::kBeeSettle + effects::kBeeInHive : 1.0f;
    engine::SkeletonNode* flight =
        layer.playSkeletonEffect("sus_young/sus_east/bee.skel", "sus_young/sus_east/bee.atlas", "out", stay, from);
    if (!flight || !hive) return;
    flight->setName(effects::kBeeFlightName);
    // Queued behind "out" on the same track, so the bee finishes coming out before the looping
    // flight animation begins.
    flight->addAnimation(0, "fly", true);
    const float scale = layer.bubbleScale;
    // The move lasts as long as the two scale steps together, 1.27778 seconds, so the bee is back
    // at bubble size just as it reaches the hive. The callback then replaces the endless "fly"
    // with "in", which has the remaining 0.3 seconds of the stay. Changing one of the three times
    // shifts this hand-over.
    flight->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(effects::kBeeRise + effects::kBeeSettle, hive->getPosition()),
                              engine::Sequence::create(engine::ScaleTo::create(effects::kBeeRise, 2.0f * scale),
                                                       engine::ScaleTo::create(effects::kBeeSettle, scale))),
        engine::CallFuncN::create([](engine::Node* self) {
            if (auto* s = dynamic_cast<engine::SkeletonNode*>(self)) s->setAnimation(0, "in", false);
        })));
}

// Moves the point by -60 to 59 on each axis, in whole units, so that several pictures leaving one
// bubble do not lie on top of each other.
engine::Vec2 scatter(const engine::Vec2& around) {
    return around + engine::Vec2(static_cast<float>(std::rand() % 120 - 60), static_cast<float>(std::rand() % 120 - 60));
}

}  // namespace

// Picks sound, layout and follow-up by the bubble's kind. The bubble must not be null and is read
// during the call; callbacks that run later capture the layer, the hooks or copied values instead
// of the bubble, which may be gone by then. The layer and the hooks therefore have to outlive the
// flights started here.
void MarkedRemoval::playRemovalEffect(Bubble* b) {
    using effects::playAt;
    const engine::Vec2 at = b->getPosition();
    ShotCycleHooks& s = cycle_.specials();
    LayerBoardPlay* layer = &layer_;
    switch (b->type) {
        case BubbleKind::kBlast:
            playSoundEffect("kvx_htt_hierarchical");
            playAt(layer_, layoutName(1590), 19, at, 0.38f);
            break;
        case BubbleKind::kFireBall:
            playSoundEffect("kvx_fos_february");
            // 81 frames take 1.35 seconds, so with 1.62 the last frame stays for another 0.27
            // seconds. The magic ball below uses 1.35 and goes with its last frame.
            playAt(layer_, layoutName(1584), 81, at, 1.62f);
            break;
        case BubbleKind::kMagicBall:
            playSoundEffect("kvx_sen_voronoi");
            playAt(layer_, layoutName(1586), 81, at, 1.35f);
            break;
        case BubbleKind::kRainbowBall:
            playSoundEffect("kvx_sen_voronoi");
            playAt(layer_, layoutName(2933), 33, at);
            break;
        case BubbleKind::kWaterBall:
            playSoundEffect("kvx_thr_operating");
            playAt(layer_, "zoo/univ_universiade.csb", 136, at);
            break;
        case BubbleKind::kGreenBall:
            playSoundEffect("kvx_jee_invent");
            // Odd rows show the effect mirrored. The sign of the present scale is turned instead
            // of setting a new one, which keeps the size playAt gave it.
            if (engine::Node* e = playAt(layer_, layoutName(1592), 78, at, 1.3f); e && b->row % 2 == 1)
                e->setScaleX(-e->getScaleX());
            break;
        case BubbleKind::kIdleProp:
            playSoundEffect("kvx_nes_blackboard");
            playAt(layer_, layoutName(2574), 120, at);
            s.openEgg(at);
            break;
        case BubbleKind::kColorless: playAt(layer_, "zoo/back_just.csb", 25, at); break;
        case BubbleKind::kDirection:
            playSoundEffect("kvx_woo_import");
            // An arrow angle below zero is treated as 0, so the effect then keeps its unturned
            // direction.
            if (engine::Node* e = playAt(layer_, layoutName(1594), 50, at, 0.8333333f))
                e->setRotation(static_cast<float>(b->arrowAngle >= 0 ? b->arrowAngle : 0));
            break;
        case BubbleKind::kBottle:
            playSoundEffect("kvx_cou_ole");
            playAt(layer_, "zoo/univ_bottle.csb", 25, at);
            flyBottleShots(b);
            break;
        case BubbleKind::kPlain15:
            playSoundEffect("kvx_gat_in_place");
            playAt(layer_, "zoo/univ_future.csb", 30, at);
            break;
        case BubbleKind::kLeaf:
            playSoundEffect("kvx_ste_machine");
            layer_.playSkeletonEffect("sus_young/sus_noodle/leaf.skel", "sus_young/sus_noodle/leaf.atlas", "blast1", 1.5f, at);
            break;
        case BubbleKind::kLoop17: s.paintBubblesAround({b->column, b->row}); break;
        case BubbleKind::kPlain18:
            playSoundEffect("kvx_pol_grass");
            playAt(layer_, "zoo/univ_grass.csb", 30, at);
            break;
        case BubbleKind::kSign: {
            // A value of exactly 1 takes the plus sounds and pictures; any other value takes the
            // minus ones. The value is copied because the arrival callback needs it after this
            // call.
            const int value = b->plusMinusValue;
            playSoundEffect(value == 1 ? "kvx_qui_table" : "kvx_sin_opinion");
            playAt(layer_, value == 1 ? "zoo/univ_container.csb" : "zoo/univ_minus.csb", 30, at);
            // The count changes now and quietly, while the shooter queue is laid out when the
            // picture lands 0.7 seconds later. Code that reads bubblesLeft in between already sees
            // the new number.
            if (layer_.shotsRing) layer_.shotsRing->addBubblesLeft(value, true);
            flyShotPicture(layer_, value == 1 ? "zoo/enclosing/soso/wond_red.png" : "zoo/enclosing/soso/wond_man.png", at,
                           0.0f, [layer, value] {
                               playSoundEffect("kvx_tha_build");
                               layer->layoutShooterQueue();
                               playAt(*layer, value == 1 ? "zoo/univ_inline.csb" : "zoo/univ_chopstick.csb", 29,
                                      effects::shotsRingPosition(*layer));
                           });
            break;
        }
        case BubbleKind::kWorm: playSoundEffect("kvx_gat_good"); playAt(layer_, "zoo/univ_good.csb", 30, at); break;
        case BubbleKind::kCounter: {
            playSoundEffect("kvx_qui_table");
            const auto* counter = dynamic_cast<const CounterBubble*>(b);
            // A negative count, or a bubble that is not a CounterBubble, gives 0: the sound still
            // plays, but no shots are added and no pictures fly.
            const int n = counter ? std::max(0, counter->count) : 0;
            if (layer_.shotsRing) layer_.shotsRing->addBubblesLeft(n, true);
            for (int i = 0; i < n; ++i) {
                const engine::Vec2 from = scatter(at);
                playAt(layer_, "zoo/univ_container.csb", 30, from);
                // The ring got the whole sum above; the pictures follow one after another. With a
                // count of 3 they leave after 0.3, 0.4 and 0.5 seconds and land after 1.0, 1.1 and
                // 1.2, each landing laying out the queue again.
                flyShotPicture(layer_, "zoo/enclosing/soso/wond_red.png", from, 0.3f + 0.1f * static_cast<float>(i), [layer] {
                    playSoundEffect("kvx_tha_build");
                    layer->layoutShooterQueue();
                    playAt(*layer, "zoo/univ_chopstick.csb", 29, effects::shotsRingPosition(*layer), 0.0f, 1.5f);
                });
            }
            break;
        }
        case BubbleKind::kTwitchingColorless: playAt(layer_, "zoo/univ_turn.csb", 25, at); break;
        case BubbleKind::kPiece:
        case BubbleKind::kToggle:
        case BubbleKind::kFan:
            playSoundEffect("kvx_inh_prize");
            playAt(layer_, "zoo/univ_prize.csb", 30, at);
            break;
        case BubbleKind::kCannon:
            playSoundEffect("kvx_inh_prize");
            playAt(layer_, "zoo/back_supermarket.csb", 30, at);
            break;
        case BubbleKind::kPlain26: {
            playSoundEffect("kvx_mos_modifier");
            auto* flagged = dynamic_cast<BubbleType26*>(b);
            // modifierShown lives in the cycle's state and not in the bubble, so when several
            // flagged bubbles go, the long layout plays for the first one alone. The sound is not
            // held back by it.
            if (flagged && flagged->flag26 && !cycle_.state.modifierShown) {
                cycle_.state.modifierShown = true;
                playAt(layer_, "zoo/univ_rome.csb", 180, at);
            }
            break;
        }
        case BubbleKind::kLoop27:
            playSoundEffect("kvx_ton_symbol");
            playAt(layer_, "zoo/univ_cloud.csb", 35, at);
            break;
        case BubbleKind::kPlain28: {
            const auto* flagged = dynamic_cast<const BubbleType28*>(b);
            // The flag decides about the sound only; the layout and the emptying of the gauges
            // happen with or without it.
            if (flagged && flagged->flag28) playSoundEffect("kvx_spi_abstraction");
            playAt(layer_, "zoo/univ_charge.csb", 35, at);
            if (layer_.boosterCharge) layer_.boosterCharge->emptyAllGauges();
            break;
        }
        case BubbleKind::kCloud: playSoundEffect("kvx_inh_prize"); playAt(layer_, "zoo/univ_map.csb", 30, at); break;
        case BubbleKind::kCountdownLock:
        case BubbleKind::kRotator:
            playSoundEffect("kvx_tra_follow");
            playAt(layer_, "zoo/univ_follow.csb", 30, at);
            break;
        case BubbleKind::kVine:
            playSoundEffect("kvx_pol_contribution");
            playAt(layer_, "zoo/univ_vine.csb", 30, at);
            // Neighbouring vines drop straight to life 0, whatever they had left, and are redrawn.
            // Vines already at 0 are skipped, and the step does not go on to the neighbours of
            // those vines.
            for (Bubble* n : layer_.neighbourBubbles({b->column, b->row}))
                if (auto* vine = dynamic_cast<VineBubble*>(n); vine && vine->life > 0) {
                    vine->life = 0;
                    vine->refreshView();
                }
            break;
        case BubbleKind::kGear: playAt(layer_, "zoo/back_salesgirl.csb", 60, at); break;
        case BubbleKind::kCrack: playSoundEffect("kvx_con_high"); playAt(layer_, "zoo/univ_crack.csb", 30, at); break;
        case BubbleKind::kColorLock:
        case BubbleKind::kTouch40:
            playSoundEffect("kvx_crt_icecream");
            playAt(layer_, "zoo/univ_icecream.csb", 35, at);
            break;
        case BubbleKind::kLineBlast:
            playSoundEffect("kvx_woo_import");
            playAt(layer_, layoutName(1596), 30, at);
            // If the bubble is not a DirectionalBlastBubble the cast gives null and flyRocket
            // returns at once, leaving just the layout and the sound.
            flyRocket(layer_, dynamic_cast<const DirectionalBlastBubble*>(b), at);
            break;
        case BubbleKind::kVolcano: s.playVolcanoEruption(b); break;
        case BubbleKind::kPaint: playSoundEffect("kvx_hey_across"); s.playPaintEffect(b); break;
        case BubbleKind::kThreeShots: case BubbleKind::kFairies: {
            playSoundEffect("kvx_hai_nine");
            playAt(layer_, "zoo/univ_nine.csb", 25, at);
            // One to five hits, drawn anew for each removed bubble.
            const int hits = std::rand() % 5 + 1;
            for (int i = 0; i < hits; ++i) s.playElvesHit(at);
            break;
        }
        case BubbleKind::kSurprise:
            playSoundEffect("kvx_mul_reasonable");
            playAt(layer_, layoutName(1588), 30, at);
            playAt(layer_, layoutName(1589), 30, at);
            break;
        case BubbleKind::kFireworks: playSoundEffect("kvx_hai_nine"); launchFireworks(b); break;
        case BubbleKind::kBubblifier: s.resetBubblesAround({b->column, b->row}); break;
        case BubbleKind::kCauldron:
            playSoundEffect("kvx_pro_pod");
            layer_.playSkeletonEffect("sus_young/sus_entity/cauldron.skel", "sus_young/sus_entity/cauldron.atlas", "animation",
                                      2.0f, at);
            break;
        case BubbleKind::kElfBottle: {
            playSoundEffect("kvx_hai_nine");
            engine::SkeletonNode* elves = layer_.playSkeletonEffect(
                "sus_young/sus_intersection/elves.skel", "sus_young/sus_intersection/elves.atlas", "3_hit", 1.0f, at);
            if (elves) {
                // Clears the actions the effect node came with, so that they cannot interfere with
                // the sequence below. That sequence does not remove the node; after 0.15 + 0.2 +
                // 0.25 = 0.6 seconds it hands the node to sendElvesToBubbles.
                elves->stopAllActions();
                elves->setTimeScale(2.0f);
                elves->setScale(layer_.bubbleScale * 0.8f);
                const engine::Vec2 drift(static_cast<float>(std::rand() % 240 - 120), static_cast<float>(std::rand() % 240 - 120));
                // The stored poses are world positions, so they are converted before use as a goal
                // on the overlay node. Entry 1 is the second shooter place; the default serves
                // while the list has fewer than two entries.
                const engine::Vec2 next = layer_.overlayNode->convertToNodeSpace(
                    LayerBoardPlay::bottomBubblePoses.size() > 1 ? LayerBoardPlay::bottomBubblePoses[1]
                                                                 : LayerBoardPlay::kDefaultNextPosition);
                ShotCycleHooks* specials = &s;
                elves->runAction(engine::Sequence::create(
                    engine::MoveBy::create(0.15, drift), engine::DelayTime::create(0.2), engine::MoveTo::create(0.25, next),
                    engine::CallFuncN::create([specials](engine::Node* node) { specials->sendElvesToBubbles(node); })));
            }
            break;
        }
        case BubbleKind::kManEater:
            playSoundEffect("kvx_pro_pod");
            if (engine::SkeletonNode* eater = layer_.playSkeletonEffect(
                    "sus_young/sus_unary/ManEater.skel", "sus_young/sus_unary/ManEater.atlas", "blast", 3.0f, at))
                eater->setTimeScale(1.5f);
            break;
        case BubbleKind::kIceBall:
            playSoundEffect("BubbleTypeRemove3");
            layer_.playSkeletonEffect("sus_young/sus_capital/ice_ball.skel", "sus_young/sus_capital/ice_ball.atlas", "animation",
                                      2.0f, at);
            s.flyHouseBubbleToShooter(at);
            break;
        case BubbleKind::kBee: {
            const auto* bee = dynamic_cast<const BeeBubble*>(b);
            // Only a bee with a hive makes this sound; flyBee still shows a bee without one coming
            // out.
            if (bee && bee->beeTarget) playSoundEffect("kvx_con_scroll");
            flyBee(layer_, bee, at);
            break;
        }
        case BubbleKind::kBroom:
            playSoundEffect("kvx_wai_many_to_one");
            playAt(layer_, "zoo/univ_broom.csb", 33, at);
            layer_.playSkeletonEffect("sus_young/sus_background/broom.skel", "sus_young/sus_background/broom.atlas",
                                      "animation", 2.7f, at);
            break;
        case BubbleKind::kRandomProp:
            playSoundEffect("kvx_nea_roundtrip");
            layer_.playSkeletonEffect("sus_young/sus_capital/ice_ball.skel", "sus_young/sus_capital/ice_ball.atlas", "change",
                                      2.0f, at);
            break;
        default: {
            playSoundEffect("kvx_tra_follow");
            // Kinds without a case of their own bring their own node and timeline. 25 frames are
            // played and the node goes after 1 second, so the last frame stays visible for a
            // while; a null node leaves only the sound.
            engine::Node* pop = b->createPopEffectNode();
            if (!pop || !layer_.overlayNode) break;
            layer_.overlayNode->addChild(pop);
            pop->setPosition(at);
            pop->setScale(layer_.bubbleScale);
            if (engine::Timeline* timeline = b->createPopEffectTimeline()) {
                pop->runAction(timeline);
                timeline->gotoFrameAndPlay(0, 25, false);
            }
            pop->runAction(engine::Sequence::create(engine::DelayTime::create(1.0), engine::RemoveSelf::create()));
            break;
        }
    }
}

// Sends one spark with a trail to each target still present. Nothing flies if the bubble is not a
// BubbleType14, its target list is empty or there is no overlay node.
void MarkedRemoval::flyBottleShots(Bubble* bottle) {
    auto* b = dynamic_cast<BubbleType14*>(bottle);
    if (!b || b->targets.empty() || !layer_.overlayNode) return;
    const engine::Vec2 from = b->getPosition();
    for (size_t i = 0; i < b->targets.size(); ++i) {
        Bubble* target = b->targets[i].get();
        if (!target) continue;
        const engine::Vec2 to = target->getPosition();
        // Odd slots bend with the left-hand control points and even ones with the others, which
        // spreads the sparks to both sides. Empty slots still count, so a target's side depends on
        // its place in the list.
        engine::Vec2 c1 = (i % 2 == 1) ? curveControlPointLeft(from, to, 0.5f, 0.3f) : curveControlPoint(from, to, 0.5f, 0.3f);
        engine::Vec2 c2 = (i % 2 == 1) ? curveControlPointLeft(from, to, 0.5f, 0.7f) : curveControlPoint(from, to, 0.5f, 0.7f);
        // Lowers the first control point by 151 to 200, then keeps both points at a height of 10
        // or more. A height of 300 with a remainder of 30 becomes 130; a height of 150 would
        // become -20 and is raised to 10.
        c1.y += static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 50) - 200);
        c1.y = std::max(c1.y, 10.0f);
        c2.y = std::max(c2.y, 10.0f);
        // Together with the draw above this takes three numbers from nextRandom per present
        // target, before the picture is loaded. A missing picture therefore leaves the random
        // sequence where a shown one would.
        const engine::Vec2 nudge(static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 100) - 50),
                                 static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 100) - 50));
        // The target's tag is read as a number of frames: a tag of 15 gives (15 + 45) / 60 = 1
        // second of flight. A tag of -45 or less gives no positive time, and 0.75 seconds is used
        // instead.
        const double flight = (target->getTag() + 45) / 60.0;
        engine::Sprite* spark = engine::Sprite::create("zoo/property/fina_yourselves.png");
        if (!spark) continue;
        spark->setScale(0.15f);
        spark->setPosition(from);
        layer_.overlayNode->addChild(spark, 100);
        spark->runAction(engine::Sequence::create(engine::MoveBy::create(0.41666666, nudge),
                                                  engine::BezierTo::create(flight > 0 ? flight : 0.75, {c1, c2, to}),
                                                  engine::RemoveSelf::create()));
        if (engine::MotionStreak* streak =
                engine::MotionStreak::create(0.7f, 5.0f, 15.0f, engine::Color3B::white(), "zoo/sad/fina_winner.png")) {
            // The trail waits hidden where the spark's first move ends, for the same 0.41666666
            // seconds, then follows the same curve in the same time. Both sequences must keep
            // equal times and points or the trail parts from its spark. It lies at 99, just
            // beneath the spark at 100.
            streak->setPosition(from + nudge);
            streak->setVisible(false);
            layer_.overlayNode->addChild(streak, 99);
            streak->runAction(engine::Sequence::create(engine::DelayTime::create(0.41666666), engine::Show::create(),
                                                       engine::BezierTo::create(flight > 0 ? flight : 0.75, {c1, c2, to}),
                                                       engine::RemoveSelf::create()));
        }
    }
}

// Starts one rocket per present target, all at the same time. A bubble that is not a BubbleType55
// or a missing overlay node ends the call with nothing launched.
void MarkedRemoval::launchFireworks(Bubble* fireworks) {
    auto* b = dynamic_cast<BubbleType55*>(fireworks);
    if (!b || !layer_.overlayNode) return;
    static const char* const kSounds[3] = {"kvx_doo_buy", "kvx_sch_would", "kvx_ran_serialization"};
    const engine::Vec2 from = b->getPosition();
    LayerBoardPlay* layer = &layer_;
    for (size_t i = 0; i < b->targets.size(); ++i) {
        Bubble* target = b->targets[i].get();
        if (!target) continue;
        engine::Sprite* rocket = engine::Sprite::create("zoo/enclosing/path_pay.png");
        if (!rocket) continue;
        playSoundEffect("kvx_sid_mechanical");
        rocket->setPosition(from);
        // Starts at nothing and grows to the bubble scale during the first 0.2 seconds, while it
        // moves to its scattered start point.
        rocket->setScale(0);
        layer_.overlayNode->addChild(rocket, 100);
        const engine::Vec2 start = scatter(from);
        const engine::Vec2 to = target->getPosition();
        // Chooses the bend by direction: a target straight above or to the right of the start
        // takes the left-hand control points, one to the left takes the others.
        const bool above = to.x >= start.x;
        const engine::BezierConfig curve{
            above ? curveControlPointLeft(start, to, 0.5f, 0.3f) : curveControlPoint(start, to, 0.5f, 0.3f),
            above ? curveControlPointLeft(start, to, 0.5f, 0.7f) : curveControlPoint(start, to, 0.5f, 0.7f), to};
        // The three sounds repeat by slot, so slots 0 and 3 share one; empty slots still use up
        // their turn.
        const char* sound = kSounds[i % 3];
        // The burst comes 0.2 + 1.0 = 1.2 seconds after launch, at the position copied when the
        // rocket left, so it does not need the target to exist any longer.
        rocket->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(0.2, start), engine::ScaleTo::create(0.2, layer_.bubbleScale)),
            engine::EaseSineOut::create(engine::BezierTo::create(1.0, curve)), engine::CallFunc::create([layer, sound, to] {
                playSoundEffect(sound);
                effects::playAt(*layer, "zoo/back_fireworks.csb", 60, to);
            }),
            engine::RemoveSelf::create()));
    }
}

// Takes shots off the ring for a bubble marked minusTwo or with a negative value. Returns false
// without any effect for other bubbles and for null, so the result tells whether shots were
// charged.
bool MarkedRemoval::takeShotsAway(Bubble* b) {
    if (!b || !(b->minusTwo || b->plusMinusValue < 0)) return false;
    const engine::Vec2 at = b->getPosition();
    effects::playAt(layer_, "zoo/univ_digital.csb", 60, at);
    // minusTwo goes before the value: a marked bubble costs 2 whatever its value is, while an
    // unmarked one with -3 costs 3.
    const int n = b->minusTwo ? 2 : -b->plusMinusValue;
    LayerBoardPlay* layer = &layer_;
    for (int i = 0; i < n; ++i) {
        // All the shots are taken during this call, one quiet step at a time, and the ring stops
        // at 0: with 1 shot left and 2 to take, the second step changes nothing. Both pictures
        // still fly, leaving after 0.3 and 0.5 seconds.
        if (layer_.shotsRing) layer_.shotsRing->addBubblesLeft(-1, true);
        flyShotPicture(layer_, "zoo/enclosing/soso/wond_man.png", scatter(at), 0.3f + 0.2f * static_cast<float>(i), [layer] {
            playSoundEffect("kvx_tha_build");
            layer->layoutShooterQueue();
            effects::playAt(*layer, "zoo/univ_chopstick.csb", 29, effects::shotsRingPosition(*layer));
        });
    }
    return true;
}

}  // namespace game
