/*
 * Plays one shot from the end of the touch to the landing that sets off its matches. fireShot
 * copies the aim from the layer, since the flight is spread over timed steps; flyShot then moves
 * the ball one straight leg at a time, popping what it may pass through, until land takes over.
 * There a colored shot is matched by color, while a booster or house ball marks its own area. The
 * turn goes on through a removal pass or the turn end, with input blocked from the fire step. The
 * blue ball only marks a line and neither flies nor lands.
 */
#include "game/board/ShotFlight.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/StoredValues.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/ColorChangingBubbles.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {


// Turns a direction into a rotation in degrees, counted clockwise from straight up: (0, 1) gives
// -90 + 90 = 0, (1, 0) gives 90 and (-1, 0) gives -90.
float angleOf(const engine::Vec2& v) { return static_cast<float>(std::atan2(v.y, v.x) * -360.0 / 6.283185 + 90.0); }

// The kind of the ball an armed slot fires; 0 for the blue ball, which does not fly.
int ballKind(int slot) {
    switch (slot) {
        case LayerBoosterBall::kRainbow: return 6;
        case LayerBoosterBall::kWater: return 7;
        case LayerBoosterBall::kBird: return 9;
        case LayerBoosterBall::kFire: return 4;
        case LayerBoosterBall::kMagic: return 5;
        case LayerBoosterBall::kGreen: return 8;
        default: return 0;
    }
}

}  // namespace

