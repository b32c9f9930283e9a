/*
 * Builds the level's overlay from a layout and then keeps it in step with counts and booster state
 * that come from outside. The widgets are looked up first, because the picture, the coin text and
 * the ticket positions are all written through pointers found in that step. A missing piece leaves
 * its pointer null and the later methods test for that, so the counts are still kept when there is
 * no label to show them. The board mode, read once at the start, decides whether the target is
 * shown on the target panel or on the progress panel with its bar.
 */
#include "game/play/LayerPlayHud.h"

#include <algorithm>

#include "engine/actions/ActionProgress.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/TicketFeatures.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/NodeTicketCounter.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "game/play/BoosterButton.h"
#include "game/popups/LayerSettings.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

int LayerPlayHud::coinsCount = 0;

namespace {

constexpr int kTargetPanelEntry = 2132;
constexpr int kProgressPanelEntry = 2832;
constexpr int kGoalBarEntry = 129;
constexpr int kSecondBarEntry = 2834;
constexpr int kBoosterBarEntry = 2835;
constexpr int kCancelEntry = 2124;
constexpr int kCancelLabelEntry = 2837;
constexpr int kTargetNodeEntry = 1173;
constexpr int kTargetIconEntry = 2851;
constexpr int kTargetLabelEntry = 2852;
constexpr int kCoinsNodeEntry = 1556;
constexpr int kCoinIconEntry = 66;
constexpr int kCoinsLabelEntry = 1572;
constexpr int kWalletEntry = 143;
constexpr int kScoreBarEntry = 2840;
constexpr int kSettingsEntry = 308;
// A row of the localized text table, unlike the numbers above, which are layout-name entries.
constexpr int kCancelTextRow = 55;
constexpr const char* kGoalLabelName = "goal_label";
constexpr const char* kRescuePicture = "sus_young/sus_public/Spine_Ball_panda/head.png";
constexpr const char* kButtonSound = "kvx_cai_cool";

// Booster bar: layout entry and item of each button.
constexpr int kBoosterEntries[4] = {2841, 2842, 2843, 2844};
// Paired by index with kBoosterEntries, and the same index selects the slot in boosters_.
// Reordering one array without the other puts an item on the wrong button, and
// showFreeBoosterGuides relies on this order too.
constexpr int kBoosterItems[4] = {42, 0, 2, 11};

// Creates a T and hooks it to a node that the layout already has. The host comes first here but
// second in attachToLayout. When creation fails the result is null and the layout node stays as it
// was.
template <class T>
T* addCounter(engine::Node* host, engine::Node* node) {
    T* counter = T::create();
    if (!counter) return nullptr;
    counter->attachToLayout(node, host);
    return counter;
}

// The single test behind several choices that must agree: which panel is visible, where the mode
// picture goes, whether the bar is animated and where targetIconWorldPosition points.
bool isGoalMode(int mode) { return mode == BoardMode::kBoss || mode == BoardMode::kVillain; }

}  // namespace

// The flag is written before the switch, so the caller gets a valid value even for a mode that
// returns an empty picture.
std::string LayerPlayHud::targetPicture(int mode, bool* onProgressBar) {
    if (onProgressBar) *onProgressBar = isGoalMode(mode);
    switch (mode) {
        case BoardMode::kClearBubbles: return "zoo/writingbrush/digi_scenery.png";
        case BoardMode::kWalkingPath: return "zoo/writingbrush/digi_functionality.png";
        case BoardMode::kCollectGems: return "zoo/writingbrush/digi_milk.png";
        case BoardMode::kMirrorBosses: return "zoo/writingbrush/band_bcl.png";
        case BoardMode::kBoss: return "zoo/writingbrush/digi_flash.png";
        case BoardMode::kRotating: return "zoo/writingbrush/digi_exit.png";
        case BoardMode::kVillain: return "zoo/writingbrush/band_manager.png";
        default: return "";
    }
}

// Divides as floats and cuts the fraction off: 1 of 3 gives 33, 3 of 4 gives 75. A goal below 1
// returns -1 before the division, so a goal that was not set yet never divides by zero.
int LayerPlayHud::goalPercent(int counter, int goal) {
    if (goal < 1) return -1;
    return static_cast<int>(static_cast<float>(counter) / static_cast<float>(goal) * 100.0f);
}

