/*
 * Runs one building's panel from opening to removal: it binds the layout's nodes, draws them from
 * BoardJourneyRules in refreshView, and plays a throw as a chain of timed callbacks. The chain
 * goes throwDie, land, flyBirds, one birdArrived per bird, then finishIncomplete, or
 * playCompletion and showBonus. throwing_ and the shared journey::busy are raised together at the
 * start and lowered together by endThrow, so a new way out of the chain must reach endThrow too.
 * Within the chain the bar shows shownProgress_, which trails the stored progress; outside it,
 * refreshView reloads that field from the rules.
 */
#include "game/events/board_journey/LayerBoardJourneyBuilding.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionFade.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/core/Sprite.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/events/board_journey/NodeBoardJourneyChest.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;

// Layout-name entries of the panel's nodes.
constexpr int kTopBarEntry = 888;
constexpr int kLowerBarEntry = 886;
constexpr int kCardEntry = 177;
constexpr int kThrowAreaEntry = 1186;
constexpr int kDieGroupEntry = 329;
constexpr int kShadowEntry = 1190;
constexpr int kDieButtonEntry = 1191;
constexpr int kDieEntry = 1192;
// The same number as kCardEntry. An entry identifies a node only together with its parent: this
// one is looked up under the die, the card under content_.
constexpr int kDieFaceHolderEntry = 177;
constexpr int kDieFaceEntry = 1195;
constexpr int kDiceBadgeEntry = 413;
constexpr int kDiceCountEntry = 1197;
constexpr int kHintEntry = 1198;
constexpr int kHintTextEntry = 80;
constexpr int kPlayAreaEntry = 1200;
constexpr int kPlayGroupEntry = 1202;
constexpr int kPlayTextEntry = 11;
constexpr int kPlayButtonEntry = 1204;
constexpr int kTicketBarEntry = 1206;
// Serves two labels, the ticket count under the play group and the progress count under the
// progress node; the parent passed to the lookup decides which one is found.
constexpr int kCountTextEntry = 411;
constexpr int kHelpButtonEntry = 892;
constexpr int kTaskHolderEntry = 1218;
constexpr int kChestHolderEntry = 1365;
constexpr int kCardFrameEntry = 205;
constexpr int kPictureEntry = 1368;
constexpr int kNameEntry = 1369;
constexpr int kCoinBoxEntry = 1370;
constexpr int kCoinAmountEntry = 241;
constexpr int kProgressEntry = 1224;
constexpr int kProgressBarEntry = 129;
constexpr int kBirdTargetEntry = 1226;
constexpr int kFlashEntry = 1227;

// Rows of the journey's feature table.
constexpr int kHintRow = 15;
constexpr int kPlayTextRow = 27;
constexpr int kPlayTextLines = 3;
constexpr int kPlayRow = 34;
// The building number is added to this row, so building 0 is named by row 46 and building 3 by row
// 49. The names must stay in consecutive rows, in building order.
constexpr int kFirstNameRow = 46;

constexpr const char* kThrowSound = "kvx_tur_couple";
constexpr const char* kBirdSound = "kvx_rol_race";
constexpr const char* kArrivalSound = "kvx_con_display";
constexpr const char* kCompleteSound = "kvx_pol_finalization";
constexpr const char* kCompletionSound = "kvx_pic_wet";
// Both effects are spawned together on a throw, at the same spot in the parent of the dice count.
constexpr const char* kThrowParticles[] = {"advanced/vlk_beg_loud.plist", "advanced/vlk_res_should.plist"};
const engine::Vec2 kParticleAt{35, 36};

// Tall screens give the bars room: each bar moves out towards its screen edge and takes its
// die, buttons and task icon along, so nothing leaves the plate it stands on.
constexpr float kTallBarShift = 80.0f;

constexpr float kHintGrowDelay = 0.7f;
constexpr float kHintGrowSeconds = 0.2f;
constexpr float kGuideDelay = 1.0f / 3.0f;
constexpr float kDieJumpHeight = 150.0f;
constexpr float kDieLiftScale = 1.5f;
constexpr float kBirdJumpHeight = 130.0f;
// A bird leaves the die at 0.3, swells to 0.5 halfway through its flight and shrinks to 0.2 at the
// bar, which makes the arc look as if it came towards the viewer.
constexpr float kBirdScale = 0.3f;
constexpr float kBirdMidScale = 0.5f;
constexpr float kBirdEndScale = 0.2f;
constexpr float kFlashSeconds = 0.5f;
constexpr int kBusyTag = 7301;

