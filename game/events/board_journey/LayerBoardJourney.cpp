/*
 * Builds the journey's map from its layout and redraws it from what BoardJourneyRules stores. init
 * settles the tickets, binds the nodes, reads the path, fits the screen and draws; after that a
 * tick on each frame hides whatever lies outside the scroll window. Redraws ask shownIndex and
 * landmarkShown_ rather than the rules directly, so a throw or lift being played can hold the
 * picture behind the stored state. The journey functions at the end let other screens reach an
 * open map through its parent node.
 */
#include "game/events/board_journey/LayerBoardJourney.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/Timeline.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/events/board_journey/BoardJourneyMapNodes.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;
using Kind = BoardJourneyPointKind;
using namespace journeymap;

// This helper and the two after it accept null, so a node the layout lacks costs only its own text
// or visibility and the rest of the refresh goes on.
void setText(engine::Text* label, const std::string& value) {
    if (label) label->setString(value);
}

void setLocalized(engine::Text* label, int row, int lines) {
    if (label) setLocalizedText(label, FeatureStrings::localizedText(journey::kTexts, row), lines);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A point's look as stored: a plain point lit with its coin marker while extra coins run, a
// building lot built once the building is done.
void showPlainLit(engine::Node* point, bool lit) {
    setShown(childByEntry(point, kPointLitEntry), lit);
    setShown(childByEntry(point, kCoinMarkerEntry), lit);
}

// The building and its empty lot are switched together and always opposite, so a point never shows
// both or neither.
void showBuilt(engine::Node* point, bool built) {
    setShown(childByEntry(point, kBuiltEntry), built);
    setShown(childByEntry(point, kLotEntry), !built);
}

// Whole thousands only, rounded down: 12500 coins read +12K, and anything under 1000 reads +0K.
std::string bonusText() { return "+" + std::to_string(Rules::bonusCoins() / 1000) + "K"; }

}  // namespace

LayerBoardJourney::~LayerBoardJourney() {
    // The observer added in init captures this map; left registered, the next dice change would
    // call into a destroyed object.
    engine::NotificationCenter::instance().removeAllObservers(this);
    // A negative id means no slide sound is held. The audio engine owns the playing sound, so it
    // would not end just because the map's nodes go.
    if (slideSound_ >= 0) engine::AudioEngine::instance().stop(slideSound_);
    // A map gone mid-throw must not leave every journey button dead.
    journey::busy = false;
}

bool LayerBoardJourney::init() {
    if (!Layer::init()) return false;
    journey::busy = false;
    // Done before anything is drawn, so the dice count and the ticket bar in refreshView already
    // show the stock after the exchange.
    Rules::exchangeTickets();
    // The map is what the panel holds, under the main group.
    if (!openLayout(kLayoutEntry, kOpenLastFrame, kMapViewEntry)) return showsLoadFailure();
    // The order matters from here on: readPath needs path_, fitTallScreen needs the groups and
    // panels, and the hint and widgets need their holders, all of which bindNodes finds.
    bindNodes();
    readPath();
    if (isTallScreen()) fitTallScreen();
    startThrowHint();
    attachWidgets();
    engine::NotificationCenter::instance().addObserver(this, notify::kJourneyDiceChanged, [this] {
        // The building panel shows the dice itself; the map's panels wait until it goes.
        engine::Node* host = getParent();
        if (!host || !host->getChildByName(layoutName(journey::kBuildingPanelEntry))) refreshBottomPanels();
    });
    // Must come before the first cull: it jumps the scroll view to the traveller, and the cull
    // works from that scroll position.
    refreshView();
    // Only what the scroll view shows is drawn: the path runs far above and below it.
    cullOutsideView();
    schedule([this](float) { followView(); }, 0.0f, "journey_cull");
    // Killed after the landmark was completed but before its claim: the claim shows again.
    if (Rules::landmarkRewardOwed()) {
        // Put off to the first tick because the map has no parent yet inside init, and the reward
        // panel opens on that parent.
        scheduleOnce(
            [this](float) {
                if (engine::Node* host = getParent()) journey::openLandmarkReward(*host);
            },
            0.0f, "journey_owed_reward");
    }
    return true;
}