bool LayerPlayHud::init() {
    if (!Layer::init()) return false;
    // Must come before refreshCoinsLabel, which prints this static total; otherwise the label
    // would open with the coins of the previous level.
    coinsCount = 0;
    level_ = LevelDataStore::currentLevel();
    mode_ = LevelDataStore::mode;
    root_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    if (root_) addChild(root_);
    bindWidgets();
    showTargetPicture();
    refreshCoinsLabel();
    engine::NotificationCenter::instance().addObserver(this, notify::kUpdateLanguage, [this] { refreshTexts(); });
    // Needs the counters that bindWidgets created through addTicketCounters, with their visibility
    // already decided.
    layoutEventTicketCounters();
    refreshView();
    return true;
}

// The language observer captures this, so it has to be removed before the object is gone.
LayerPlayHud::~LayerPlayHud() { engine::NotificationCenter::instance().removeAllObservers(this); }

void LayerPlayHud::bindWidgets() {
    targetPanel_ = childByEntry(root_, kTargetPanelEntry);
    progressPanel_ = childByEntry(root_, kProgressPanelEntry);
    const float panelY = isTallScreen() ? kTallScreenPanelY : 0.0f;
    // The goal modes show their goal on the progress panel in place of the target counter;
    // the wallet and the level's coins on the target panel stay.
    if (targetPanel_) targetPanel_->setPositionY(panelY);
    if (engine::Node* targetNode = childByEntry(targetPanel_, kTargetNodeEntry))
        targetNode->setVisible(!isGoalMode(mode_));
    if (progressPanel_) {
        progressPanel_->setPositionY(panelY);
        progressPanel_->setVisible(isGoalMode(mode_));
    }
    goalBar_ = childByEntryAs<engine::LoadingBar>(progressPanel_, kGoalBarEntry);
    // Starts full because the first setTargetCount makes count and goal equal: with 20 of 20 it
    // asks for 100 percent and the bar does not move.
    if (goalBar_) goalBar_->setPercent(100);
    secondBar_ = childByEntry(progressPanel_, kSecondBarEntry);
    if (progressPanel_) goalLabel_ = engine::findChild<engine::Text>(progressPanel_, kGoalLabelName);
    boosterBar_ = childByEntry(root_, kBoosterBarEntry);
    cancel_ = childByEntryAs<engine::Widget>(root_, kCancelEntry);
    if (cancel_) {
        cancel_->setTag(kCancelTag);
        cancel_->setTouchEnabled(true);
        cancel_->addTouchEventListener([this](engine::Ref* s, engine::TouchEventType t) { onButtonTouch(s, t); });
    }
    // Has to follow the lookup of cancel_, since the label is searched for inside that button.
    refreshTexts();
    engine::Node* targetNode = childByEntry(targetPanel_, kTargetNodeEntry);
    targetIcon_ = childByEntry(targetNode, kTargetIconEntry);
    targetLabel_ = childByEntryAs<engine::Text>(targetNode, kTargetLabelEntry);
    engine::Node* coinsNode = childByEntry(targetPanel_, kCoinsNodeEntry);
    coinIcon_ = childByEntry(coinsNode, kCoinIconEntry);
    coinsLabel_ = childByEntryAs<engine::Text>(coinsNode, kCoinsLabelEntry);
    if (engine::Node* walletNode = childByEntry(targetPanel_, kWalletEntry)) wallet_ = addCounter<CoinCounter>(this, walletNode);
    if (engine::Node* barNode = childByEntry(root_, kScoreBarEntry)) scoreBar_ = addCounter<ScoreProgressBar>(this, barNode);
    for (size_t i = 0; i < boosters_.size(); ++i) {
        engine::Node* node = childByEntry(boosterBar_, kBoosterEntries[i]);
        // A missing button leaves its slot null and the others keep their own index, so
        // boosterButton(i) still means the same item.
        if (!node) continue;
        if ((boosters_[i] = BoosterButton::create())) boosters_[i]->attachToLayout(node, this, static_cast<GameItem>(kBoosterItems[i]));
    }
    addTicketCounters();
    if ((settings_ = childByEntryAs<engine::Widget>(root_, kSettingsEntry))) {
        settings_->setTag(kSettingsTag);
        settings_->setTouchEnabled(true);
        settings_->addTouchEventListener([this](engine::Ref* s, engine::TouchEventType t) { onButtonTouch(s, t); });
    }
}