const engine::Color3B kFinishedColor{255, 255, 255};
const engine::Color3B kUnfinishedColor{128, 128, 128};

// Bound labels may be null when the layout lacks their node, so the missing ones are skipped here
// instead of at each call.
void setText(engine::Text* text, const std::string& value) {
    if (text) text->setString(value);
}

void moveY(engine::Node* node, float dy) {
    if (node) node->setPositionY(node->getPositionY() + dy);
}

std::string feature(int row) { return FeatureStrings::localizedText(journey::kTexts, row); }

}  // namespace

LayerBoardJourneyBuilding* LayerBoardJourneyBuilding::create(int building) {
    // The number later picks the picture, the name row and the rule data, so anything outside 0 to
    // kBuildings - 1 is turned away before a panel exists. Callers have to handle null.
    if (building < 0 || building >= Rules::kBuildings) return nullptr;
    return engine::createRefWith(&LayerBoardJourneyBuilding::initWith, building);
}

LayerBoardJourneyBuilding::~LayerBoardJourneyBuilding() { endThrow(); }

void LayerBoardJourneyBuilding::onExit() {
    // What the throw paid is stored; what is left of its show goes with the panel.
    endThrow();
    LayerPanel::onExit();
}

bool LayerBoardJourneyBuilding::initWith(int building) {
    if (!Layer::init()) return false;
    building_ = building;
    // Set before the first refreshView so the field already holds the stored progress of this
    // building rather than its default of 0.
    shownProgress_ = Rules::buildingProgress(building_);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindNodes();
    // Has to follow bindNodes, which finds the two bars that are moved.
    if (isTallScreen()) fitTallScreen();
    if (hint_) {
        // The hint starts at scale 0, waits 0.7 seconds and grows in over 0.2, so it is fully
        // shown 0.9 seconds after the action starts.
        hint_->setScale(0);
        hint_->runAction(engine::Sequence::create(engine::DelayTime::create(kHintGrowDelay),
                                                  engine::ScaleTo::create(kHintGrowSeconds, 1.0f)));
    }
    if (taskHolder_) journey::attachTaskIcon(*taskHolder_, *this, false);
    bonusChest_ = NodeBoardJourneyChest::attach(chestHolder_, building_);
    // Delayed by a third of a second so that the guide points at nodes of an opened panel. It
    // picks the same lead as refreshView: the die while there are dice, otherwise the play button.
    // The idle loop over frames 20 to 420 is started here too, unless a throw is already running.
    scheduleOnce(
        [this](float) {
            if (LayerTutorialGuide::instance) {
                engine::Node* first = Rules::diceCount() > 0 ? static_cast<engine::Node*>(dieButton_) : playButton_;
                if (first) LayerTutorialGuide::instance->tryJourneyGuideStep5(first, progress_);
            }
            if (timeline_ && !throwing_) timeline_->gotoFrameAndPlay(kOpenLastFrame, kIdleLastFrame, true);
        },
        kGuideDelay, "journey_building_guide");
    refreshView();
    return true;
}

