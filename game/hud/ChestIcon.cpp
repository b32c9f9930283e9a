/*
 * Runs the chest icon from stored values: bindLayout finds the child nodes, builds the skeleton
 * and hooks up touches and the change notification, and refreshView then redraws everything from
 * the counter and the threshold. A tap below the threshold toggles the tip, and a tap on a full
 * chest goes to the subclass's openChest. The flag idle_ records which animation loops, so that a
 * redraw doesn't restart it, and tipOpen_ keeps the tip's opening and closing in step. Subclasses
 * supply the counter, threshold, art and full look through virtual methods.
 */
#include "game/hud/ChestIcon.h"
#include "game/ui/NodeHelpers.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelDirectory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kTipOpenFirst = 20;
constexpr int kTipOpenLast = 40;
constexpr int kTipCloseFirst = 50;
constexpr int kTipCloseLast = 70;
constexpr float kTipHideDelay = 1.0f / 3.0f;
constexpr int kTipTextLines = 2;

// The skeleton plays at nine tenths of its own speed and is drawn at a quarter of its size.
constexpr float kChestTimeScale = 0.9f;
constexpr float kChestNodeScale = 0.25f;

constexpr const char* kHandSkeleton = "sus_young/sus_with/dq_doily_beenies.skel";
constexpr const char* kHandAtlas = "sus_young/sus_with/dq_doily_beenies.atlas";
constexpr const char* kHandAnimation = "animation";
const engine::Vec2 kHandPosition{-55, 50};
constexpr float kHandRotation = 270;

}  // namespace

ChestIcon::~ChestIcon() {
    // The observer's callback captures this, so a notification posted after the icon is gone would
    // run on a dead object.
    engine::NotificationCenter::instance().removeAllObservers(this);
    // The touch listener goes with the node: the node's own destructor unregisters it.
}

// Everything but the chest button is looked up below that button. The results are kept as they
// come, and the other methods test each pointer before using it, so a layout lacking one of these
// parts loses just that part.
void ChestIcon::findChildren(engine::Node* layoutNode) {
    chestButton_ = childByEntryAs<engine::Widget>(layoutNode, kButtonEntry);
    engine::Node* button = chestButton_.get();
    skeletonHolder_ = childByEntry(button, kSkeletonHolderEntry);
    bonusTag_ = childByEntry(button, kBonusTagEntry);
    fullDecoration_ = childByEntry(button, kFullDecorationEntry);
    tip_ = childByEntry(button, kTipEntry);
    tipText_ = textChild(childByEntry(tip_.get(), kTipTextEntry));
    openButton_ = childByEntryAs<engine::Widget>(button, kOpenButtonEntry);
    progressGroup_ = childByEntry(button, kProgressEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(progressGroup_.get(), kBarEntry);
    progressText_ = textChild(progressGroup_.get());
    if (engine::Node* hidden = childByEntry(button, kHiddenLabelEntry)) hidden->setVisible(false);
}

void ChestIcon::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry);
    findChildren(layoutNode);
    bindButton(chestButton_.get());
    bindButton(openButton_.get());
    if (tip_) tip_->setVisible(false);
    if (tipText_) setLocalizedText(tipText_.get(), art().tipRow, kTipTextLines);
    if (openButton_) {
        if (engine::Text* label = textChild(openButton_.get())) setLocalizedText(label, kOpenLabelRow);
    }

    // Binding again replaces the skeleton; the old one has to leave the holder first, or two
    // chests would be drawn over each other.
    if (chest_) chest_->removeFromParent();
    chest_ = engine::SkeletonNode::create(art().skeleton, art().atlas, 1.0f);
    if (chest_) {
        chest_->setTimeScale(kChestTimeScale);
        chest_->setScale(kChestNodeScale);
        chest_->setPosition(engine::Vec2(0, 0));
        if (skeletonHolder_) skeletonHolder_->addChild(chest_.get());
        chest_->setAnimation(0, kIdleAnimation, true);
    }
    // Matches the idle loop just started on the new skeleton, and must be set before refreshView.
    // With a stale false, the level chest's showFullChest would return early and a full chest
    // would keep its idle look.
    idle_ = true;
    tipOpen_ = false;

    if (!touchListener_) {
        touchListener_ = engine::EventListenerTouchOneByOne::create();
        // onTouchBegan claims every touch by returning true, so a swallowing listener would keep
        // touches from the buttons beneath it.
        touchListener_->setSwallowTouches(false);
        touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
            touchListener_.get(), this);
    }
    engine::NotificationCenter::instance().addObserver(this, art().notification, [this] { onChestChanged(); });
    refreshView();
}