// Nodes are looked up under their parent, so parents are bound first. Some entries, such as
// kPictureButtonEntry and kWideButtonEntry, serve in two panels and are told apart only by the
// parent they are searched under.
void LayerBoardJourney::bindNodes() {
    main_ = childByEntry(root_, kMainEntry);
    guideTarget_ = childByEntry(main_, kGuideTargetEntry);
    buttons_[kGuideTag] = bindButton(guideTarget_, kGuideTag);
    setShown(guideTarget_, false);
    map_ = childByEntryAs<engine::ScrollView>(main_, kMapViewEntry);
    if (map_) map_->setScrollBarEnabled(false);
    mapInner_ = childByEntry(map_, kMapInnerEntry);
    path_ = childByEntry(mapInner_, kPathEntry);
    traveller_ = childByEntry(path_, kTravellerEntry);

    topGroup_ = childByEntry(main_, kTopGroupEntry);
    topPanel_ = childByEntry(topGroup_, kTopPanelEntry);
    setLocalized(childByEntryAs<engine::Text>(topPanel_, kTopTextEntry), kTopTextRow, 2);
    topBonus_ = childByEntry(topPanel_, kBonusNodeEntry);
    topBonusLabel_ = childByEntryAs<engine::Text>(topBonus_, kBonusLabelEntry);

    sideGroup_ = childByEntry(root_, kSideGroupEntry);
    buttons_[kCloseTag] = bindButton(childByEntry(sideGroup_, kCloseButtonEntry), kCloseTag);
    extraCoinsHolder_ = childByEntry(sideGroup_, kExtraCoinsHolderEntry);
    superDiceHolder_ = childByEntry(sideGroup_, kSuperDiceHolderEntry);

    throwPanel_ = childByEntry(sideGroup_, kThrowPanelEntry);
    engine::Node* throwInner = childByEntry(throwPanel_, kPanelInnerEntry);
    dieGlow_ = childByEntry(throwInner, kDieGlowEntry);
    engine::Widget* throwButton = bindButton(childByEntry(throwInner, kPictureButtonEntry), kThrowTag);
    buttons_[kThrowTag] = throwButton;
    die_ = childByEntry(throwButton, kDieEntry);
    dieFace_ = childByEntryAs<engine::Sprite>(childByEntry(die_, kMapInnerEntry), kDieFaceEntry);
    diceLabel_ = childByEntryAs<engine::Text>(childByEntry(throwInner, kDiceBadgeEntry), kDiceLabelEntry);
    throwHint_ = childByEntry(throwInner, kThrowHintEntry);
    setLocalized(childByEntryAs<engine::Text>(throwHint_, kHintTextEntry), kThrowHintRow, 1);

    playPanel_ = childByEntry(sideGroup_, kPlayPanelEntry);
    engine::Node* playInner = childByEntry(playPanel_, kPlayInnerEntry);
    setLocalized(childByEntryAs<engine::Text>(playInner, kPlayTextEntry), kPlayTextRow, 3);
    buttons_[kPlayTag] = bindButton(childByEntry(playInner, kWideButtonEntry), kPlayTag);
    if (buttons_[kPlayTag]) setLocalized(textChild(buttons_[kPlayTag]), kPlayButtonRow, 1);
    ticketBar_ = childByEntryAs<engine::LoadingBar>(playInner, kTicketBarEntry);
    ticketLabel_ = childByEntryAs<engine::Text>(playInner, kProgressLabelEntry);

    buildPanel_ = childByEntry(sideGroup_, kBuildPanelEntry);
    engine::Node* buildInner = childByEntry(buildPanel_, kPanelInnerEntry);
    // The building picture opens the building, as the build button does; closing the map from
    // the picture of the very building the player is asked to build was a trap.
    engine::Widget* picture = bindButton(childByEntry(buildInner, kPictureButtonEntry), kBuildTag);
    buildingSprite_ = childByEntryAs<engine::Sprite>(picture, kBuildingSpriteEntry);
    // The picture and this button share kBuildTag and so do the same thing on a tap, but only this
    // one is kept in buttons_, so button(kBuildTag) returns it and not the picture.
    buttons_[kBuildTag] = bindButton(childByEntry(buildInner, kWideButtonEntry), kBuildTag);
    if (buttons_[kBuildTag]) setLocalized(textChild(buttons_[kBuildTag]), kPlayButtonRow, 1);

    engine::Node* corner = childByEntry(root_, kCornerEntry);
    helpGroup_ = childByEntry(corner, kHelpGroupEntry);
    buttons_[kHelpTag] = bindButton(childByEntry(helpGroup_, kHelpButtonEntry), kHelpTag);
    taskHolder_ = childByEntry(corner, kTaskHolderEntry);
    // Hidden panels match the initial Bottom::none: the first showBottom slides in the chosen one
    // and leaves the other two alone, since it slides away only visible panels.
    for (engine::Node* panel : {throwPanel_, playPanel_, buildPanel_}) setShown(panel, false);
}