ShotFlight::ShotFlight(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

bool ShotFlight::canFire() const {
    if (cycle_.state.shotResolving || layer_.levelFinished) return false;
    // The first point is the start of the path, so one leg needs two points. fireBlueBall reads
    // path_[1] relying on this test.
    if (layer_.aimPath.size() < 2) return false;
    const bool armed = LayerBoosterBall::isAnyBoosterArmed();
    // A path that ends on no landing cell would send the shot nowhere; only the blue ball
    // (which does not fly) and a path out of the bottom do without one.
    if (!LayerBoosterBall::isBlueBall() && !layer_.aimLeftBottom && !layer_.isValidCell(layer_.aimTargetCell)) return false;
    // A bought or earned ball costs no shot; a free one takes a shot's place.
    if (armed && LayerBoosterBall::armedIsSpent) return false;
    // Leaving before the shot count is read lets such a ball fire even with outOfShots set. A free
    // ball goes on to the count test, but needs no colored bubble in front.
    if (armed && !LayerBoosterBall::isArmedBallFree()) return true;
    if (layer_.outOfShots || (layer_.shotsRing && layer_.shotsRing->bubblesLeft() < 1)) return false;
    if (armed) return true;
    const Bubble* current = layer_.shooterBubbles.empty() ? nullptr : layer_.shooterBubbles.front().get();
    return current && !current->isEmpty();
}

bool ShotFlight::fireShot() {
    if (!canFire()) return false;
    TurnState& s = cycle_.state;
    s.shotResolving = true;
    s.outcomeScheduled = false;
    s.shotRemovalPasses = 0;
    s.shotTakingPasses = 0;
    // The baseline for shotTookNothing: if removedCount is 12 here and still 12 later, the shot
    // neither removed nor dropped a bubble.
    s.removedAtShot = s.removedCount;
    s.villainTouched = false;
    cycle_.blockInput(true);
    // The flight and the landing work from these copies, so a change of the layer's aim during the
    // timed steps does not bend a shot that is already on its way.
    path_ = layer_.aimPath;
    target_ = layer_.aimTargetCell;
    leftBottom_ = layer_.aimLeftBottom;
    boosterSlot_ = LayerBoosterBall::boosterIndex;

    playSoundEffect("kvx_foo_procedure");
    const bool armed = boosterSlot_ >= 0;
    const bool freeBall = armed && LayerBoosterBall::isFree(boosterSlot_);
    // The free ball stays armed for the next shot, so it counts down the shots as a colored
    // shot would; otherwise a level could be played on it without end.
    if (freeBall && layer_.shotsRing) layer_.shotsRing->addBubblesLeft(-1, false);
    if (armed && !freeBall) {
        LayerBoosterBall::armedIsSpent = true;
        // The shot ball can no longer be cancelled.
        layer_.screen().refreshHud();
        // Seconds until the ball is consumed: the blue one waits for 1.1666666, the others for
        // about a sixtieth of a second. The second delay fills up the rest, so the disarming comes
        // 1.1833333 seconds after the shot for either.
        const float m = boosterSlot_ == LayerBoosterBall::kBlue ? 1.1666666f : 0.016666668f;
        engine::Node* host = layer_.screen().boosterStepsNode();
        if (!host) host = &layer_;
        LayerBoardPlay* layer = &layer_;
        const TurnState* state = &s;
        host->runAction(engine::Sequence::create(
            engine::DelayTime::create(m), engine::CallFunc::create([layer] {
                LayerBoosterBall::consumeArmedBooster();
                if (layer->boosterBall) layer->boosterBall->setVisible(false);
                if (layer->shotsRing) layer->shotsRing->setCountShown(true);
                layer->showShooterBubbles(false, 0);
            }),
            engine::DelayTime::create(1.1833333f - m), engine::CallFunc::create([layer, state] {
                // A ball armed meanwhile (by what this shot popped) is not this one.
                if (!LayerBoosterBall::armedIsSpent) return;
                LayerBoosterBall::disarm();
                layer->screen().refreshHud();
                layer->syncMimicBubbles(layer->visibleRowLimit + 24);
                // A quick turn ends while the ball is still armed and skips the refill; a ball
                // armed during a colored shot left that shot's empty stand-in in front.
                if (!state->shotResolving) layer->refillShooterQueue(0);
            })));
    }
    if (boosterSlot_ == LayerBoosterBall::kBlue) {
        fireBlueBall();
        return true;
    }
    const engine::Vec2 start = LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                                          : LayerBoardPlay::bottomBubblePoses[0];
    Bubble* shot = nullptr;
    if (armed) {
        shot = makeBoosterBall(boosterSlot_);
    } else {
        // The queued bubble itself never flies. A new one with its color, tickets and extra-shots
        // top does, and this reference keeps the old one alive while it leaves its parent and its
        // queue place is overwritten.
        engine::RefPtr<Bubble> fired = layer_.shooterBubbles.front();
        s.firedHouseShot = fired->type == BubbleKind::kHouse;
        if (s.firedHouseShot) {
            shot = createBubbleOfKind(BubbleKind::kHouse);
        } else {
            ColorBubble* color = ColorBubble::create(fired->color());
            if (color) {
                if (const auto* source = dynamic_cast<const ColorBubble*>(fired.get())) {
                    for (int card = 0; card < ColorBubble::kTicketCardCount; ++card)
                        color->setTicketsOn(card, source->ticketsOn(card));
                }
            }
            shot = color;
        }
        if (shot) shot->setTop(BubbleTopKind::ExtraShots, fired->hasTop(BubbleTopKind::ExtraShots));
        // An empty stand-in keeps the shooter's front place until the refill replaces it.
        if (Bubble* standIn = Bubble::createFromCellCode(0, 0, 0, 0)) {
            standIn->setVisible(false);
            standIn->setScale(layer_.bubbleScale);
            standIn->setPosition(start);
            layer_.addChild(standIn);
            if (layer_.currentBubbleMarker) {
                layer_.currentBubbleMarker->removeFromParent();
                standIn->addChild(layer_.currentBubbleMarker.get());
            }
            fired->removeFromParent();
            layer_.shooterBubbles.front() = standIn;
        }
    }
    if (!shot || !layer_.boardNode) {
        // Nothing to fly: the turn still ends so that input comes back.
        cycle_.turn.endTurn();
        return true;
    }
    shot->column = target_.col;
    shot->row = target_.row;
    shot->setScale(layer_.bubbleScale);
    shot->refreshView();
    layer_.boardNode->addChild(shot);
    // `start` is in the layer's coordinates, but flyShot moves the shot in those of the board
    // node, so the point is converted through world space.
    shot->setPosition(layer_.boardNode->convertToNodeSpace(layer_.convertToWorldSpace(start)));
    // Index of the path point to fly to next; point 0 is the start. With three points the legs are
    // 1 and 2, and reaching 3 means landing.
    s.shotSegment = 1;
    flyShot(shot);
    return true;
}

// The installed hooks may supply the ball; their null answer falls back to the plain kind of the
// slot. The result can still be null, which fireShot handles by ending the turn.
Bubble* ShotFlight::makeBoosterBall(int slot) const {
    Bubble* ball = cycle_.specials().createBoosterBall(slot);
    if (!ball) ball = createBubbleOfKind(ballKind(slot));
    // The magic ball takes the color of the bubble on the target cell. A path out of the bottom
    // may have no valid target, so the lookup is skipped for it.
    if (ball && slot == LayerBoosterBall::kMagic && !leftBottom_)
        if (const Bubble* at = layer_.bubbleAt(target_))
            if (auto* magic = dynamic_cast<MagicBallBubble*>(ball)) magic->ownColor = at->color();
    return ball;
}

// Marks the line from the angle of the first leg alone; later bounces of the path play no part.
// The removal pass a third of a second later carries the turn on, as land is never called for this
// ball.
void ShotFlight::fireBlueBall() {
    const engine::Vec2 direction = path_[1] - path_[0];
    if (layer_.boosterBall) layer_.boosterBall->playShotEffect();
    cycle_.specials().markCannonLine(angleOf(direction));
    cycle_.state.shotSegment = 1;
    cycle_.after(1.0f / 3.0f, [this] {
        cycle_.removal.removeMarkedBubbles(true);
        layer_.clearAllMarks();
    });
}

// Flies one leg and calls itself again from the end of the move, with shotSegment as the loop
// counter. When no path point is left, it lands the shot.
void ShotFlight::flyShot(Bubble* shot) {
    TurnState& s = cycle_.state;
    if (s.shotSegment >= static_cast<int>(path_.size())) {
        land(shot);
        return;
    }
    const size_t seg = static_cast<size_t>(s.shotSegment);
    // The first leg starts at the shooter; each later one starts at a bounce, which gets the
    // sound.
    if (seg > 1) playSoundEffect("kvx_win_recursion");
    const engine::Vec2 from = shot->getPosition();
    const bool last = seg + 1 == path_.size();
    engine::Vec2 to = path_[seg];
    // The last leg ends at the exact middle of the landing cell, not at the point where the aim
    // line stopped, so the shot does not have to jump into place. A shot out of the bottom keeps
    // the path's own end.
    if (last && !leftBottom_) to = layer_.cellPosition(target_);
    if (boosterSlot_ == LayerBoosterBall::kBird) {
        // The bird ignores the aim and heads for a fixed point below the top of the view: with a
        // height of 1280 that is (360, 780).
        const float height = layer_.visibleSize.height > 0 ? layer_.visibleSize.height : 1280.0f;
        to = {360.0f, height - 500.0f};
    }
    const engine::Vec2 direction = to - from;
    // Keeps the final direction on the shot in hundredths of a radian: straight up is 1.5707 *
    // 100, cut to 157.
    if (last) shot->setTag(truncToInt(std::atan2(direction.y, direction.x) * 100.0));
    shot->setRotation(angleOf(direction));
    // Squeezes the shot across its flight direction; land sets the full scale and a zero rotation
    // again.
    shot->setScaleX(layer_.bubbleScale * 0.8f);
    const float length = direction.length();
    const float duration = length / kSpeed;
    drawShotTrail(from, to);
    // Runs before the move starts, so the cells on this leg are emptied at once and only the
    // visible effects wait for the shot to come by.
    popPassThroughBubbles(from, to, duration);
    // The callback holds a counted reference, so the shot outlives the move even if something else
    // takes it off its parent.
    engine::RefPtr<Bubble> keep(shot);
    shot->runAction(engine::Sequence::create(engine::MoveTo::create(duration, to), engine::CallFunc::create([this, keep] {
                                                 ++cycle_.state.shotSegment;
                                                 flyShot(keep.get());
                                             })));
}

// Lays all motes of a leg at once, hidden, and lets each appear when the shot reaches it. At the
// halfway point `g` is 0.5, so the mote waits for half the flight time of the leg. A leg shorter
// than kSampleStep gets none.
void ShotFlight::drawShotTrail(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Node* parent = layer_.sceneLayout ? layer_.sceneLayout : &layer_;
    const float length = from.distance(to);
    const int steps = static_cast<int>(length / kSampleStep);
    if (steps <= 0) return;
    // A launch lays a hundred motes or more in one frame: the name is made and looked up once,
    // not per mote.
    static const std::string kMoteFrame = "zoo/sad/fina_wear.png";
    engine::SpriteFrame* moteFrame = engine::SpriteFrameCache::instance().resolve(kMoteFrame);
    for (int i = 0; i < steps; ++i) {
        const float g = static_cast<float>(i) / (length / kSampleStep);
        const int r = LayerBoardPlay::nextRandom();
        engine::Sprite* mote = engine::Sprite::create();
        if (!mote) continue;
        mote->setSpriteFrame(moteFrame, kMoteFrame);
        // The scatter grows along the leg but never falls below 0.3 of its full width, so the
        // first motes do not sit in one line.
        const float spread = std::max(g, 0.3f);
        // (-20 r) mod 40 without the product overflowing: only r's parity matters.
        const int across = nonNegativeModulo(-20 * nonNegativeModulo(r, 2), 40);
        // With r = 7 and g = 0.5, `across` is 20 and the mote shifts by 0.5 * 20 = 10 sideways and
        // 0.5 * (20 - 7) = 6.5 up. An even r gives no sideways shift.
        const engine::Vec2 at = from + (to - from) * g +
                                engine::Vec2(spread * static_cast<float>(across),
                                             spread * static_cast<float>(20 - nonNegativeModulo(r, 40)));
        mote->setVisible(false);
        // Scales run from 0.08 down to 0.035, as the random part is 0 to 9 steps of 0.005.
        mote->setScale(static_cast<float>(nonNegativeModulo(r, 10)) * -0.005f + 0.08f);
        mote->setRotation(static_cast<float>(nonNegativeModulo(r, 360)));
        mote->setPosition(at);
        parent->addChild(mote);
        mote->runAction(engine::Sequence::create(
            engine::DelayTime::create(length / kSpeed * g), engine::Show::create(),
            engine::FadeOut::create(static_cast<float>(nonNegativeModulo(r, 10)) * 0.02f + 0.2f), engine::RemoveSelf::create()));
    }
}

// Walks the leg in steps of about kSampleStep and looks at the cell under each point and its
// neighbours. Leaves and kPlain15 bubbles burst, color pads are collected; the shot itself is not
// slowed or stopped by them.
void ShotFlight::popPassThroughBubbles(const engine::Vec2& from, const engine::Vec2& to, float duration) {
    const float length = from.distance(to);
    const int samples = static_cast<int>(length / kSampleStep);
    for (int i = 0; i <= samples; ++i) {
        // A leg shorter than one step has zero samples; it is then tested once, at its end, which
        // also avoids a division by zero.
        const float g = samples > 0 ? static_cast<float>(i) / static_cast<float>(samples) : 1.0f;
        const engine::Vec2 point = from + (to - from) * g;
        const GridIndex centre = layer_.cellAt(point);
        std::vector<GridIndex> cells = layer_.neighbourCells(centre);
        cells.push_back(centre);
        for (const GridIndex& cell : cells) {
            if (!layer_.isValidCell(cell)) continue;
            engine::RefPtr<Bubble> b(layer_.bubbleAt(cell));
            // Only an unmarked bubble (markDistance -1) closer than one diameter counts.
            // Neighbouring samples see the same cells again, so without the mark test one bubble
            // could be taken twice.
            if (!b || b->markDistance != -1.0f || b->getPosition().distance(point) >= layer_.bubbleDiameter) continue;
            const float wait = g * duration;
            if (b->type == BubbleKind::kLeaf || b->type == BubbleKind::kPlain15) {
                b->markDistance = -2.0f;
                // The cell is empty for the board from now on, while the old bubble, held by `b`,
                // stays visible until `wait` is over and its effect plays.
                layer_.placeEmptyBubble(cell, false);
                LayerBoardPlay* layer = &layer_;
                b->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([layer, b] {
                    if (b->type == BubbleKind::kLeaf) {
                        if (engine::SkeletonNode* leaf = engine::SkeletonNode::create(
                                "sus_young/sus_noodle/leaf.skel", "sus_young/sus_noodle/leaf.atlas", 1.0f)) {
                            leaf->setAnimation(0, std::rand() % 2 ? "blast1" : "blast2", false);
                            leaf->setScale(layer->bubbleScale);
                            leaf->setPosition(b->getPosition());
                            if (layer->boardNode) layer->boardNode->addChild(leaf, -1);
                            leaf->runAction(engine::Sequence::create(engine::DelayTime::create(1.5), engine::RemoveSelf::create()));
                        }
                        playSoundEffect("kvx_ste_machine");
                    } else {
                        playSoundEffect("kvx_gat_in_place");
                        effects::playAt(*layer, "zoo/univ_future.csb", 30, b->getPosition());
                    }
                }),
                                                       engine::RemoveSelf::create()));
            } else if (b->type == BubbleKind::kColorPad && b->ropeStage != 2) {
                b->markDistance = -2.0f;
                layer_.placeEmptyBubble(cell, false);
                b->setLocalZOrder(100);
                // The piece is kept in the cycle's list instead of being removed after its move,
                // because the walking path takes it from there.
                cycle_.collectedPathPieces.push_back(b);
                // The piece hops up and a little aside: -60 to 59 across and 60 to 179 up.
                const engine::Vec2 away = b->getPosition() + engine::Vec2(static_cast<float>(std::rand() % 120 - 60),
                                                                          static_cast<float>(std::rand() % 120 + 60));
                b->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                      engine::CallFunc::create([] { playSoundEffect("kvx_his_macro"); }),
                                                      engine::MoveTo::create(0.2, away)));
            }
        }
    }
}