void ChestIcon::refreshView() {
    const int bonus = ItemInventory::itemCount(art().bonusItem);
    if (bonusTag_) bonusTag_->setVisible(bonus > 0);
    if (openButton_) {
        if (engine::Text* label = textChild(openButton_.get())) setLocalizedText(label, kOpenLabelRow);
    }
    // Must run before needed() is read, because it may change the threshold. For the level chest,
    // a bonus of 10 with a stored version of 3 gives 20 x 90 / 100 = 18, so 9 won levels show as
    // "9/18" with the bar at 50 percent, and 18 make the chest full.
    if (bonus > 0) applyBonus(bonus);

    const int p = progress();
    const int need = needed();
    if (bar_) bar_->setPercent(barPercent(p));
    if (progressText_) progressText_->setString(std::to_string(p) + "/" + std::to_string(need));

    if (p < need) {
        // Changes the animation only on the way back from full; a refresh while collecting leaves
        // the running loop alone.
        if (!idle_) {
            playAnimation(kIdleAnimation);
            idle_ = true;
        }
        if (fullDecoration_) fullDecoration_->setVisible(false);
        if (openButton_) openButton_->setVisible(false);
        if (progressGroup_) progressGroup_->setVisible(true);
    } else {
        if (fullDecoration_) fullDecoration_->setVisible(true);
        if (openButton_) openButton_->setVisible(true);
        if (progressGroup_) progressGroup_->setVisible(false);
        showFullChest();
    }
}

// The sender is used for the press feedback alone, so the chest button and the open button do the
// same thing. Feedback follows every touch phase, but only Ended counts as a tap.
void ChestIcon::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    onTap();
}

void ChestIcon::onTap() {
    engine::Node* host = getParent();
    if (!host) return;
    const int p = progress();
    if (p < needed()) {
        if (tipOpen_) {
            hideTip();
        } else {
            openTip();
        }
        return;
    }
    // One opening at a time: a second tap while the panel is up (a double tap) must not take
    // a second threshold off the counter.
    if (host->getChildByName(kChestOpenNodeName)) return;
    // Stored before the chest opens and the icon redraws, so guideDone() already reports the
    // opening and the hand removed below isn't added again.
    setStoredInt(art().guideKey, 1);
    if (chestButton_) chestButton_->removeChildByName(kGuideName);
    openChest(host, p);
    // openChest has lowered the counter: a level chest at 20 of 20 drops to 0, and this redraw
    // returns it to the idle loop and the progress bar.
    refreshView();
}

void ChestIcon::openTip() {
    if (!tip_) return;
    tip_->setVisible(true);
    // A tip closed a moment ago still has its delayed Hide pending, which would make the reopened
    // tip vanish.
    tip_->stopAllActions();
    beforeTipOpens(getParent());
    if (timeline_) timeline_->gotoFrameAndPlay(kTipOpenFirst, kTipOpenLast, false);
    // The tip closes by itself after kTipSeconds unless a touch or a tap closes it earlier.
    tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipSeconds),
                                             engine::CallFunc::create([this] { hideTip(); })));
    tipOpen_ = true;
}

void ChestIcon::hideTip() {
    // Every touch on the screen ends up here, so without this test the closing frames would play
    // even with no tip open.
    if (!tipOpen_) return;
    if (timeline_) timeline_->gotoFrameAndPlay(kTipCloseFirst, kTipCloseLast, false);
    closeTipPanel();
    tipOpen_ = false;
}

// Drops the automatic close still waiting on the tip, then hides the node after a delay, as hiding
// it at once would cut off the closing frames that hideTip has just started.
void ChestIcon::closeTipPanel() {
    if (!tip_) return;
    tip_->stopAllActions();
    tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipHideDelay), engine::Hide::create()));
}

bool ChestIcon::onTouchBegan(engine::Touch*, engine::Event*) {
    hideTip();
    return true;
}

void ChestIcon::playAnimation(const char* name) {
    if (chest_) chest_->setAnimation(0, name, true);
}

// Looks for the node by name instead of keeping a flag, so the answer stays right after onTap
// removes the hand.
bool ChestIcon::hasPointingHand() const {
    return chestButton_ && chestButton_->getChildByName(kGuideName) != nullptr;
}

void ChestIcon::addPointingHand() {
    if (!chestButton_ || hasPointingHand()) return;
    engine::SkeletonNode* hand = engine::SkeletonNode::create(kHandSkeleton, kHandAtlas, 1.0f);
    if (!hand) return;
    hand->setAnimation(0, kHandAnimation, true);
    hand->setPosition(kHandPosition);
    hand->setRotation(kHandRotation);
    // The name is what hasPointingHand and onTap find the hand by.
    chestButton_->addChild(hand, 0, kGuideName);
}

int ChestIcon::guideDone() const { return getStoredInt(art().guideKey, 0); }

}  // namespace game
