// The map's playback of a stored throw: the die's roll, the walk point by point (jumps, then
// slides), the arrival and what it opens, or on the landmark point the progress sprites.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/RandomPool.h"
#include "game/events/board_journey/BoardJourneyMapNodes.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;
using Kind = BoardJourneyPointKind;
using namespace journeymap;

// Tries a loaded sprite frame, then a file, then falls back to an empty node, so callers can place
// and animate the result without a null check.
engine::Node* pictureOr(const char* picture) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture)) return sprite;
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) return sprite;
    return engine::Node::create();
}

}  // namespace

// A refused throw opens the shop only when the dice have run out; refused for another reason, the
// tap does nothing.
void LayerBoardJourney::throwDie() {
    engine::Node* host = getParent();
    if (!Rules::canThrowOnMap(kinds_)) {
        if (Rules::diceCount() <= 0 && host) journey::openOutOfDiceShop(*host);
        return;
    }
    // Read before throwOnMap so that the playback starts from the point the player still sees.
    const int from = Rules::pathIndex();
    const Rules::MapThrow outcome = Rules::throwOnMap(kinds_, &RandomPool::next);
    if (outcome.thrown) playThrow(outcome, from);
}

// The throw is already decided and stored here; what follows only shows it. The busy flag raised
// here stays up through the roll and the walk, and the branch that ends the playback has to lower
// it.
void LayerBoardJourney::playThrow(const Rules::MapThrow& outcome, int from) {
    shown_ = outcome;
    journey::busy = true;
    heldIndex_ = std::clamp(from, 0, Rules::kLandmarkIndex);
    // On the landmark point the count from before the throw is kept for display, so the sprites
    // can raise it one by one; -1 means no such count is held.
    landmarkShown_ = heldIndex_ == Rules::kLandmarkIndex ? shown_.landmarkBefore : -1;
    playSoundEffect(kThrowSound);
    if (throwHint_ && throwHint_->getScale() > 0) {
        throwHint_->stopAllActions();
        throwHint_->runAction(engine::ScaleTo::create(kPopSeconds, 0.0f));
    }
    if (diceLabel_) diceLabel_->setString(std::to_string(Rules::diceCount()));
    rollDie();
}

void LayerBoardJourney::rollDie() {
    // Runs once the die has landed. From the landmark point there is no further walk, so the
    // thrown value becomes that many progress sprites instead.
    auto settle = engine::CallFunc::create([this] {
        refreshBottomPanels();
        if (heldIndex_ == Rules::kLandmarkIndex) return flyProgressSprites(shown_.value);
        startWalk();
    });
    if (dieGlow_) {
        dieGlow_->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kRollSeconds / 2, 0.3f),
                                                           engine::FadeTo::create(kRollSeconds / 2, 20)),
                                     engine::Spawn::create(engine::ScaleTo::create(kRollSeconds / 2, 1.0f),
                                                           engine::FadeTo::create(kRollSeconds / 2, 255))));
    }
    // The jump has no displacement: the die rises 150 and comes down where it began, growing to
    // 1.5 and back within the same 0.6 seconds.
    auto roll = engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(kRollSeconds / 2, 1.5f),
                                                               engine::ScaleTo::create(kRollSeconds / 2, 1.0f)),
                                      engine::JumpBy::create(kRollSeconds, engine::Vec2(), kRollHeight, 1));
    if (die_) {
        die_->stopAllActions();
        die_->setScale(1);
        die_->runAction(engine::Sequence::create(roll, settle));
    } else {
        // Without a die node the layer waits out the roll's length, so the throw still settles and
        // the busy flag is not left up.
        runAction(engine::Sequence::create(engine::DelayTime::create(kRollSeconds), settle));
    }
}

// The plan's counts are copied into members because stepTraveller is re-entered from action
// callbacks and counts them down between calls.
void LayerBoardJourney::startWalk() {
    const Rules::MovePlan& plan = shown_.move;
    heldIndex_ = plan.from;
    jumpsLeft_ = plan.jumps;
    slidesLeft_ = plan.slides;
    stepTraveller();
}