// Settles the board before the shot is matched: survey, locks, cannons, shaken neighbours,
// cauldrons, with the marks cleared in between. Marks left from those steps would be taken for
// part of the match.
void ShotFlight::land(Bubble* shot) {
    engine::RefPtr<Bubble> keep(shot);
    const int mode = LevelDataStore::mode;
    if (mode == BoardMode::kVillain) {
        cycle_.state.villainTurn = false;
        cycle_.state.villainHitThisShot = false;
        // The villain moves once per turn: this shot's turn end runs its step first.
        cycle_.state.modeSevenHold = layer_.villainThrow.bossTarget > 0;
    }
    // The store is written only when the number differs, so most landings of a level cost one
    // read.
    if (getStoredInt(LayerBoardPlay::kPlayTimesKey, 0) != LayerBoardPlay::levelPlayTimes)
        setStoredInt(LayerBoardPlay::kPlayTimesKey, LayerBoardPlay::levelPlayTimes);
    // The survey comes first because countDownLocks works through the lock list it keeps.
    cycle_.hold.surveyBoard();

    const bool bird = boosterSlot_ == LayerBoosterBall::kBird;
    // Such a shot has no landing cell, so nothing is placed or matched, and the turn is ended
    // directly instead of by a removal pass. The bird does not need the cell and goes on to its
    // sweep.
    if (leftBottom_ && !bird) {
        shot->removeFromParent();
        cycle_.hold.checkDrops();
        cycle_.turn.endTurn();
        layer_.checkShooterColors();
        cycle_.hold.surveyBoard();
        return;
    }
    shot->setRotation(0);
    shot->setScale(layer_.bubbleScale);
    cycle_.specials().checkCloudTouch(target_);
    playSoundEffect("kvx_win_recursion");
    // Opened locks are remembered for landColorShot, where they call for a removal pass even if
    // the shot itself matches nothing.
    const bool locksOpened = countDownLocks();
    if (layer_.kindsOnBoard[BubbleKind::kCannon] && cycle_.landing.spitCannons()) playSoundEffect("kvx_sna_cil");
    layer_.clearAllMarks();
    const bool colorShot = shot->isActiveColorBubble();
    if (colorShot) {
        cycle_.landing.shakeOpenNeighbours(target_);
        // The wobble's rings are marks too; the match must start from a clean board.
        layer_.clearAllMarks();
    }
    const bool cauldrons = cycle_.specials().dropCauldrons();
    if (colorShot) landColorShot(shot, target_, locksOpened, cauldrons);
    else landBoosterBall(shot, target_);
    afterLanding();
}