// Point 0 is the start and has a node entry of its own; the numbered nodes are shifted by one, so
// point 5 is the node whose name ends in 4. Their custom properties go to the rules by point
// index, which return the kind of each point. A missing node leaves a null in points_, and its
// place in the list stays, so the later points keep their indices.
void LayerBoardJourney::readPath() {
    std::vector<std::string> properties(static_cast<size_t>(Rules::kPathPoints));
    points_[0] = childByEntry(path_, kStartPointEntry);
    const std::string prefix = layoutName(kPointPrefixEntry);
    for (int i = 1; i < Rules::kPathPoints; ++i) {
        engine::Node* p = path_ ? path_->getChildByName(prefix + std::to_string(i - 1)) : nullptr;
        points_[static_cast<size_t>(i)] = p;
        if (p) properties[static_cast<size_t>(i)] = engine::getCustomProperty(p);
    }
    kinds_ = Rules::pathKinds(properties);
    engine::Node* last = points_[Rules::kLandmarkIndex];
    landmarkDone_ = childByEntry(last, kLandmarkDoneEntry);
    landmarkTip_ = childByEntry(last, kLandmarkTipEntry);
    setLocalized(childByEntryAs<engine::Text>(landmarkTip_, kTipTextEntry), kLandmarkTipRow, 2);
    landmarkBonusLabel_ = childByEntryAs<engine::Text>(childByEntry(last, kBonusNodeEntry), kBonusLabelEntry);
    engine::Node* group = childByEntry(last, kLandmarkGroupEntry);
    landmarkBar_ = childByEntryAs<engine::LoadingBar>(group, kLandmarkBarEntry);
    landmarkBuilding_ = childByEntry(group, kLandmarkBuildingEntry);
    landmarkFlash_ = childByEntry(landmarkBuilding_, kLandmarkFlashEntry);
    setShown(landmarkFlash_, false);
    landmarkLabel_ = childByEntryAs<engine::Text>(group, kProgressLabelEntry);
    startBob();
}

void LayerBoardJourney::startBob() {
    // A small idle bob, so the traveller reads as standing there rather than painted on; it
    // breathes in its scale, so a walk's moves never fight it.
    if (!traveller_ || traveller_->getActionByTag(kBobTag)) return;
    auto* bob = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kBobSeconds, 1.0f, kBobStretch), engine::ScaleTo::create(kBobSeconds, 1.0f, 1.0f)));
    // The tag is what the check at the top looks for, so a second call does not stack another
    // endless bob on the traveller.
    bob->setTag(kBobTag);
    traveller_->runAction(bob);
}