// Moves one point, then calls itself when that move ends, with all jumps before the first slide.
// With 2 jumps and 3 slides from point 4, it jumps to 5 and 6, slides to 7, 8 and 9, and the sixth
// call finds both counts at zero and arrives.
void LayerBoardJourney::stepTraveller() {
    const Rules::MovePlan& plan = shown_.move;
    const bool jump = jumpsLeft_ > 0;
    if (!jump && slidesLeft_ <= 0) return arrive();
    jump ? --jumpsLeft_ : --slidesLeft_;
    // The held index is advanced before the move starts, so it names the point being moved to; the
    // clamp stops it at the landmark.
    heldIndex_ = std::min(heldIndex_ + 1, Rules::kLandmarkIndex);
    const float seconds = jump ? kJumpSeconds : plan.slideSeconds;
    auto next = engine::CallFunc::create([this, seconds] {
        stepTraveller();
        scrollToTraveller(seconds);
    });
    engine::Node* target = point(heldIndex_);
    // A missing traveller or point costs only the picture: the same time passes and the walk goes
    // on to its arrival.
    if (!traveller_ || !target) {
        runAction(engine::Sequence::create(engine::DelayTime::create(seconds), next));
    } else {
        // The point's own position is used unconverted, so the traveller and the points must share
        // one coordinate space.
        const engine::Vec2 to = target->getPosition() + engine::Vec2(0, kTravellerLift);
        traveller_->stopAllActions();
        engine::FiniteTimeAction* move =
            jump ? static_cast<engine::FiniteTimeAction*>(engine::JumpTo::create(seconds, to, kJumpHeight, 1))
                 : engine::MoveTo::create(seconds, to);
        traveller_->runAction(engine::Sequence::create(move, next));
    }
    if (jump) {
        playSoundEffect(kJumpSound);
        // The sliding loop starts along with the last jump when slides follow it. Its id is kept
        // so that arrive can stop it.
        if (jumpsLeft_ == 0 && slidesLeft_ > 0) slideSound_ = playSoundEffect(kSlideSound, true);
    }
}

// Plays the ring under the traveller and calls onArrival 0.72 seconds in, while the ring is still
// showing.
void LayerBoardJourney::arrive() {
    if (slideSound_ >= 0) {
        engine::AudioEngine::instance().stop(slideSound_);
        slideSound_ = -1;
    }
    playSoundEffect(kArrivalSound);
    auto steps = engine::Sequence::create(engine::DelayTime::create(kArrivalLead),
                                          engine::CallFunc::create([this] { onArrival(); }),
                                          engine::DelayTime::create(kArrivalTail), engine::RemoveSelf::create());
    engine::Node* effect = traveller_ && traveller_->getParent()
                               ? engine::LayoutReader::createNode(layoutName(kArrivalEffectEntry))
                               : nullptr;
    if (!effect && traveller_ && traveller_->getParent()) effect = pictureOr("board_journey_map/arrival_ring.png");
    if (effect) {
        effect->setPosition(traveller_->getPosition());
        traveller_->getParent()->addChild(effect);
        runLayoutTimeline(effect, layoutName(kArrivalEffectEntry), 0, 95, false);
        effect->runAction(steps);
    } else {
        // The steps end in RemoveSelf, so they need a node of their own; run on the layer they
        // would take the whole map away.
        auto* holder = engine::Node::create();
        addChild(holder);
        holder->runAction(steps);
    }
}