// Places the shot, lets the specials and its color group react, then takes one of two ways: a
// removal pass when something popped, or the miss handling, which also ends the combo.
void ShotFlight::landColorShot(Bubble* shot, GridIndex target, bool locksOpened, bool cauldronsDropped) {
    ShotCycleHooks& s = cycle_.specials();
    if (layer_.shotsRing) layer_.shotsRing->addBubblesLeft(-1, false);
    if (LevelDataStore::mode == BoardMode::kClearBubbles) s.addTargetCount(1);
    // The shot must be in its cell before the matching, as the group is searched from that cell.
    layer_.placeBubble(target, shot, true);
    const BubbleColors color = shot->color();
    int m = s.touchBlackHoleOrAbsorbBomb(shot, target, true);
    int matched = 0;
    // After -3 or -4 the special has the shot, so no group is searched for. Otherwise `m` takes
    // the answer of touchNeighbours, which the switch below sorts.
    if (m != -3 && m != -4) {
        matched = cycle_.matcher.markGroupByColor(target, color, 3, 0, false);
        m = cycle_.matcher.touchNeighbours(shot, target, true);
    }
    // Called on its own line, not inside the condition, so the color changers react even when the
    // shot already has its match.
    const bool changed = touchColorChange(target, color);
    // One reason is enough: a group of two with an opened lock still gets a pass. That pass
    // carries the turn on, so this way returns without touching the drop check or the turn end.
    if (matched >= 3 || m == 1 || changed || locksOpened || cauldronsDropped) {
        cycle_.removal.removeMarkedBubbles(true);
        layer_.clearAllMarks();
        return;
    }
    // Nothing popped with the shot.
    bool removalStarted = true;
    switch (m) {
        case 0:
            playSoundEffect("kvx_blo_cls");
            LayerBoardPlay::playLayoutEffect(shot, "zoo/univ_control.csb", {0, 0}, 43);
            removalStarted = false;
            break;
        case -1:
            playSoundEffect("kvx_inh_prize");
            // Marks the shot alone, at distance 0, so the pass takes it off the board without a
            // group.
            shot->markDistance = 0.0f;
            cycle_.removal.removeMarkedBubbles(true);
            break;
        case -2:
            playSoundEffect("kvx_mos_modifier");
            // Asks for a group of 1 where the first match asked for 3, because that one came back
            // with fewer than three.
            cycle_.matcher.markGroupByColor(target, color, 1, 0, false);
            cycle_.removal.removeMarkedBubbles(true);
            break;
        case -3:
            playSoundEffect("kvx_dis_improve");
            cycle_.removal.removeMarkedBubbles(true);
            break;
        case -4:
            cycle_.removal.removeMarkedBubbles(true);
            layer_.clearAllMarks();
            break;
        default: removalStarted = false; break;
    }
    // A miss empties the third gauge unless it is already full; a full one is kept for the player.
    if (layer_.boosterCharge && layer_.boosterCharge->value(2) < NodeBoosterCharge::kFull) layer_.boosterCharge->clearThirdGauge();
    layer_.comboCount = 0;
    cycle_.hold.checkDrops();
    // A removal pass just started carries the turn on by itself; a second route to the turn
    // end here would end it twice.
    if (!removalStarted) cycle_.turn.continueAfterRemoval(true);
    // The colors are checked after the drops, since those can take the last bubble of a color off
    // the board.
    layer_.checkShooterColors();
    cycle_.hold.surveyBoard();
    if (LevelDataStore::mode == BoardMode::kBoss && std::rand() % 2 == 1) playSoundEffect("kvx_fee_unwinding");
    layer_.clearAllMarks();
}