// Makes a counter for each ticket feature, including those with a negative hudEntry, which have no
// place on the HUD. Such a counter is hidden and attached without a layout node, but it stays in
// the list, so ticketCounter still finds it while layoutEventTicketCounters passes over it.
void LayerPlayHud::addTicketCounters() {
    for (const FeatureDescriptor* feature : ticketFeatures()) {
        const FeatureDescriptor::Tickets& tickets = feature->tickets;
        NodeTicketCounter* counter =
            NodeTicketCounter::create(tickets.channel, tickets.hudPicture, tickets.remainingSeconds);
        if (!counter) continue;
        const bool shown = tickets.hudEntry >= 0;
        counter->setVisible(shown);
        counter->attachToLayout(shown ? childByEntry(root_, tickets.hudEntry) : nullptr, this);
        ticketCounters_.push_back(counter);
    }
}

NodeTicketCounter* LayerPlayHud::ticketCounter(int channel) const {
    for (NodeTicketCounter* counter : ticketCounters_)
        if (counter->channel() == channel) return counter;
    return nullptr;
}

// Puts the mode's picture on the target icon or, in the goal modes, on the picture node of the
// progress panel. A mode without a picture returns early and keeps what the layout shows.
void LayerPlayHud::showTargetPicture() {
    if (targetIcon_) targetIcon_->setVisible(true);
    bool onBar = false;
    const std::string picture = targetPicture(mode_, &onBar);
    if (picture.empty()) return;
    // The odd blocks of ten rescue pandas: the icon shows the rescued panda's head instead of
    // the gem, so the count never stands without a picture.
    const std::string shown = mode_ == BoardMode::kCollectGems && LevelDataStore::isOddTenLevelBlock()
                                  ? std::string(kRescuePicture)
                                  : picture;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(onBar ? secondBar_ : targetIcon_)) {
        // When the name is not accepted as a sprite frame, a temporary sprite is created from the
        // same path and only its frame is taken over.
        if (!sprite->setSpriteFrame(shown)) {
            if (engine::Sprite* loaded = engine::Sprite::create(shown))
                sprite->setSpriteFrame(loaded->getSpriteFrame());
        }
    }
}

void LayerPlayHud::refreshTexts() {
    if (auto* label = childByEntryAs<engine::Text>(cancel_, kCancelLabelEntry)) setLocalizedText(label, kCancelTextRow);
}

void LayerPlayHud::refreshCoinsLabel() {
    if (coinsLabel_) coinsLabel_->setString(FeatureStrings::formatThousands(coinsCount));
}

// The total stops at zero and the excess is dropped: with 5 shown, a delta of -8 gives 0, and a
// following +3 shows 3.
void LayerPlayHud::addShownCoins(int delta) {
    coinsCount = std::max(0, coinsCount + delta);
    refreshCoinsLabel();
}

// The goal only grows: setting 20 and then 10 leaves the goal at 20, so the bar goes to 50
// percent. The call with a delta of 0 redraws the labels and the bar, and also lifts a negative n
// to 0.
void LayerPlayHud::setTargetCount(int n) {
    targetCount_ = n;
    goal_ = std::max(goal_, n);
    addTargetCount(0);
}

// Changes the count without touching the goal. Both labels are written in every mode, as only one
// of their panels is in use for the target; the bar moves in the goal modes only.
void LayerPlayHud::addTargetCount(int delta) {
    targetCount_ = std::max(0, targetCount_ + delta);
    if (targetLabel_) targetLabel_->setString(std::to_string(targetCount_));
    if (goalLabel_) goalLabel_->setString(std::to_string(targetCount_));
    if (isGoalMode(mode_) && goalBar_) {
        const int percent = goalPercent(targetCount_, goal_);
        if (percent >= 0) goalBar_->runAction(engine::ProgressTo::create(kGoalBarSeconds, static_cast<float>(percent)));
    }
}