// The shifts are relative, so this may run only once per map. It comes before the first refresh
// because the scroll percent depends on the map's height. The drop given to the bottom panels has
// to agree with panelRestY, which showBottom uses later as their resting height.
void LayerBoardJourney::fitTallScreen() {
    if (map_) {
        map_->setContentSize(engine::Size(map_->getContentSize().width, kTallMapHeight));
        map_->setPositionY(kTallMapY);
    }
    for (engine::Node* node : {topGroup_, sideGroup_, helpGroup_, taskHolder_})
        if (node) node->setPositionY(node->getPositionY() + kTallShiftUp);
    for (engine::Node* panel : {throwPanel_, playPanel_, buildPanel_})
        if (panel) panel->setPositionY(panel->getPositionY() - kTallPanelDrop);
}

// The hint's own action also carries the tutorial's first step: after kHintDelay the guide is
// tried, then the hint grows from nothing. The guide's instance is checked when the delay ends,
// not now, as it may come or go in between. Without a hint node neither happens.
void LayerBoardJourney::startThrowHint() {
    if (!throwHint_) return;
    throwHint_->setScale(0);
    throwHint_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHintDelay), engine::CallFunc::create([this] {
                                     if (LayerTutorialGuide::instance && guideTarget_)
                                         LayerTutorialGuide::instance->tryJourneyGuideStep1(guideTarget_);
                                 }),
                                 engine::ScaleTo::create(kPopSeconds, 1.0f), engine::DelayTime::create(kHintShown)));
}

void LayerBoardJourney::attachWidgets() {
    if (extraCoinsHolder_) journey::attachBoostIcon(*extraCoinsHolder_, *this, BoardJourneyShop::extraCoins);
    if (superDiceHolder_) journey::attachBoostIcon(*superDiceHolder_, *this, BoardJourneyShop::superDice);
    if (taskHolder_) journey::attachTaskIcon(*taskHolder_, *this, true);
}

// An index outside the path gives null instead of reading past the array: with 376 points, 0 to
// 375 are valid. A null can also mean that the layout has no node for that point.
engine::Node* LayerBoardJourney::point(int index) const {
    return index >= 0 && index < Rules::kPathPoints ? points_[static_cast<size_t>(index)] : nullptr;
}

engine::Widget* LayerBoardJourney::button(int tag) const {
    return tag >= 0 && tag <= kGuideTag ? buttons_[static_cast<size_t>(tag)] : nullptr;
}

// The rules store the landing point at the tap, so with the traveller held at 40 while 44 is
// already stored, this gives 40. The test is >= 0 because the start, 0, is a point that can be
// held.
int LayerBoardJourney::shownIndex() const { return heldIndex_ >= 0 ? heldIndex_ : Rules::pathIndex(); }

// The traveller is placed before the scroll, which is worked out from the traveller's height. In
// the other order the map would jump to where the traveller stood before.
void LayerBoardJourney::refreshView() {
    const int at = shownIndex();
    placeTraveller(at);
    scrollToTraveller(0);
    refreshBottomPanels();
    refreshPoints(at);
    setBonusLabels();
}

// The position is set even at the landmark, where the traveller is hidden, because
// travellerPercent still scrolls the map by it.
void LayerBoardJourney::placeTraveller(int index) {
    if (!traveller_) return;
    if (engine::Node* p = point(index)) traveller_->setPosition(p->getPosition() + engine::Vec2(0, kTravellerLift));
    traveller_->setVisible(index < Rules::kLandmarkIndex);
}

// The landmark is tested before isBuildingKind, so it gets its own refresh whatever that test says
// of it. A kind that matches no branch leaves its point as the layout drew it.
void LayerBoardJourney::refreshPoints(int at) {
    const bool lit = Rules::extraCoinsRunning();
    for (int i = 0; i < Rules::kPathPoints; ++i) {
        engine::Node* p = points_[static_cast<size_t>(i)];
        const int kind = kinds_[static_cast<size_t>(i)];
        if (kind == Kind::plain) {
            showPlainLit(p, lit);
        } else if (kind == Kind::landmark) {
            refreshLandmark(at);
        } else if (Rules::isBuildingKind(kind)) {
            // Building kinds run on from firstBuilding, so the difference is the building's number
            // from 0. Lots behind the traveller count as built without asking the rules: with the
            // traveller at 50, a lot at 30 is built, one at 70 is empty, and one at 50 depends on
            // buildingComplete.
            const int building = kind - Kind::firstBuilding;
            showBuilt(p, i < at || (i == at && Rules::buildingComplete(building)));
        }
    }
}