// Decides by the point's kind what opens and when the throw ends. Plain and coin points, chests
// and the landmark offer the shop if no dice are left; a building doesn't, since its panel or the
// guide takes over.
void LayerBoardJourney::onArrival() {
    engine::Node* host = getParent();
    if (traveller_) traveller_->setScale(1);
    startBob();
    // Copied first, because the held index may be reset to -1 below while the guide still needs
    // the point.
    const int at = heldIndex_;
    const int kind = kinds_[static_cast<size_t>(std::clamp(at, 0, Rules::kLandmarkIndex))];
    // The walk has caught up with the stored point (a balloon still to come keeps it held).
    if (shown_.balloonSteps <= 0) heldIndex_ = -1;
    if (kind == Kind::plain || kind == Kind::coins) {
        if (shown_.coins > 0 && traveller_) journey::showCoinAward(*traveller_, shown_.coins);
        return endThrowAfter(kind == Kind::plain ? 0.0f : kArrivalDelay, true);
    }
    if (kind == Kind::chest) {
        if (host) journey::openChestPanel(*host, shown_);
        return endThrowAfter(kArrivalDelay, true);
    }
    if (kind == Kind::landmark) {
        playSoundEffect(kLandmarkSound);
        refreshView();
        popTip();
        return endThrowAfter(kArrivalDelay, true);
    }
    refreshView();
    // Any kind not handled above is taken as a building, numbered from firstBuilding, so a new
    // kind needs its own branch before this.
    const int building = kind - Kind::firstBuilding;
    // At this guide step the guide points at the build button in place of the panel. It comes
    // after 0.5 seconds, ahead of the 0.6 at which the busy flag drops.
    if (Rules::guideStep() == kGuideStepAtBuilding) {
        engine::Node* spot = point(at);
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kGuideStep4Delay), engine::CallFunc::create([this, spot] {
                // Checked when the delay ends, as the guide may have gone by then.
                if (LayerTutorialGuide::instance && buttons_[kBuildTag])
                    LayerTutorialGuide::instance->tryJourneyGuideStep4(buttons_[kBuildTag], spot);
            })));
    } else if (host) {
        journey::openBuildingPanel(*host, building);
    }
    endThrowAfter(kArrivalDelay, false);
}

// The shop offer comes at once, not after the delay. Even with zero seconds the flag is lowered
// from an action's callback, not inside this call.
void LayerBoardJourney::endThrowAfter(float seconds, bool offerShop) {
    if (offerShop) offerShopIfOutOfDice();
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([] { journey::busy = false; })));
}

void LayerBoardJourney::offerShopIfOutOfDice() {
    if (Rules::diceCount() > 0) return;
    // Lowered before the shop opens, so the shop doesn't come up under a playback that still
    // counts as running.
    journey::busy = false;
    if (engine::Node* host = getParent()) journey::openOutOfDiceShop(*host);
}

void LayerBoardJourney::flyProgressSprites(int count) {
    // With no sprite there is no landing to finish the throw, so the flag is lowered here.
    if (count < 1) {
        journey::busy = false;
        return;
    }
    engine::Vec2 start;
    if (!diePosition(start)) start = engine::Vec2(getContentSize().width / 2, getContentSize().height / 2);
    const engine::Vec2 target = landmarkBuilding_ ? landmarkBuilding_->convertToWorldSpace(engine::Vec2()) : start;
    // Up to 6 sprites leave 0.2 seconds apart; more share 1.2 seconds. For 12 the gap is 0.1 and
    // the last leaves at 1.1.
    const float gap = std::min(1.2f / static_cast<float>(count), 0.2f);
    const engine::Vec2 from = convertToNodeSpace(start), to = convertToNodeSpace(target);
    for (int i = 0; i < count; ++i) {
        engine::Node* sprite = pictureOr(journey::kProgressSprite);
        sprite->setPosition(from);
        sprite->setScale(0.3f);
        // Hidden until its turn, or the waiting sprites would lie in a pile on the die.
        sprite->setVisible(false);
        addChild(sprite, kEffectZ);
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(gap * static_cast<float>(i)),
            engine::CallFunc::create([] { playSoundEffect(kProgressFlySound); }), engine::Show::create(),
            engine::Spawn::create(engine::JumpTo::create(kProgressFlySeconds, to, kProgressHeight, 1),
                                  engine::Sequence::create(engine::ScaleTo::create(kProgressFlySeconds / 2, 0.5f),
                                                           engine::ScaleTo::create(kProgressFlySeconds / 2, 0.2f))),
            engine::CallFunc::create([this, i, count] { progressSpriteLanded(i, count); }),
            engine::RemoveSelf::create()));
    }
}