// Each kind marks its area and plays its effect; the common end then removes the ball and starts
// the pass. The ball is never placed in a cell, so it only has to leave its parent. A kind not
// listed marks nothing, but its pass still moves the turn on.
void ShotFlight::landBoosterBall(Bubble* shot, GridIndex target) {
    ShotCycleHooks& s = cycle_.specials();
    const engine::Vec2 at = shot->getPosition();
    auto effect = [this, &at](const std::string& layout, int frames, float removeAfter) {
        return effects::playAt(layer_, layout, frames, at, removeAfter);
    };
    switch (shot->type) {
        case BubbleKind::kFireBall:
            // This ball touches its neighbours before its area is marked; the others that touch
            // them do it after their marks.
            cycle_.matcher.touchNeighbours(shot, target, true);
            s.markBigBombArea(target, 0.0f);
            playSoundEffect("kvx_fos_february");
            effect(layoutName(1584), 81, 1.62f);
            break;
        case BubbleKind::kMagicBall:
            s.markMagicColor(target, shot->color());
            cycle_.matcher.touchNeighbours(shot, target, true);
            playSoundEffect("kvx_sen_voronoi");
            effect(layoutName(1586), 81, 1.35f);
            break;
        case BubbleKind::kRainbowBall:
            s.markRainbowSpread(target, 0.0f);
            cycle_.matcher.touchNeighbours(shot, target, true);
            playSoundEffect("kvx_sen_voronoi");
            effect(layoutName(2933), 33, 0.0f);
            break;
        case BubbleKind::kWaterBall:
            s.markRowLine(target, 0.0f);
            cycle_.matcher.touchNeighbours(shot, target, true);
            playSoundEffect("kvx_thr_operating");
            effect("zoo/univ_universiade.csb", 136, 0.0f);
            break;
        case BubbleKind::kGreenBall:
            s.markColumnAbove(target, 0.0f);
            cycle_.matcher.touchNeighbours(shot, target, true);
            playSoundEffect("kvx_jee_invent");
            // The effect is mirrored on odd rows: row 5 flips it, row 4 does not.
            if (engine::Node* e = effect(layoutName(1592), 78, 1.3f); e && target.row % 2 == 1) e->setScaleX(-e->getScaleX());
            break;
        case BubbleKind::kBirdBall: {
            s.markBirdSweep();
            playSoundEffect("kvx_tag_pennypence");
            const float height = layer_.visibleSize.height > 0 ? layer_.visibleSize.height : 1280.0f;
            if (engine::SkeletonNode* ribbon = layer_.playSkeletonEffect(
                    "sus_young/sus_memory/ribbon.skel", "sus_young/sus_memory/ribbon.atlas", "animation", 2.8f, {360.0f, height - 500.0f}))
                ribbon->runAction(engine::Sequence::create(engine::DelayTime::create(2.0),
                                                           engine::CallFunc::create([] { playSoundEffect("kvx_soo_splitter"); })));
            shot->removeFromParent();
            cycle_.removal.removeMarkedBubbles(true);
            return;
        }
        case BubbleKind::kHouse:
            // The house ball comes from the shooter queue and costs a shot like a colored one.
            // Armed balls are not counted here, because a free one has already paid in fireShot.
            if (layer_.shotsRing) layer_.shotsRing->addBubblesLeft(-1, false);
            s.markRandomWalk3(target);
            cycle_.matcher.touchNeighbours(shot, target, true);
            playSoundEffect("kvx_nea_roundtrip");
            if (engine::SkeletonNode* ice = layer_.playSkeletonEffect(
                    "sus_young/sus_capital/ice_ball.skel", "sus_young/sus_capital/ice_ball.atlas", "change", 2.0f, at))
                ice->addAnimation(0, "change", false);
            break;
        default: break;
    }
    shot->removeFromParent();
    cycle_.removal.removeMarkedBubbles(true);
    layer_.clearAllMarks();
}