// The count is stored in every mode but written only in the walking-path mode. There it shares the
// label with addTargetCount, so the label shows whichever of the two was written last.
void LayerPlayHud::setPathCount(int n) {
    pathCount_ = n;
    if (mode_ == BoardMode::kWalkingPath && targetLabel_) targetLabel_->setString(std::to_string(n));
}

// In the goal modes the target node is hidden, so the picture on the progress panel is used
// instead. Without an icon a fixed point of the HUD is returned, so a caller always gets a usable
// position.
engine::Vec2 LayerPlayHud::targetIconWorldPosition() const {
    if (isGoalMode(mode_) && secondBar_) return secondBar_->convertToWorldSpaceAR({0, 0});
    if (!targetIcon_) return convertToWorldSpace({620.0f, 1180.0f});
    return targetIcon_->convertToWorldSpaceAR({0, 0});
}

engine::Vec2 LayerPlayHud::coinIconWorldPosition() const {
    if (!coinIcon_) return convertToWorldSpace({80.0f, 1200.0f});
    return coinIcon_->convertToWorldSpaceAR({0, 0});
}

// Forces the unarmed look without asking LayerBoosterBall. A later refreshView decides again from
// the real state.
void LayerPlayHud::showBoosterBar() {
    if (boosterBar_) boosterBar_->setVisible(true);
    if (cancel_) cancel_->setVisible(false);
}

// Gives three states: nothing armed shows the bar, an armed ball shows the cancel button, and an
// armed ball that is already spent shows neither.
void LayerPlayHud::refreshView() {
    const bool armed = LayerBoosterBall::isAnyBoosterArmed();
    if (boosterBar_) boosterBar_->setVisible(!armed);
    // A ball already shot is on its way and paid for: there is nothing left to cancel.
    if (cancel_) cancel_->setVisible(armed && !LayerBoosterBall::armedIsSpent);
}

void LayerPlayHud::layoutEventTicketCounters() {
    const auto& fills = LevelDataStore::boosterFills;
    // A positive second fill reserves the two lowest slots. The first counter then sits at 120 +
    // 80 * 2 = 280 and the next at 360; without it they sit at 120 and 200. The size is checked
    // first because the list may be shorter.
    int slot = fills.size() > 1 && fills[1] > 0 ? 2 : 0;
    for (const FeatureDescriptor* feature : ticketFeatures(&FeatureDescriptor::Tickets::hudSlot)) {
        NodeTicketCounter* counter = ticketCounter(feature->tickets.channel);
        // A hidden counter takes no slot, so the visible ones stack without gaps.
        if (!counter || !counter->isVisible()) continue;
        counter->setPosition(kTicketX, kTicketBaseY + kTicketStepY * static_cast<float>(slot));
        ++slot;
    }
}

void LayerPlayHud::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Runs for every phase of the touch, so it stays above the test that lets only a release act.
    showButtonFeedback(button, type);
    if (type != engine::TouchEventType::Ended || !button) return;
    playSoundEffect(kButtonSound);
    if (button->getTag() == kSettingsTag) {
        engine::Node* parent = getParent();
        // The node name serves as the guard against a second settings panel while one is open
        // under the same parent.
        if (!parent || parent->getChildByName(LayerSettings::kNodeName)) return;
        LayerSettings::type = 1;
        if (LayerSettings* settings = LayerSettings::create()) parent->addChild(settings, 0, LayerSettings::kNodeName);
    } else if (button->getTag() == kCancelTag) {
        if (LayerBoardPlay::instance) LayerBoardPlay::instance->cancelBooster();
    }
}

// Does nothing unless a guide exists. A booster that is missing from the layout or is not free is
// skipped, and the rest still get their hint.
void LayerPlayHud::showFreeBoosterGuides() {
    LayerTutorialGuide* guide = LayerTutorialGuide::instance;
    if (!guide) return;
    // Buttons 1, 0, 2, 3 hold the rainbow, magic, blue and bird balls.
    for (int i : {1, 0, 2, 3}) {
        BoosterButton* button = boosterButton(i);
        if (button && button->button() && ItemInventory::isUnlimited(button->item())) guide->showBoosterBarHint(button->button());
    }
}

}  // namespace game