// Finds the nodes from the outside in: each lookup starts at a parent stored or fetched just above
// it, so a parent has to be bound before its children. Fixed texts and the building's picture and
// name are set here once; whatever changes with play is left to refreshView.
void LayerBoardJourneyBuilding::bindNodes() {
    topBar_ = childByEntry(content_, kTopBarEntry);
    lowerBar_ = childByEntry(content_, kLowerBarEntry);
    card_ = childByEntry(content_, kCardEntry);
    bindButton(childByEntry(topBar_, kCloseButtonEntry), kCloseTag);

    throwArea_ = childByEntry(topBar_, kThrowAreaEntry);
    engine::Node* dieGroup = childByEntry(throwArea_, kDieGroupEntry);
    shadow_ = childByEntry(dieGroup, kShadowEntry);
    dieButton_ = bindButton(childByEntry(dieGroup, kDieButtonEntry), kDieTag);
    die_ = childByEntry(dieButton_, kDieEntry);
    dieFace_ = childByEntryAs<engine::Sprite>(childByEntry(die_, kDieFaceHolderEntry), kDieFaceEntry);
    diceLabel_ = childByEntryAs<engine::Text>(childByEntry(dieGroup, kDiceBadgeEntry), kDiceCountEntry);
    hint_ = childByEntry(dieGroup, kHintEntry);
    setLocalizedText(childByEntryAs<engine::Text>(hint_, kHintTextEntry), feature(kHintRow), 1);

    playArea_ = childByEntry(topBar_, kPlayAreaEntry);
    engine::Node* playGroup = childByEntry(playArea_, kPlayGroupEntry);
    setLocalizedText(childByEntryAs<engine::Text>(playGroup, kPlayTextEntry), feature(kPlayTextRow), kPlayTextLines);
    playButton_ = bindButton(childByEntry(playGroup, kPlayButtonEntry), kPlayTag);
    setLocalizedText(textChild(playButton_), feature(kPlayRow));
    ticketBar_ = childByEntryAs<engine::LoadingBar>(playGroup, kTicketBarEntry);
    ticketLabel_ = childByEntryAs<engine::Text>(playGroup, kCountTextEntry);

    helpButton_ = bindButton(childByEntry(lowerBar_, kHelpButtonEntry), kHelpTag);
    taskHolder_ = childByEntry(lowerBar_, kTaskHolderEntry);
    chestHolder_ = childByEntry(lowerBar_, kChestHolderEntry);

    frame_ = childByEntry(card_, kCardFrameEntry);
    picture_ = childByEntryAs<engine::Sprite>(card_, kPictureEntry);
    journey::showPicture(picture_, journey::buildingPicture(building_));
    setLocalizedText(childByEntryAs<engine::Text>(card_, kNameEntry), feature(kFirstNameRow + building_));
    coinBox_ = childByEntry(card_, kCoinBoxEntry);
    coinAmount_ = childByEntryAs<engine::Text>(coinBox_, kCoinAmountEntry);
    progress_ = childByEntry(card_, kProgressEntry);
    progressBar_ = childByEntryAs<engine::LoadingBar>(progress_, kProgressBarEntry);
    birdTarget_ = childByEntry(progress_, kBirdTargetEntry);
    flash_ = childByEntry(birdTarget_, kFlashEntry);
    // The flash stays hidden until birdArrived shows it for the last bird of a throw.
    if (flash_) flash_->setVisible(false);
    progressLabel_ = childByEntryAs<engine::Text>(progress_, kCountTextEntry);
}

// Shifts relative to the current positions, so a second call would move the bars another 80 units
// apart. The card is not moved and keeps its place between them.
void LayerBoardJourneyBuilding::fitTallScreen() {
    moveY(topBar_, kTallBarShift);
    moveY(lowerBar_, -kTallBarShift);
}

// Redraws every changing part from the rules plus shownProgress_ and throwing_. It can be called
// at any time, also in the middle of a throw, because those two fields tell it which progress and
// which area to show.
void LayerBoardJourneyBuilding::refreshView() {
    const int dice = Rules::diceCount();
    setText(diceLabel_, std::to_string(dice));
    journey::showPicture(dieFace_, journey::dieFacePicture(Rules::lastDieFace(), Rules::superDiceRunning(), true));
    // During a throw the stored progress is already the final one. Reloading it then would make
    // the bar jump to the end before the birds arrive.
    if (!throwing_) shownProgress_ = Rules::buildingProgress(building_);
    const int goal = Rules::buildingGoal(building_);
    // A goal of 0 gives 0 percent instead of a division by zero. With 3 of 12 shown the result is
    // 25; a value above the goal is cut to 100 for the bar, while the label keeps the real
    // numbers.
    const float percent = goal > 0 ? 100.0f * static_cast<float>(shownProgress_) / static_cast<float>(goal) : 0.0f;
    if (progressBar_) progressBar_->setPercent(std::min(100.0f, percent));
    setText(progressLabel_, std::to_string(shownProgress_) + "/" + std::to_string(goal));
    setText(coinAmount_, FeatureStrings::formatThousands(Rules::buildingCoins(building_)));
    // Judged by the shown progress, not the stored one, so the card stays grey after a completing
    // throw until the birds have filled the bar.
    const engine::Color3B& look = percent >= 100.0f ? kFinishedColor : kUnfinishedColor;
    if (frame_) frame_->setColor(look);
    if (picture_) picture_->setColor(look);
    // Shows only the tickets towards the next exchange: a total that is an exact multiple of
    // kTicketsPerExchange reads as 0, and one ticket more reads as 1.
    const int tickets = Rules::ticketCount() % Rules::kTicketsPerExchange;
    if (ticketBar_) ticketBar_->setPercent(100.0f * static_cast<float>(tickets) / Rules::kTicketsPerExchange);
    setText(ticketLabel_, std::to_string(tickets) + "/" + std::to_string(Rules::kTicketsPerExchange));
    // With dice the die leads; without, the way to win more (the play area).
    if (throwArea_) throwArea_->setVisible(dice > 0 || throwing_);
    // The exact opposite of the test above for a count of 0 or more, so one of the two areas is
    // visible at a time. throwing_ matters when the last die is thrown: the count is already 0,
    // yet the die must stay in view until its show ends.
    if (playArea_) playArea_->setVisible(dice == 0 && !throwing_);
}