// Runs after each landing in a cell and after the bird's sweep, but not for a shot that left by
// the bottom. In villain mode it also gives the villain its step, unless villainTurn was set
// during the landing.
void ShotFlight::afterLanding() {
    cycle_.landing.countDownCounterBubbles();
    if (LevelDataStore::mode != BoardMode::kVillain || cycle_.state.villainTurn) return;
    cycle_.blockInput(true);
    // Every third landing counted here is a throw: counts 1 and 2 give the two waiting animations,
    // 3 gives 0 and throws, 4 starts over with 1. The count goes on without a villain skeleton
    // too.
    const int turn = ++cycle_.state.villainShots % 3;
    engine::SkeletonNode* villain = layer_.villainSkeleton;
    if (turn == 2 || turn == 1) {
        const char* idle = turn == 2 ? "idle_3" : "idle_2";
        if (villain) {
            // Set and then queued once more, so the waiting animation plays twice.
            villain->setAnimation(0, idle, false);
            villain->addAnimation(0, idle, false);
        }
        return;
    }
    if (villain) {
        villain->setAnimation(0, "idle_throw_ball", false);
        villain->addAnimation(0, "idle_1", true);
    }
    cycle_.landing.throwIceAtBubbles();
}

// Counts down the locks in the lower rows and answers whether one opened. It runs before the shot
// is placed, so bubbles that hung on an opened lock are gone when the match starts.
bool ShotFlight::countDownLocks() {
    if (!layer_.kindsOnBoard[BubbleKind::kCountdownLock]) return false;
    bool counted = false, opened = false;
    const int liveRows = layer_.liveRows;
    // Works on a copy, so that a change of lockBubbles during the loop cannot upset it; the copied
    // references also keep an opened lock alive after its cell is emptied.
    const auto locks = cycle_.lockBubbles;
    for (const auto& ref : locks) {
        auto* lock = dynamic_cast<CountdownLockBubble*>(ref.get());
        const GridIndex cell{ref->column, ref->row};
        // Skips entries that are no longer on the board at their own cell, and rows too far from
        // the live edge: with 20 live rows, rows up to 12 are left out and 13 is the first that
        // counts.
        if (!lock || layer_.bubbleAt(cell) != lock || cell.row <= liveRows - 8 || lock->ropeStage == 2) continue;
        counted = true;
        if (!lock->countDown(true)) continue;
        opened = true;
        const engine::Vec2 at = lock->getPosition();
        layer_.placeEmptyBubble(cell, true);
        effects::playAt(layer_, "zoo/back_trousers.csb", 60, at);
    }
    // Without a counted lock there is no sound, no drop check and the gauges stay as they are.
    if (!counted) return false;
    playSoundEffect(opened ? "kvx_spi_abstraction" : "kvx_ske_basketball");
    // An opened lock leaves an empty cell, which can cut other bubbles off from their hold.
    cycle_.hold.checkDrops();
    if (layer_.boosterCharge) layer_.boosterCharge->emptyAllGauges();
    return opened;
}

// Lets the chameleons around the landing cell react to the shot's color. The answer tells
// landColorShot whether the new colors led to a marked group.
bool ShotFlight::touchColorChange(GridIndex cell, BubbleColors color) {
    std::vector<GridIndex> changers;
    for (const GridIndex& n : layer_.neighbourCells(cell)) {
        auto* changer = dynamic_cast<ColorChangeBubbleKind34*>(layer_.bubbleAt(n));
        if (!changer || changer->type != BubbleKind::kChameleon) continue;
        // Listed before the color test, so a chameleon that already has the shot's color also
        // counts as touched.
        changers.push_back(n);
        if (changer->colorValue == color) continue;
        // Of the values 0 to 99, the ten from 90 up give a random board color; the other ninety
        // give the shot's color and play the effect.
        if (std::rand() % 100 > 89) {
            changer->change(layer_.randomBoardColor());
        } else {
            changer->change(color);
            effects::playAt(layer_, "zoo/univ_tokyo.csb", 48, changer->getPosition());
        }
    }
    bool marked = false;
    for (size_t i = 0; i < changers.size(); ++i)
        if (cycle_.matcher.markGroupByColor(layer_.aimTargetCell, color, 3, 5, false) > 0) marked = true;
    return marked;
}

}  // namespace game