// A held landmarkShown_ replaces the stored progress, so the bar and label can lag behind it while
// a throw plays. Zero is a progress that can be held, hence the >= 0 test.
void LayerBoardJourney::refreshLandmark(int at) {
    const int progress = landmarkShown_ >= 0 ? landmarkShown_ : Rules::buildingProgress(Rules::kLandmarkBuilding);
    setShown(landmarkDone_, progress >= Rules::kLandmarkGoal);
    if (landmarkBar_) landmarkBar_->setPercent(static_cast<float>(progress));
    setText(landmarkLabel_, std::to_string(progress) + "/" + std::to_string(Rules::kLandmarkGoal));
    if (!landmarkTip_) return;
    // The tip pops only for a traveller who stands at the landmark with nothing built yet. In
    // other cases it is shrunk away, but not while an action runs on it, so a redraw does not cut
    // short a tip on show.
    if (at == Rules::kLandmarkIndex && progress == 0) {
        popTip();
    } else if (landmarkTip_->getNumberOfRunningActions() == 0) {
        landmarkTip_->setScale(0);
    }
}

void LayerBoardJourney::popTip() {
    if (!landmarkTip_) return;
    // A second pop starts over from scale 0; without the stop, two sequences would pull the tip's
    // scale in different directions.
    landmarkTip_->stopAllActions();
    landmarkTip_->setScale(0);
    landmarkTip_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, kTipScale),
                                                     engine::DelayTime::create(kTipShown),
                                                     engine::ScaleTo::create(kPopSeconds, 0.0f)));
}

void LayerBoardJourney::setBonusLabels() {
    const std::string text = bonusText();
    setText(topBonusLabel_, text);
    setText(landmarkBonusLabel_, text);
}

// Picks the bottom panel by priority: an unfinished building under the traveller comes first, even
// with dice in hand, then the throw panel if there are dice, then the play panel. The labels, die
// face and ticket bar are set before that choice, so a panel slides in with current values.
void LayerBoardJourney::refreshBottomPanels() {
    const int at = shownIndex();
    setText(diceLabel_, std::to_string(Rules::diceCount()));
    if (dieFace_) {
        // The picture is tried as a sprite frame first and loaded as a texture of its own only
        // when no such frame is set; the building picture below does the same.
        if (const char* picture =
                journey::dieFacePicture(Rules::lastDieFace(), Rules::superDiceRunning(), at == Rules::kLandmarkIndex))
            if (!dieFace_->setSpriteFrame(picture)) dieFace_->setTexture(picture);
    }
    const int tickets = Rules::ticketCount();
    // Multiplied before dividing, since these are whole numbers: 7 tickets of 12 give 700 / 12 =
    // 58, where 7 / 12 first would give 0.
    if (ticketBar_) ticketBar_->setPercent(static_cast<float>(tickets * 100 / Rules::kTicketsPerExchange));
    setText(ticketLabel_, std::to_string(tickets) + "/" + std::to_string(Rules::kTicketsPerExchange));
    // The clamp keeps the lookup inside kinds_ should the index lie off the path; the landmark is
    // the path's last point.
    const int kind = kinds_[static_cast<size_t>(std::clamp(at, 0, Rules::kLandmarkIndex))];
    if (at != Rules::kLandmarkIndex && Rules::isBuildingKind(kind)) {
        const int building = kind - Kind::firstBuilding;
        if (buildingSprite_) {
            if (const char* picture = journey::buildingPicture(building))
                if (!buildingSprite_->setSpriteFrame(picture)) buildingSprite_->setTexture(picture);
        }
        if (!Rules::buildingComplete(building)) return showBottom(Bottom::building);
    }
    showBottom(Rules::diceCount() > 0 ? Bottom::throwDie : Bottom::play);
}