void LayerBoardJourneyBuilding::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The busy flag blocks every button here, the close button included, so a second throw cannot
    // start on top of a running one.
    if (!takeRelease(sender, type) || journey::busy) return;
    engine::Node* host = getParent();
    switch (tagOf(sender)) {
        case kCloseTag: close(kCloseSound, kClosingFirstFrame, kClosingLastFrame); return;
        case kHelpTag:
            playSoundEffect(kClickSound);
            if (host) journey::openBuildHelp(*host);
            return;
        case kPlayTag:
            playSoundEffect(kClickSound);
            requestLobbyPanel(ELayers::levelStart);
            return;
        case kDieTag:
            if (Rules::diceCount() < 1) {
                if (host) journey::openOutOfDiceShop(*host);
                return;
            }
            throwDie();
            return;
        default: return;
    }
}

void LayerBoardJourneyBuilding::throwDie() {
    const int before = Rules::buildingProgress(building_);
    // Decides and stores the whole outcome before anything moves; RandomPool::next is handed in as
    // the source of chance. The progress is read one line earlier because afterwards the rules
    // report the new value.
    BoardJourneyRules::BuildingThrow thrown = Rules::throwInBuilding(building_, &RandomPool::next);
    // A refused throw leaves throwing_ and the busy flag untouched and just redraws, so the panel
    // remains usable.
    if (!thrown.thrown) return refreshView();
    thrown_ = thrown;
    // Takes the lower of the two readings, so the bar never starts ahead of where the throw began.
    // Together with throwing_ this must be set before the refreshView below, which would otherwise
    // load the stored result.
    shownProgress_ = std::min(before, thrown.progressBefore);
    throwing_ = true;
    journey::busy = true;
    playSoundEffect(kThrowSound);
    refreshView();
    if (diceLabel_ && diceLabel_->getParent())
        for (const char* particles : kThrowParticles)
            spawnParticleEffect(diceLabel_->getParent(), particles, kParticleAt, engine::Vec2(0.5f, 0.5f), 1.0f);
    if (hint_ && hint_->getScale() > 0) {
        // Ends a growth that is still under way, so that two scale actions do not pull the hint in
        // opposite directions.
        hint_->stopAllActions();
        hint_->runAction(engine::ScaleTo::create(kHintGrowSeconds, 0.0f));
    }
    // Splits the 0.6 second jump at its top. For 0.3 seconds the die grows to 1.5 while its shadow
    // shrinks and fades, then both return, so they are back to normal as land runs.
    const float half = kDieJumpSeconds / 2;
    if (die_) {
        die_->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::ScaleTo::create(half, kDieLiftScale), engine::ScaleTo::create(half, 1.0f)),
            engine::JumpBy::create(kDieJumpSeconds, engine::Vec2(), kDieJumpHeight, 1)));
    }
    if (shadow_) {
        shadow_->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(half, 0.3f), engine::FadeTo::create(half, 20)),
            engine::Spawn::create(engine::ScaleTo::create(half, 1.0f), engine::FadeTo::create(half, 255))));
    }
    auto landing = engine::Sequence::create(engine::DelayTime::create(kDieJumpSeconds),
                                            engine::CallFunc::create([this] { land(); }));
    landing->setTag(kBusyTag);
    // Run on the panel rather than on the die, so land is reached even when the layout has no die
    // node. Without it the busy flag would stay up.
    runAction(landing);
}