// Sprites fly equally long and leave in order, so the highest index lands last and closes the
// playback.
void LayerBoardJourney::progressSpriteLanded(int index, int count) {
    playSoundEffect(kProgressLandSound);
    // Capped at the stored result: with 7 before, 10 after and 5 sprites, the landings show 8, 9,
    // 10, 10 and 10.
    landmarkShown_ = std::min(shown_.landmarkBefore + index + 1, shown_.landmarkAfter);
    if (landmarkBuilding_) {
        // Landings can come as close together as one bump lasts, so the old bump is cut and the
        // scale reset before the next.
        landmarkBuilding_->stopAllActions();
        landmarkBuilding_->setScale(1);
        landmarkBuilding_->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.05f, 1.0f)));
    }
    const bool last = index + 1 == count;
    if (last) {
        // Released before refreshView, which then has no held count to show.
        landmarkShown_ = -1;
        if (landmarkFlash_) {
            landmarkFlash_->stopAllActions();
            landmarkFlash_->setScale(0.5f);
            landmarkFlash_->setOpacity(255);
            landmarkFlash_->runAction(engine::Sequence::create(
                engine::Show::create(),
                engine::Spawn::create(engine::ScaleTo::create(0.5f, 2.0f), engine::FadeTo::create(0.5f, 0)),
                engine::Hide::create()));
        }
    }
    refreshView();
    if (!last) return;
    // Either sign is enough for the reward: the throw reported completion, or the stored progress
    // has reached the goal.
    if (!shown_.landmarkCompleted && Rules::buildingProgress(Rules::kLandmarkBuilding) < Rules::kLandmarkGoal) {
        journey::busy = false;
        offerShopIfOutOfDice();
        return;
    }
    playSoundEffect(kLandmarkDoneSound);
    // The flag stays up through this wait, so the reward opens before the map is free for another
    // throw.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRewardDelay), engine::CallFunc::create([this] {
                                           journey::busy = false;
                                           if (engine::Node* host = getParent()) journey::openLandmarkReward(*host);
                                       })));
}

// Carries the traveller over the balloon's steps; `from` is a world position. The traveller
// shrinks away, is moved while invisible, and grows back at the landing about 2.3 seconds after
// the balloon sets off.
void LayerBoardJourney::liftTraveller(const engine::Vec2& from, int steps, int coins) {
    // Without a held point the stored index already includes the steps, so they are taken off:
    // stored 14 with 3 steps starts at 11 and lands at 14 again.
    const int start = heldIndex_ >= 0 ? heldIndex_ : Rules::pathIndex() - steps;
    const int landing = std::clamp(start + steps, 0, Rules::kLandmarkIndex);
    // Reset before the early return too, so that each refreshView from here on works without a
    // held point.
    heldIndex_ = -1;
    playSoundEffect(kBalloonSound);
    engine::Node* target = point(landing);
    if (steps <= 0 || !traveller_ || !target) return refreshView();
    engine::Node* balloon = pictureOr(kBalloonPicture);
    balloon->setPosition(convertToNodeSpace(from));
    balloon->setScale(1.2f);
    addChild(balloon, kEffectZ);
    // Converted to the layer's space, where the balloon lives; the map can then scroll beneath it
    // without dragging it along.
    const engine::Vec2 onTraveller = convertToNodeSpace(traveller_->convertToWorldSpace(engine::Vec2()));
    const engine::Vec2 landingAt = target->getPosition() + engine::Vec2(0, kTravellerLift);
    engine::Node* traveller = traveller_;
    balloon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.5f, onTraveller), engine::ScaleTo::create(0.5f, 1.0f)),
        engine::CallFunc::create([traveller] { traveller->runAction(engine::ScaleTo::create(kBalloonStep, 0.0f)); }),
        engine::DelayTime::create(kBalloonStep), engine::CallFunc::create([this, traveller, landingAt] {
            traveller->setPosition(landingAt);
            scrollToTraveller(kBalloonSeconds);
        }),
        engine::MoveTo::create(kBalloonSeconds, engine::Vec2(onTraveller.x, onTraveller.y + kBalloonRise)),
        engine::CallFunc::create([this, traveller, coins] {
            traveller->runAction(engine::ScaleTo::create(kBalloonStep, 1.0f));
            if (coins > 0) journey::showCoinAward(*traveller, coins);
            refreshView();
        }),
        engine::DelayTime::create(kBalloonStep), engine::ScaleTo::create(kBalloonStep, 0.0f),
        engine::RemoveSelf::create()));
}

}  // namespace game