void LayerBoardJourney::showBottom(Bottom which) {
    // Refreshes often choose the panel that already shows; returning here keeps it from dropping
    // and sliding in again each time.
    if (which == bottom_) return;
    bottom_ = which;
    const std::pair<engine::Node*, Bottom> panels[] = {
        {throwPanel_, Bottom::throwDie}, {playPanel_, Bottom::play}, {buildPanel_, Bottom::building}};
    for (const auto& [panel, kind] : panels) {
        if (!panel) continue;
        // A slide still running would fight the new one. Stopping it may also drop the Hide at its
        // end, but that panel is then still visible, so the branch below sends it away again with
        // a fresh Hide.
        panel->stopAllActions();
        // MoveTo sets both axes, so the panel's own x is passed back to keep the slide vertical.
        const float x = panel->getPositionX();
        const float restY = panelRestY();
        if (kind == which) {
            // It slides up from below the screen; the others slide away.
            panel->setVisible(true);
            panel->setPositionY(restY + kPanelDrop);
            panel->runAction(
                engine::EaseSineOut::create(engine::MoveTo::create(kPanelSlideSeconds, engine::Vec2(x, restY))));
        } else if (panel->isVisible()) {
            panel->runAction(engine::Sequence::create(
                engine::MoveTo::create(kPanelSlideSeconds, engine::Vec2(x, restY + kPanelDrop)),
                engine::Hide::create()));
        }
    }
}

float LayerBoardJourney::panelRestY() const { return isTallScreen() ? -kTallPanelDrop : 0.0f; }

// Finds the percent that puts the traveller, plus a lead, at mid view, where 100 is the bottom of
// the map. With a view 1000 high, a map of 11000 and y at 3000, it is 100 - (3000 - 500) / 10000 *
// 100 = 75, which shows 2500 to 3500. Near either end the map cannot centre the traveller and the
// result stays at 100 or 0.
float LayerBoardJourney::travellerPercent() const {
    if (!map_ || !traveller_) return 100.0f;
    const float y = traveller_->getPositionY() + kScrollLead;
    const float h = map_->getContentSize().height;
    const float scrollable = map_->getInnerContainerSize().height - h;
    // A map no taller than its view has nothing to scroll: it rests at its bottom.
    if (y <= h / 2 || scrollable <= 0) return 100.0f;
    return std::clamp(100.0f - (y - h / 2) / scrollable * 100.0f, 0.0f, 100.0f);
}

void LayerBoardJourney::scrollToTraveller(float seconds) {
    if (!map_) return;
    const float percent = travellerPercent();
    if (seconds <= 0) {
        map_->jumpToPercentVertical(percent);
    } else {
        map_->scrollToPercentVertical(percent, seconds, false);
    }
}

// The inner container moves down as the view climbs, so its negated y is the lower edge of the
// window in map coordinates: at y -2500 with a view 1000 high, 2500 to 3500 shows. It runs on each
// frame, so an unchanged window returns early before the loops.
void LayerBoardJourney::cullOutsideView() {
    if (!map_) return;
    const float low = -map_->getInnerContainerPosition().y;
    const float high = low + map_->getContentSize().height;
    // The points and bands never move inside the map: the same window shows the same ones.
    if (low == culledLow_ && high == culledHigh_) return;
    culledLow_ = low;
    culledHigh_ = high;
    for (size_t i = 0; i < points_.size(); ++i) {
        engine::Node* p = points_[i];
        if (!p) continue;
        // The landmark towers over its point; a building rises above its lot.
        const float margin = i == Rules::kLandmarkIndex ? kLandmarkReach : kPointReach;
        const float y = p->getPositionY();
        p->setVisible(y >= low - kPointReach && y <= high + margin);
    }
    if (mapInner_) {
        for (engine::Node* child : mapInner_->getChildren()) {
            // The path holds the points and the traveller; hiding it as if it were a band would
            // hide them all, so its points are culled one by one above.
            if (child == path_) continue;
            // A band's position is taken as its middle: one 600 high at y 2300 reaches up to 2600
            // and stays visible in a window that starts at 2500.
            const float half = child->getContentSize().height / 2;
            child->setVisible(child->getPositionY() + half >= low && child->getPositionY() - half <= high);
        }
    }
}