void LayerBoardJourneyBuilding::land() {
    journey::showPicture(dieFace_, journey::dieFacePicture(thrown_.face, thrown_.superDie, true));
    refreshView();
    flyBirds(thrown_.value);
}

void LayerBoardJourneyBuilding::flyBirds(int count) {
    // With no points to show there would be no last bird to end the throw, so it is ended right
    // here.
    if (count < 1) return finishIncomplete();
    const engine::Vec2 start = die_ ? die_->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
    const engine::Vec2 target = birdTarget_ ? birdTarget_->convertToWorldSpace(engine::Vec2()) : start;
    // Both ends pass through world space because the die and the target sit under different
    // parents, while the birds become children of the panel. A missing target falls back to the
    // start.
    const engine::Vec2 from = convertToNodeSpace(start);
    const engine::Vec2 to = convertToNodeSpace(target);
    // Spaces the birds evenly but caps the gap. Three birds would get 1.2 / 3 = 0.4 and are held
    // to 0.2 seconds; twelve get 0.1, so the last one leaves after 1.1 seconds and lands about
    // 1.87 seconds after the first left.
    const float gap = std::min(kAllBirdsGap / static_cast<float>(count), kLongestBirdGap);
    const float half = kBirdFlightSeconds / 2;
    for (int i = 0; i < count; ++i) {
        // Tries the sprite frame, then the picture file, then a blank sprite. Even a blank one
        // carries the sequence whose callback reports the arrival, and the throw ends through
        // those callbacks.
        engine::Sprite* bird = engine::Sprite::createWithSpriteFrameName(journey::kProgressSprite);
        if (!bird) bird = engine::Sprite::create(journey::kProgressSprite);
        if (!bird) bird = engine::Sprite::create();
        if (!bird) {
            birdArrived(i, count);
            continue;
        }
        bird->setPosition(from);
        bird->setScale(kBirdScale);
        // Kept hidden until its own delay has passed; otherwise all the birds would lie stacked on
        // the die from the start.
        bird->setVisible(false);
        addChild(bird, 1);
        bird->runAction(engine::Sequence::create(
            engine::DelayTime::create(gap * static_cast<float>(i)),
            engine::CallFunc::create([] { playSoundEffect(kBirdSound); }), engine::Show::create(),
            engine::Spawn::create(engine::JumpTo::create(kBirdFlightSeconds, to, kBirdJumpHeight, 1),
                                  engine::Sequence::create(engine::ScaleTo::create(half, kBirdMidScale),
                                                           engine::ScaleTo::create(half, kBirdEndScale))),
            engine::CallFunc::create([this, i, count] { birdArrived(i, count); }), engine::RemoveSelf::create()));
    }
}

void LayerBoardJourneyBuilding::birdArrived(int index, int count) {
    playSoundEffect(kArrivalSound);
    // Each bird moves the bar on by one, never past what the throw stored.
    shownProgress_ = std::min(shownProgress_ + 1, std::max(thrown_.progressAfter, shownProgress_));
    if (birdTarget_) {
        // Birds can land in quick succession, so a pulse still running is cut off and the scale
        // reset to 1 before the next begins.
        birdTarget_->stopAllActions();
        birdTarget_->setScale(1);
        birdTarget_->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.05, 1.05f), engine::ScaleTo::create(0.05, 1.0f)));
    }
    refreshView();
    if (index < count - 1) return;
    // The last bird sets the exact stored value, whatever the single steps added up to. throwing_
    // is still true here, so refreshView keeps it.
    shownProgress_ = thrown_.progressAfter;
    refreshView();
    if (LayerTutorialGuide::instance && chestHolder_ && coinBox_)
        LayerTutorialGuide::instance->tryJourneyGuideStep6(chestHolder_, coinBox_);
    if (flash_) {
        flash_->stopAllActions();
        flash_->setScale(0.5f);
        flash_->setOpacity(255);
        flash_->setVisible(true);
        flash_->runAction(engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kFlashSeconds, 2.0f),
                                                                         engine::FadeTo::create(kFlashSeconds, 0)),
                                                   engine::Hide::create()));
    }
    if (thrown_.completed) return playCompletion();
    finishIncomplete();
}

