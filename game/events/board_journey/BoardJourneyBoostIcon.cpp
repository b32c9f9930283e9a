/*
 * Shows the state of one boost on the map and decides what a tap on it does. attachToLayout loads
 * the layout into the holder, looks up its parts and starts a one-second tick; each tick updates
 * the faces and the countdown, then shows or hides the holder. A tap brings up either the tip
 * bubble or the shop. Parts the layout lacks stay null and are checked before use.
 */
#include "game/events/board_journey/BoardJourneyBoostIcon.h"

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr const char* kTickKey = "boost_icon_tick";
constexpr float kTickSeconds = 1.0f;
constexpr int kButtonEntry = 20;
constexpr int kIdleFaceEntry = 220;
constexpr int kIdlePlateEntry = 57;
constexpr int kLabelEntry = 305;
constexpr int kRunningFaceEntry = 1276;
constexpr int kClockPlateEntry = 1277;
constexpr int kTipEntry = 1279;
constexpr int kTipLines = 2;

bool isExtraCoins(BoardJourneyShop shop) { return shop == BoardJourneyShop::extraCoins; }

}  // namespace

BoardJourneyBoostIcon* BoardJourneyBoostIcon::create(BoardJourneyShop shop) {
    return engine::createRefWith(&BoardJourneyBoostIcon::initWith, shop);
}

bool BoardJourneyBoostIcon::initWith(BoardJourneyShop shop) {
    if (!Node::init()) return false;
    shop_ = shop;
    return true;
}

std::string BoardJourneyBoostIcon::hostName() const { return isExtraCoins(shop_) ? kExtraCoinsName : kSuperDiceName; }

std::string BoardJourneyBoostIcon::countdownText(int seconds) {
    // 86399 seconds still go to formatClock; 86400 are the first to go to formatTimeLeft.
    return seconds >= kDaySeconds ? formatTimeLeft(seconds) : formatClock(seconds);
}

void BoardJourneyBoostIcon::attachToLayout(engine::Node* holder, engine::Node* owner) {
    // face_ also marks an icon that is already attached, so a second call neither loads another
    // layout nor schedules another tick.
    if (!holder || !owner || face_) return;
    const int layoutEntry = isExtraCoins(shop_) ? kExtraCoinsLayoutEntry : kSuperDiceLayoutEntry;
    const std::string file = layoutName(layoutEntry);
    engine::Node* face = file.empty() ? nullptr : engine::LayoutReader::createNode(file);
    // Without its layout the icon stays out of the map: the holder hides and nothing ticks.
    if (!face) {
        holder->setVisible(false);
        return;
    }
    holder->addChild(face);
    face_ = face;
    // Joins the owner only once the layout is loaded. attachBoostIcon relies on this order, as it
    // reads the icon's parent to learn whether attaching worked.
    HudWidget::attachToLayout(holder, owner);
    timeline_ = runLayoutTimeline(face_, file, 0, 0, false);

    button_ = bindButton(childByEntryAs<engine::Widget>(face_, kButtonEntry));
    idleFace_ = childByEntry(button_, kIdleFaceEntry);
    setLocalizedText(childByEntryAs<engine::Text>(childByEntry(idleFace_, kIdlePlateEntry), kLabelEntry),
                     FeatureStrings::localizedText(journey::kTexts, kIdleRow));
    runningFace_ = childByEntry(button_, kRunningFaceEntry);
    countdown_ = childByEntryAs<engine::Text>(childByEntry(runningFace_, kClockPlateEntry), kLabelEntry);
    tip_ = childByEntry(face_, kTipEntry);
    if (tip_) {
        // Scale zero keeps the bubble out of sight until showTip grows it.
        tip_->setScale(0.0f);
        setLocalizedText(
            textChild(tip_),
            FeatureStrings::localizedText(journey::kTexts, isExtraCoins(shop_) ? kExtraCoinsTipRow : kSuperDiceTipRow),
            kTipLines);
    }
    schedule([this](float) { tick(); }, kTickSeconds, kTickKey);
    // Without this first call the layout's own faces and text would stay up until the timer fires
    // a second later.
    tick();
}

int BoardJourneyBoostIcon::ownTimeLeft() const {
    return isExtraCoins(shop_) ? BoardJourneyRules::extraCoinsTimeLeft() : BoardJourneyRules::superDiceTimeLeft();
}

bool BoardJourneyBoostIcon::otherRunning() const {
    return isExtraCoins(shop_) ? BoardJourneyRules::superDiceRunning() : BoardJourneyRules::extraCoinsRunning();
}

void BoardJourneyBoostIcon::refreshView() {
    const int left = ownTimeLeft();
    if (idleFace_) idleFace_->setVisible(left <= 0);
    if (runningFace_) runningFace_->setVisible(left > 0);
    // With no time left the old text stays in the label, which does not show because the running
    // face was just hidden.
    if (countdown_ && left > 0) countdown_->setString(countdownText(left));
}

void BoardJourneyBoostIcon::updateVisibility() {
    engine::Node* holder = layoutNode();
    if (!holder) return;
    // The icon's own boost is tested first, so when both boosts run both icons show; the turns
    // matter only when neither does.
    if (ownTimeLeft() > 0) {
        holder->setVisible(true);
    } else if (otherRunning()) {
        holder->setVisible(false);
    } else {
        // At minute 23 the remainder is 3, below 5, so extra coins shows; at minute 27 it is 7 and
        // super dice shows. Comparing the two booleans gives the two icons opposite answers for
        // the same minute.
        const bool firstTurn = currentMinute() % kTurnMinutes < kExtraCoinsMinutes;
        holder->setVisible(isExtraCoins(shop_) == firstTurn);
    }
}

void BoardJourneyBoostIcon::tick() {
    refreshView();
    updateVisibility();
}

void BoardJourneyBoostIcon::showTip() {
    if (!tip_) return;
    // A repeated tap starts the bubble over. Left running, the earlier sequence would shrink the
    // bubble while the new one is showing it. One full run takes 0.2 + 2 + 0.2 = 2.4 seconds.
    tip_->stopAllActions();
    tip_->setScale(0.0f);
    tip_->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipGrowSeconds, 1.0f),
                                             engine::DelayTime::create(kTipShowSeconds),
                                             engine::ScaleTo::create(kTipGrowSeconds, 0.0f)));
}

void BoardJourneyBoostIcon::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    // The feedback above runs for every touch type, but only a release acts, and not while the
    // journey's shared busy flag is set.
    if (type != engine::TouchEventType::Ended || journey::busy) return;
    playSoundEffect(kClickSound);
    // A running boost with dice to throw has nothing to sell yet; out of dice the shop is the
    // way on, boost or not.
    if (ownTimeLeft() > 0 && BoardJourneyRules::diceCount() > 0) {
        showTip();
        return;
    }
    // The icon is a child of the map, and the shop opens on the map's parent; if either is absent
    // the tap ends here.
    engine::Node* map = getParent();
    if (engine::Node* host = map ? map->getParent() : nullptr) journey::openShop(*host, shop_);
}

}  // namespace game

namespace game::journey {

engine::Node* attachBoostIcon(engine::Node& layoutNode, engine::Node& owner, BoardJourneyShop shop) {
    BoardJourneyBoostIcon* icon = BoardJourneyBoostIcon::create(shop);
    if (!icon) return nullptr;
    icon->attachToLayout(&layoutNode, &owner);
    // Null tells the caller that the icon did not join the owner, as happens when its layout could
    // not be loaded.
    return icon->getParent() == &owner ? icon : nullptr;
}

}  // namespace game::journey