// A map without a timeline counts as settled and may cover the screens under it; a closing one may
// not.
void LayerBoardJourney::followView() {
    cullOutsideView();
    // The landscape is opaque only where it has been drawn in whole: a map still fading in, or
    // fading out, lets the lobby show through.
    cover_.update(*this, map_, !isClosing() && (!timeline_ || !timeline_->isPlaying()));
}

// Leaving by any way other than the close button also has to give back the screens the map hid, or
// they would stay hidden after it.
void LayerBoardJourney::onExit() {
    cover_.uncover();
    LayerPanel::onExit();
}

void LayerBoardJourney::animatePendingPathPoints() {
    int n = 0;
    for (int i = 0; i < Rules::kPathPoints; ++i) {
        if (kinds_[static_cast<size_t>(i)] != Kind::plain) continue;
        engine::Node* marker = childByEntry(points_[static_cast<size_t>(i)], kCoinMarkerEntry);
        // Markers already visible are passed over and do not advance n, so the delays run without
        // gaps: each started marker follows the last by two sixtieths of a second, and the 31st
        // starts after one second. The 2.0 keeps that division from being cut to whole seconds.
        if (!marker || marker->isVisible()) continue;
        engine::Node* lit = childByEntry(points_[static_cast<size_t>(i)], kPointLitEntry);
        // Shrunk before Show runs, so the marker grows from nothing instead of flashing at full
        // size.
        marker->setScale(0);
        marker->runAction(engine::Sequence::create(engine::DelayTime::create(2.0 * n / 60), engine::Show::create(),
                                                   engine::CallFunc::create([lit] { setShown(lit, true); }),
                                                   engine::ScaleTo::create(kMarkerGrowSeconds, 1.0f)));
        ++n;
    }
}

// The new amount appears at the peak of the bump, or at once when there is no bonus node to
// animate. Stopping and resetting the scale lets a second call in mid-bump start from rest, and
// its own callback still sets the label.
void LayerBoardJourney::showBonusCoins() {
    if (!topBonus_) return setBonusLabels();
    topBonus_->stopAllActions();
    topBonus_->setScale(1);
    topBonus_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kBumpSeconds, kBonusBumpScale), engine::CallFunc::create([this] { setBonusLabels(); }),
        engine::DelayTime::create(kBumpSeconds), engine::ScaleTo::create(kBumpSeconds, 1.0f)));
}

// Gives the world position of the node's own origin, from the die or else from the throw panel. On
// false, at is left as the caller set it, so the result must be checked first.
bool LayerBoardJourney::diePosition(engine::Vec2& at) const {
    engine::Node* node = die_ ? die_ : throwPanel_;
    if (!node) return false;
    at = node->convertToWorldSpace(engine::Vec2());
    return true;
}

bool LayerBoardJourney::bonusLabelPosition(engine::Vec2& at) const {
    engine::Node* node = topBonusLabel_ ? static_cast<engine::Node*>(topBonusLabel_) : topBonus_;
    if (!node) return false;
    at = node->convertToWorldSpace(engine::Vec2());
    return true;
}

// Both holds are dropped before the redraw; otherwise the map would go on showing the point and
// landmark progress of an earlier walk or lift.
void LayerBoardJourney::restart() {
    heldIndex_ = -1;
    landmarkShown_ = -1;
    if (map_) map_->jumpToPercentVertical(100);
    refreshView();
}

bool LayerBoardJourney::showsExtraCoinsIcon() const { return extraCoinsHolder_ && extraCoinsHolder_->isVisible(); }