// Ends a throw that left the building unfinished. The throw is closed first: that makes
// refreshView reload the stored progress and swap to the play area if the dice are gone, and it
// frees the buttons before the shop opens.
void LayerBoardJourneyBuilding::finishIncomplete() {
    endThrow();
    refreshView();
    engine::Node* host = getParent();
    if (host && Rules::diceCount() < 1) journey::openOutOfDiceShop(*host);
}

// One sequence times the whole ending, each delay counting from the step before it: animation at
// about 0.33 seconds, coins at 2.5, bonus at 5.0, removal at 5.2. The busy flag stays up until
// showBonus, so no button here reacts in between.
void LayerBoardJourneyBuilding::playCompletion() {
    playSoundEffect(kCompleteSound);
    // The completion frames follow directly on the idle ones. Holding on frame 420 first lets the
    // animation continue from there without a jump out of the middle of the loop.
    if (timeline_) timeline_->gotoFrameAndPause(kIdleLastFrame);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCompletionStartSeconds), engine::CallFunc::create([this] {
            playSoundEffect(kCompletionSound);
            if (timeline_) timeline_->gotoFrameAndPlay(kIdleLastFrame, kCompletionLastFrame, false);
        }),
        engine::DelayTime::create(kCoinsAfterSeconds), engine::CallFunc::create([this] {
            // Paid with the throw: the label and the coins' flight only show it.
            if (thrown_.coins > 0)
                journey::showCoinAward(coinBox_ ? *coinBox_ : static_cast<engine::Node&>(*this), thrown_.coins);
        }),
        engine::DelayTime::create(kBonusAfterSeconds), engine::CallFunc::create([this] { showBonus(); }),
        engine::DelayTime::create(kRemovalAfterSeconds), engine::RemoveSelf::create()));
}

void LayerBoardJourneyBuilding::showBonus() {
    engine::Node* host = getParent();
    // Comes before the check for a parent, so the busy flag is cleared even when there is nothing
    // to show the bonus on.
    endThrow();
    if (!host) return;
    if (thrown_.bonusPaid) {
        if (auto* popup = LayerRewardFlyIn::create()) {
            // Added to the host, not to this panel, because the panel removes itself 0.2 seconds
            // later and would take the popup with it.
            host->addChild(popup, 0);
            const engine::Vec2 toCoins(LayerRewardFlyIn::kCoinWidgetTarget, LayerRewardFlyIn::kCoinWidgetTarget);
            engine::Vec2 toDie;
            const bool dieShown = journey::mapDiePosition(*host, toDie);
            for (const Item& item : thrown_.bonus) {
                // Dice fly to the die on the map if it has a position there; the other items, and
                // dice without a visible die, go to the coin target.
                const bool dice = item.item == GameItem::journeyDice && dieShown;
                popup->addItem(item.item, item.amount, dice ? host->convertToNodeSpace(toDie) : toCoins);
            }
        }
    }
    journey::refreshMap(*host);
    journey::refreshMapBottomPanels(*host);
}

void LayerBoardJourneyBuilding::endThrow() {
    // Makes repeated calls harmless, as onExit and the destructor both come here. It also keeps a
    // panel that is not throwing from clearing a busy flag raised elsewhere.
    if (!throwing_) return;
    throwing_ = false;
    journey::busy = false;
}

// --- opener -------------------------------------------------------------------------------------

engine::Node* journey::openBuildingPanel(engine::Node& host, int building) {
    const std::string name = layoutName(kBuildingPanelEntry);
    // A panel already open under this name is returned as it is, whatever building was asked for,
    // so the host does not get two. The result is null when create refuses the number or fails.
    if (engine::Node* open = host.getChildByName(name)) return open;
    LayerBoardJourneyBuilding* panel = LayerBoardJourneyBuilding::create(building);
    if (panel) host.addChild(panel, 0, name);
    return panel;
}

}  // namespace game
