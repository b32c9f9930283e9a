/*
 * Plays the chest that a throw on the map has opened, using the outcome handed over at creation.
 * Normally it runs by itself: after a delay showArrival sends the reward to its place on the
 * screen, or liftTraveller carries the traveller on for a balloon, and the panel removes itself. A
 * first balloon instead stops halfway and waits for a tap; onButtonTouch then starts the lift and
 * the removal. What outlasts the panel is handed to its parent.
 */
#include "game/events/board_journey/LayerBoardJourneyChest.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Sprite.h"
#include "engine/layout/Timeline.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kCardEntry = 177;
constexpr int kChestEntry = 1326;
constexpr int kHolderEntry = 333;
constexpr int kBalloonButtonEntry = 1331;
// The touch handler never reads the tag, since this panel binds just one button.
constexpr int kBalloonTag = 0;
constexpr const char* kChestSound = "kvx_lea_spoon";
constexpr const char* kRevealSound = "kvx_med_subroutine";
constexpr const char* kFlightSound = "kvx_ass_crazy";
// Where items land beside the coin counter.
const engine::Vec2 kCounterOffset{15, -45};

}  // namespace

LayerBoardJourneyChest* LayerBoardJourneyChest::create(const BoardJourneyRules::MapThrow& outcome) {
    // An outcome without a chest slot or without a reward has nothing to show, so callers must
    // expect null.
    if (outcome.chestSlot < 0 || outcome.chestReward.item == GameItem::none) return nullptr;
    return engine::createRefWith(&LayerBoardJourneyChest::initWith, outcome);
}

bool LayerBoardJourneyChest::initWith(const BoardJourneyRules::MapThrow& outcome) {
    if (!Layer::init()) return false;
    outcome_ = outcome;
    // Only the first balloon waits: the guide explains it once.
    waitsForTap_ = isBalloon() && BoardJourneyRules::balloonGuideStep() == 0;
    playSoundEffect(kChestSound);
    // A waiting panel plays only up to kWaitLastFrame; the tap plays the rest up to kLastFrame.
    // Without a wait the animation runs through in one go.
    if (!loadLayout(layoutName(kLayoutEntry), waitsForTap_ ? kWaitLastFrame : kLastFrame, kCardEntry))
        return showsLoadFailure();
    holder_ = childByEntries(content_, {kChestEntry, kHolderEntry});
    if (holder_) {
        icon_ = ItemInventory::createItemIcon(outcome_.chestReward.item, outcome_.chestReward.amount, 0, true);
        // A balloon without an inventory icon gets its own picture. For other items the icon may
        // stay null, and the chest then opens empty.
        if (!icon_ && isBalloon()) icon_ = engine::Sprite::create(kBalloonPicture);
        if (icon_) {
            icon_->setScale(kIconScale);
            holder_->addChild(icon_);
        }
    }
    balloonButton_ = bindButton(childByEntry(root_, kBalloonButtonEntry), kBalloonTag);
    // Stays off until the guide callback turns it on; a chest that does not wait never enables it.
    if (balloonButton_) balloonButton_->setEnabled(false);
    if (waitsForTap_) {
        scheduleOnce(
            [this](float) {
                if (LayerTutorialGuide::instance && icon_) LayerTutorialGuide::instance->tryJourneyBalloonGuide(icon_);
                playSoundEffect(kRevealSound);
                if (balloonButton_) balloonButton_->setEnabled(true);
            },
            kGuideAfterSeconds, "journey_chest_guide");
        // No removal is scheduled on this path: the panel stays until it is tapped.
        return true;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kGrantAfterSeconds),
                                       engine::CallFunc::create([this] { showArrival(); }),
                                       engine::DelayTime::create(kRemovalSeconds), engine::RemoveSelf::create()));
    return true;
}

// Answers in world coordinates, or the origin when the holder is missing. Hiding the holder does
// not change the result, so it may be asked after the icon is gone.
engine::Vec2 LayerBoardJourneyChest::holderPosition() const {
    return holder_ ? holder_->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
}

void LayerBoardJourneyChest::showArrival() {
    playSoundEffect(kRevealSound);
    if (holder_) holder_->setVisible(false);
    engine::Node* host = getParent();
    if (!host) return;
    const Item reward = outcome_.chestReward;
    if (reward.item == GameItem::journeyBalloon) return liftTraveller();
    // The coin counter is the default goal. Coins of the journey and dice pass target on to be
    // replaced by a place on the map.
    engine::Vec2 target = CoinCounter::endPos + kCounterOffset;
    if (reward.item == GameItem::journeyCoins) {
        if (journey::mapBonusLabelPosition(*host, target)) {
            // The pot was filled with the throw; its label counts up as the coins come.
            engine::RefPtr<engine::Node> keep(host);
            // Runs on the host because this panel may be gone before the delay ends. The captured
            // reference keeps the host alive until the callback has used it.
            host->runAction(
                engine::Sequence::create(engine::DelayTime::create(kPotAfterSeconds),
                                         engine::CallFunc::create([keep] { journey::showBonusCoinsOnMap(*keep); })));
        }
    } else if (reward.item == GameItem::journeyDice) {
        journey::mapDiePosition(*host, target);
    }
    // Start and goal are world positions up to here and are turned into the host's own space, as
    // the host is what the flight is given.
    ItemInventory::flyItem(reward.item, host, host->convertToNodeSpace(holderPosition()),
                           host->convertToNodeSpace(target), reward.amount, kFlightScale);
    playSoundEffect(kFlightSound);
}

void LayerBoardJourneyChest::liftTraveller() {
    engine::Node* host = getParent();
    // Needed for the tap path, which arrives here without passing through showArrival; on the
    // other path the holder is already hidden.
    if (holder_) holder_->setVisible(false);
    if (host) journey::liftTravellerOnMap(*host, holderPosition(), outcome_.balloonSteps, outcome_.balloonCoins);
}

void LayerBoardJourneyChest::onButtonTouch(engine::Ref* /*sender*/, engine::TouchEventType type) {
    // tapped_ lets the first release through and no later one, so the lift and the removal are
    // queued once.
    if (type != engine::TouchEventType::Ended || !waitsForTap_ || tapped_) return;
    tapped_ = true;
    if (balloonButton_) balloonButton_->setEnabled(false);
    if (timeline_) timeline_->gotoFrameAndPlay(kWaitLastFrame, kLastFrame, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kLiftAfterTapSeconds),
                                       engine::CallFunc::create([this] { liftTraveller(); }),
                                       engine::DelayTime::create(kRemovalSeconds), engine::RemoveSelf::create()));
}

engine::Node* journey::openChestPanel(engine::Node& host, const BoardJourneyRules::MapThrow& outcome) {
    // An open chest panel is returned unchanged and the new outcome is not shown.
    if (engine::Node* open = host.getChildByName(kChestPanelName)) return open;
    LayerBoardJourneyChest* panel = LayerBoardJourneyChest::create(outcome);
    if (panel) host.addChild(panel, 0, kChestPanelName);
    return panel;
}

}  // namespace game