void LayerBoardJourney::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // Every button waits for the throw being played to end, the close button too.
    if (journey::busy) return;
    const int tag = tagOf(sender);
    engine::Node* host = getParent();
    switch (tag) {
        case kCloseTag:
            // Ends only the actions run on the map node itself; those on its children, such as the
            // traveller's bob, play on while the map closes.
            stopAllActions();
            // The lobby is seen again from the close's first frame.
            cover_.uncover();
            // The lobby shows its next waiting popup once the map has gone.
            close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
                  [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            return;
        case kThrowTag: throwDie(); return;
        case kPlayTag:
            playSoundEffect(kClickSound);
            requestLobbyPanel(ELayers::levelStart);
            return;
        case kBuildTag: {
            playSoundEffect(kClickSound);
            const int kind = kinds_[static_cast<size_t>(Rules::pathIndex())];
            // The panel opens on the map's parent, beside the map, so nothing opens without one.
            // The landmark is ruled out by name, as it has no building panel to open from here.
            if (host && Rules::isBuildingKind(kind) && kind != Kind::landmark)
                journey::openBuildingPanel(*host, kind - Kind::firstBuilding);
            return;
        }
        case kHelpTag:
            playSoundEffect(kClickSound);
            if (host) journey::openHelp(*host);
            return;
        case kGuideTag: tapGuide(); return;
        default: return;
    }
}

// Each tap asks for the step after the stored one: at 1 for step 2, at 2 for step 3, and any other
// value is ignored. For step 2 the target is moved onto the top panel; the two sit under different
// parents, so the position goes through world space.
void LayerBoardJourney::tapGuide() {
    if (!guideTarget_ || !LayerTutorialGuide::instance) return;
    const int step = Rules::guideStep();
    if (step == 1 && topPanel_) {
        guideTarget_->setPosition(
            guideTarget_->getParent()->convertToNodeSpace(topPanel_->convertToWorldSpace(engine::Vec2())));
        LayerTutorialGuide::instance->tryJourneyGuideStep2(topPanel_);
    } else if (step == 2) {
        guideTarget_->setVisible(false);
        if (die_) LayerTutorialGuide::instance->tryJourneyGuideStep3(die_);
    }
}

// --- the map's redraws, as the journey's other screens reach them ------------------------------

namespace journey {

namespace {

// Looks for the map by name among the host's children. The cast gives null when there is none or
// the node is of another type, and then the functions below do nothing or return false, so callers
// need not know whether the map is open.
LayerBoardJourney* openMap(engine::Node& host) {
    return dynamic_cast<LayerBoardJourney*>(host.getChildByName(layoutName(kMapEntry)));
}

}  // namespace

void refreshMap(engine::Node& host) {
    if (auto* map = openMap(host)) map->refreshView();
}

void refreshMapBottomPanels(engine::Node& host) {
    if (auto* map = openMap(host)) map->refreshBottomPanels();
}

void liftTravellerOnMap(engine::Node& host, const engine::Vec2& from, int steps, int coins) {
    if (auto* map = openMap(host)) map->liftTraveller(from, steps, coins);
}

void showBonusCoinsOnMap(engine::Node& host) {
    if (auto* map = openMap(host)) map->showBonusCoins();
}

// False means either no open map or no node to measure; in both cases at is untouched, and the
// same goes for mapBonusLabelPosition.
bool mapDiePosition(engine::Node& host, engine::Vec2& at) {
    auto* map = openMap(host);
    return map && map->diePosition(at);
}

bool mapBonusLabelPosition(engine::Node& host, engine::Vec2& at) {
    auto* map = openMap(host);
    return map && map->bonusLabelPosition(at);
}

void restartMap(engine::Node& host) {
    if (auto* map = openMap(host)) map->restart();
}

void showPendingCoinMarkers(engine::Node& host) {
    if (auto* map = openMap(host)) map->animatePendingPathPoints();
}

// Also false when no map is open, so a false answer does not tell a hidden icon from a missing
// map.
bool mapShowsExtraCoinsIcon(engine::Node& host) {
    auto* map = openMap(host);
    return map && map->showsExtraCoinsIcon();
}

}  // namespace journey

}  // namespace game
