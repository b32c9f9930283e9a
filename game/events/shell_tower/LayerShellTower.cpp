/*
 * Shows the tower as ShellTowerRules has it stored and turns touches into calls to those rules.
 * refreshView chooses between the start, climb, caught and top views, and is run again after a
 * start, a revive or a dialog's answer instead of patching the screen. A pick takes longer: the
 * rules decide it at the tap, the shells then show the result while picking_ holds back touches,
 * and a scheduled call refreshes the view. bindNodes has to run before the first refresh, since
 * the views work on the nodes it finds.
 */
#include "game/events/shell_tower/LayerShellTower.h"

#include <algorithm>
#include <string>

#include "engine/core/Sprite.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/events/shell_tower/LayerShellTowerDialog.h"
#include "game/events/shell_tower/ShellTowerMotion.h"
#include "game/events/shell_tower/ShellTowerRewardList.h"

namespace game {

namespace {

using Rules = ShellTowerRules;
using Table = ShellTowerTable;

// These entries are looked up under a given parent, so a number may serve twice: 20 is both the
// main button and the button inside a shell, and 1718 is both a start line and the ghost's text.
// Searching from a different parent could find the wrong node.
constexpr int kStartPanelEntry = 1716;
constexpr int kStartLineEntries[3] = {1717, 1718, 993};
constexpr int kPlayGroupEntry = 1720;
constexpr int kShellRowEntry = 1721;
constexpr int kShellEntry = 1722;
constexpr int kShellButtonEntry = 20;
constexpr int kShellHolderEntry = 1725;
constexpr int kGlowEntry = 243;
constexpr int kContentBoxEntry = 1728;
constexpr int kShellContentEntry = 1729;
constexpr int kGhostPanelEntry = 1733;
constexpr int kGhostTextEntry = 1718;
constexpr int kReviveButtonEntry = 1735;
constexpr int kReviveLabelEntry = 1736;
constexpr int kReviveCoinEntry = 1782;
constexpr int kRevivePriceEntry = 1783;
constexpr int kGiveUpButtonEntry = 954;
constexpr int kGiveUpLabelEntry = 958;
constexpr int kTopPanelEntry = 1739;
constexpr int kRewardBarEntry = 1742;
constexpr int kMainButtonEntry = 20;
constexpr int kStartLabelEntry = 152;
constexpr int kCollectLabelEntry = 1453;
constexpr int kWaitLabelEntry = 1747;
constexpr int kPriceGroupEntry = 1556;
constexpr int kTicketGroupEntry = 1749;
constexpr int kTowerEntry = 1750;
constexpr int kMarkerEntry = 1751;
constexpr int kHighlightEntry = 1752;
constexpr const char* kTitleLabel = "title_label";
constexpr const char* kFloorItem = "Item";
constexpr const char* kFloorLabel = "floor_label";
constexpr const char* kShellCover = "shell";
constexpr const char* kTopRays = "rays";
constexpr const char* kTopCrown = "crown";
constexpr const char* kFloatingGhost = "ghost";
constexpr const char* kTowerOpenSound = "kvx_par_scissors";
constexpr const char* kPickSound = "kvx_dra_minimum";
constexpr const char* kCaughtSound = "kvx_che_independent";
constexpr const char* kTopSound = "kvx_cev_boolean";

// The ticket group sits in the middle of the main button without a price, left of it with one.
constexpr float kTicketsAloneX = 150.0f;
constexpr float kTicketsWithPriceX = 95.0f;
// The revive price beside its coin.
constexpr float kPricedX = 130.0f;
// Lines of the texts that wrap.
constexpr int kStartLines[3] = {2, 3, 2};
constexpr int kCaughtLines = 3;
// Handed to both the opening and the ghost's shake, so the two motions work from the same icon
// size.
constexpr float kContentScale = 0.7f;

// Node pointers stay null when the layout lacks the part, so the views go through these helpers
// instead of testing each pointer themselves.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setRowText(engine::Text* label, int row) {
    if (label) setLocalizedText(label, row);
}

void setPlainText(engine::Text* label, const std::string& value) {
    if (label) label->setString(value);
}

}  // namespace

bool LayerShellTower::init() {
    if (!Layer::init()) return false;
    // A failed load leaves before anything is bound or any view is drawn.
    if (!openLayout(kLayoutEntry, kOpenLastFrame, kMainPanelEntry)) return showsLoadFailure();
    bindNodes();
    playSoundEffect(kTowerOpenSound);
    refreshView();
    return true;
}

// Runs from parent to child: the main button before its labels, the play group before the shell
// row and the panels, because each lookup starts from a pointer set just above it.
void LayerShellTower::bindNodes() {
    closeButton_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    mainButton_ = bindButton(childByEntry(content_, kMainButtonEntry), kMainTag);
    startLabel_ = childByEntry(mainButton_, kStartLabelEntry);
    collectLabel_ = childByEntry(mainButton_, kCollectLabelEntry);
    waitLabel_ = childByEntry(mainButton_, kWaitLabelEntry);
    priceGroup_ = childByEntry(mainButton_, kPriceGroupEntry);
    ticketGroup_ = childByEntry(mainButton_, kTicketGroupEntry);
    price_ = textChild(priceGroup_);
    tickets_ = textChild(ticketGroup_);
    startPanel_ = childByEntry(content_, kStartPanelEntry);
    playGroup_ = childByEntry(content_, kPlayGroupEntry);
    shellRow_ = childByEntry(playGroup_, kShellRowEntry);
    for (int i = 0; i < Rules::kShells; ++i) {
        // Layout names count shells from 1, while the array and the tags count from 0: shell 0 has
        // the suffix 1 and the tag kFirstShellTag.
        engine::Node* shell =
            shellRow_ ? shellRow_->getChildByName(layoutName(kShellEntry) + std::to_string(i + 1)) : nullptr;
        Shell& s = shells_[static_cast<size_t>(i)];
        s.button = bindButton(childByEntry(shell, kShellButtonEntry), kFirstShellTag + i);
        engine::Node* holder = childByEntry(shell, kShellHolderEntry);
        s.glow = childByEntry(holder, kGlowEntry);
        s.cover = holder ? holder->getChildByName(kShellCover) : nullptr;
        s.content = childByEntries(holder, {kContentBoxEntry, kShellContentEntry});
    }
    ghostPanel_ = childByEntry(playGroup_, kGhostPanelEntry);
    reviveButton_ = bindButton(childByEntry(ghostPanel_, kReviveButtonEntry), kReviveTag);
    revivePrice_ = childByEntryAs<engine::Text>(reviveButton_, kRevivePriceEntry);
    giveUpButton_ = bindButton(childByEntry(ghostPanel_, kGiveUpButtonEntry), kGiveUpTag);
    topPanel_ = childByEntry(playGroup_, kTopPanelEntry);
    rays_ = topPanel_ ? topPanel_->getChildByName(kTopRays) : nullptr;
    crown_ = topPanel_ ? topPanel_->getChildByName(kTopCrown) : nullptr;
    ghost_ = ghostPanel_ ? ghostPanel_->getChildByName(kFloatingGhost) : nullptr;
    // Remembered before any floating starts, so moveThePanels can put the ghost back at its layout
    // position.
    if (ghost_) ghostHome_ = ghost_->getPosition();
    rewardBar_ = childByEntry(playGroup_, kRewardBarEntry);
    tower_ = childByEntryAs<engine::ScrollView>(content_, kTowerEntry);
    // The marker and the floors share this container, which lets a floor's y be used directly as
    // the marker's y.
    engine::Node* inner = tower_ ? tower_->getInnerContainer() : nullptr;
    marker_ = childByEntry(inner, kMarkerEntry);
    // The bound is inclusive because floor 0 is a place of its own: it is the first item and is
    // labelled 1, so the top floor is labelled kTopFloor + 1.
    for (int f = 0; f <= Rules::kTopFloor; ++f) {
        engine::Node* item = inner ? inner->getChildByName(kFloorItem + std::to_string(f + 1)) : nullptr;
        floors_[static_cast<size_t>(f)] = item;
        if (item) setPlainText(dynamic_cast<engine::Text*>(item->getChildByName(kFloorLabel)), std::to_string(f + 1));
    }
    applyTexts();
}

// Sets the texts that stay the same for the layer's life. Prices, the ticket count and the free
// revive's word depend on the rules and are written by the views.
void LayerShellTower::applyTexts() {
    setRowText(dynamic_cast<engine::Text*>(content_ ? content_->getChildByName(kTitleLabel) : nullptr), kTitleRow);
    for (size_t i = 0; i < 3; ++i)
        if (auto* line = childByEntryAs<engine::Text>(startPanel_, kStartLineEntries[i]))
            setLocalizedText(line, kStartLineRows[i], kStartLines[i]);
    if (auto* caught = childByEntryAs<engine::Text>(ghostPanel_, kGhostTextEntry))
        setLocalizedText(caught, kCaughtRow, kCaughtLines);
    setRowText(childByEntryAs<engine::Text>(reviveButton_, kReviveLabelEntry), kReviveRow);
    setRowText(childByEntryAs<engine::Text>(giveUpButton_, kGiveUpLabelEntry), kGiveUpRow);
    setRowText(dynamic_cast<engine::Text*>(startLabel_), kStartRow);
    setRowText(dynamic_cast<engine::Text*>(collectLabel_), kCollectRow);
    // The wait label carries the same words as the collect label; it takes that label's place on
    // floor 0, where the button is disabled.
    setRowText(dynamic_cast<engine::Text*>(waitLabel_), kCollectRow);
}

void LayerShellTower::refreshView() {
    // A stored floor above the top is drawn as the top. A negative one passes through the minimum
    // unchanged and means that no climb is running.
    const int floor = std::min(Rules::currentFloor(), Rules::kTopFloor);
    if (floor < 0) {
        showStart();
        return;
    }
    showFloor(floor);
}

// Sets each part of the main button explicitly, as showFloor changes the same nodes and either
// view can follow the other.
void LayerShellTower::showStart() {
    view_ = View::start;
    setShown(startPanel_, true);
    setShown(playGroup_, false);
    setShown(mainButton_, true);
    if (mainButton_) mainButton_->setEnabled(true);
    setShown(startLabel_, true);
    setShown(collectLabel_, false);
    setShown(waitLabel_, false);
    setShown(ticketGroup_, true);
    // The goal is shown at the top.
    markFloor(Rules::kTopFloor);
    const int tickets = Rules::ticketCount();
    // With full tickets there is nothing to refill, so the price disappears and the ticket group
    // takes the middle of the button.
    const bool full = tickets >= Rules::kFullTickets;
    setShown(priceGroup_, !full);
    if (ticketGroup_) ticketGroup_->setPositionX(full ? kTicketsAloneX : kTicketsWithPriceX);
    setPlainText(tickets_, std::to_string(tickets));
    setPlainText(price_, FeatureStrings::formatThousands(Rules::refillPrice()));
}

void LayerShellTower::showFloor(int floor) {
    const bool top = floor >= Rules::kTopFloor;
    // The top wins over the caught state, so a finished tower never shows the ghost panel.
    const bool caught = !top && Rules::isCaught();
    view_ = top ? View::top : caught ? View::caught : View::climb;
    setShown(startPanel_, false);
    setShown(playGroup_, true);
    setShown(shellRow_, view_ == View::climb);
    setShown(ghostPanel_, caught);
    setShown(topPanel_, top);
    // Collecting needs a floor climbed; caught, the ghost panel's buttons decide.
    setShown(mainButton_, !caught);
    // On floor 0 the button stays visible but disabled, with the wait label instead of the collect
    // label.
    if (mainButton_) mainButton_->setEnabled(floor > 0);
    setShown(startLabel_, false);
    setShown(collectLabel_, floor > 0);
    setShown(waitLabel_, floor == 0);
    setShown(priceGroup_, false);
    setShown(ticketGroup_, false);
    markFloor(floor);
    if (caught) {
        // A cost of 0 means a free revive: the coin is hidden, the price text is emptied and then
        // the localized word is written. That word must come last or the empty string would erase
        // it.
        const int cost = Rules::revivePrice();
        setShown(childByEntry(reviveButton_, kReviveCoinEntry), cost > 0);
        // A free revive's word stands alone in the middle of the button.
        if (revivePrice_ && reviveButton_)
            revivePrice_->setPositionX(cost > 0 ? kPricedX : reviveButton_->getContentSize().width / 2.0f);
        setPlainText(revivePrice_, cost > 0 ? FeatureStrings::formatThousands(cost) : "");
        if (cost < 1 && revivePrice_) setLocalizedText(revivePrice_, kFreeRow);
    }
    if (top) playSoundEffect(kTopSound);
    // Has to follow the assignment of view_, which decides which of the motions start.
    moveThePanels();
    showShells(true);
    layoutRewardBar();
}

// Opens all the shells, the picked one at once and the others after a delay, so the player also
// sees what was missed. It expects showShells(false) to have emptied the content nodes first;
// otherwise new icons would be added over old ones.
void LayerShellTower::showPick(const Rules::Pick& pick) {
    const bool caught = pick.outcome == Rules::PickOutcome::caught;
    for (int i = 0; i < Rules::kShells; ++i) {
        Shell& s = shells_[static_cast<size_t>(i)];
        if (!s.content) continue;
        const bool picked = i == pick.picked;
        if (engine::Node* icon = ShellTowerRewardList::contentIcon(pick.contents[static_cast<size_t>(i)], 1)) {
            if (engine::Node* label = icon->getChildByName("Text")) label->setVisible(false);
            s.content->addChild(icon);
            ShellTowerMotion::openShell(icon, s.cover, kContentScale,
                                        picked ? 0.0f : ShellTowerMotion::kOthersDelaySeconds, picked);
            if (picked && caught) ShellTowerMotion::shakeGhost(icon, kContentScale);
        }
        // The glow marks a good pick; a caught pick shakes the ghost icon instead.
        setShown(s.glow, picked && !caught);
    }
    // The marker climbs once the shell has opened; the floor itself was stored at the tap.
    engine::Node* next = floors_[static_cast<size_t>(std::clamp(pick.floorAfter, 0, Rules::kTopFloor))];
    // When caught, the marker stays where it is. The floor is clamped before it indexes the array.
    if (!caught && marker_ && next) {
        const int floor = std::clamp(pick.floorAfter, 0, Rules::kTopFloor);
        // The target y drops its fraction just as showFloorMark does, so the marker does not jump
        // when the climb ends and the mark is set.
        ShellTowerMotion::climb(marker_, static_cast<float>(static_cast<int>(next->getPositionY())),
                                [this, floor] { showFloorMark(floor); });
    }
}

// Stops a climb still under way, so its later steps cannot move the marker away from the floor set
// here.
void LayerShellTower::markFloor(int floor) {
    if (marker_) marker_->stopAllActions();
    showFloorMark(floor);
}

// Also called at the end of the marker's own climb, which is why stopping the marker's actions is
// left to markFloor.
void LayerShellTower::showFloorMark(int floor) {
    markedFloor_ = std::clamp(floor, 0, Rules::kTopFloor);
    for (int f = 0; f <= Rules::kTopFloor; ++f) {
        engine::Node* item = floors_[static_cast<size_t>(f)];
        setShown(childByEntry(item, kHighlightEntry), f == markedFloor_);
    }
    engine::Node* item = floors_[static_cast<size_t>(markedFloor_)];
    // Without a node for this floor the marker and the window stay where they were.
    if (!item) return;
    if (marker_) marker_->setPositionY(static_cast<float>(static_cast<int>(item->getPositionY())));
    // The window follows the marker, the floor in its middle where the tower's ends allow.
    if (!tower_) return;
    // The container's y runs from this negative value, showing the top, to 0, showing the bottom.
    // With a window of 600 and a container of 2000 it is -1400; a floor at y 1000 centres at -700,
    // one at 1900 would need -1600 and stops at -1400.
    const float lowest = tower_->getContentSize().height - tower_->getInnerContainerSize().height;
    const float centred = tower_->getContentSize().height / 2.0f - item->getPositionY();
    // Taking the smaller of lowest and 0 keeps the clamp's bounds in order when the container is
    // shorter than the window, as std::clamp requires.
    tower_->setInnerContainerPosition({0.0f, std::clamp(centred, std::min(lowest, 0.0f), 0.0f)});
}

// Runs at every showFloor, so endless motions are stopped and reset before they may start again.
// Without that, repeated refreshes would stack them and the ghost would drift from its home.
void LayerShellTower::moveThePanels() {
    if (ghost_) {
        ghost_->stopAllActions();
        ghost_->setPosition(ghostHome_);
        if (view_ == View::caught) ShellTowerMotion::floatForever(ghost_);
    }
    if (rays_) {
        rays_->stopAllActions();
        rays_->setRotation(0.0f);
        if (view_ == View::top) ShellTowerMotion::turnForever(rays_);
    }
    if (crown_ && view_ == View::top) ShellTowerMotion::popIn(crown_, 1.0f);
}

// Covers the shells again for either a new pick or a reveal; the argument decides just whether
// they can be tapped.
void LayerShellTower::showShells(bool enabled) {
    for (Shell& s : shells_) {
        if (s.button) s.button->setEnabled(enabled);
        setShown(s.glow, false);
        if (s.content) s.content->removeAllChildren();
        if (s.cover) {
            // Stopped first, so that an opening motion still running cannot change the opacity
            // after it is restored.
            s.cover->stopAllActions();
            s.cover->setOpacity(255);
        }
    }
}

void LayerShellTower::layoutRewardBar() { ShellTowerRewardList{}.fill(rewardBar_); }

void LayerShellTower::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // Under a dialog, and while the shells show what they held, the tower waits.
    if (picking_ || dialogShown()) return;
    const int tag = tagOf(sender);
    // From the top view this leads through the quit dialog: its answer reaches onQuitLeft, which
    // goes on to the collect dialog because the floor is above 0.
    if (tag == kCloseTag) {
        playSoundEffect(kClickSound);
        // A climb is only left through its dialogs; the ghost offers only the give-up.
        if (view_ == View::start)
            closeTower();
        else
            openDialog(view_ == View::caught ? Dialog::Kind::giveUp : Dialog::Kind::quit);
        return;
    }
    playSoundEffect(kClickSound);
    switch (tag) {
        case kMainTag: mainAction(); return;
        case kReviveTag:
            // Any other outcome leaves the caught view standing, so the player can try again or
            // give up.
            if (Rules::revive() == Rules::ReviveOutcome::revived) refreshView();
            return;
        case kGiveUpTag:
            if (view_ == View::caught) openDialog(Dialog::Kind::giveUp);
            return;
        default:
            // Turns the tag back into the index used by shells_ and the rules: kFirstShellTag + 2
            // picks shell 2.
            if (tag >= kFirstShellTag && tag < kFirstShellTag + Rules::kShells) pickShell(tag - kFirstShellTag);
            return;
    }
}

// One button serves several views, so view_ and not the tag decides what a tap means.
void LayerShellTower::mainAction() {
    switch (view_) {
        case View::start:
            // Short of coins the rules open the coin store; the view stays.
            if (Rules::startClimb() == Rules::StartOutcome::started) refreshView();
            return;
        case View::top: openDialog(Dialog::Kind::collect); return;
        case View::climb:
            // Nothing found yet on floor 0: the button waits for the first pick.
            if (Rules::currentFloor() > 0) openDialog(Dialog::Kind::quit);
            return;
        case View::caught: return;
    }
}

// Finds dialogs by node name among the tower's own children. Dialog::nodeName must therefore yield
// one of these two names for a dialog to hold back the tower's touches.
bool LayerShellTower::dialogShown() const {
    return getChildByName(Dialog::kQuitNodeName) || getChildByName(Dialog::kRewardNodeName);
}

void LayerShellTower::openDialog(Dialog::Kind kind) {
    // The dialog is the tower's child, so it never outlives the tower it answers.
    std::function<void()> answered = [this] { refreshView(); };
    // Quitting needs a further step, collecting or closing, while the other kinds just redraw from
    // whatever the rules hold after the answer.
    if (kind == Dialog::Kind::quit) answered = [this] { onQuitLeft(); };
    // If no dialog is created, nothing is added and the tower keeps taking touches.
    if (auto* dialog = Dialog::create(kind, std::move(answered))) addChild(dialog, kDialogZ, Dialog::nodeName(kind));
}

// Leaving with floors climbed passes through the collect dialog, whose answer then refreshes the
// view.
void LayerShellTower::onQuitLeft() {
    if (Rules::currentFloor() > 0) {
        openDialog(Dialog::Kind::collect);
        return;
    }
    // Floor 0 keeps its climb stored for the next opening.
    closeTower();
}

// The callback captures nothing from the layer, so it does not depend on the tower still existing
// when it runs.
void LayerShellTower::closeTower() {
    // The lobby moves on to its next arrival once the tower is gone, whichever way it closed.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
}

void LayerShellTower::pickShell(int shell) {
    if (view_ != View::climb) return;
    // The rules are asked before anything on screen changes, so a pick that is not ready leaves
    // the shells tappable and the view untouched.
    const Rules::Pick pick = Rules::pick(shell, &RandomPool::next, localClockSeconds());
    if (pick.outcome == Rules::PickOutcome::notReady) return;
    // Set before the reveal and cleared by the scheduled call. Until then view_ still says climb
    // even if the pick was caught, so this flag is what keeps further taps out.
    picking_ = true;
    playSoundEffect(pick.outcome == Rules::PickOutcome::caught ? kCaughtSound : kPickSound);
    // Must come before showPick, since it removes the children of the content nodes that showPick
    // fills.
    showShells(false);
    if (mainButton_) mainButton_->setEnabled(false);
    showPick(pick);
    layoutRewardBar();
    // Holds the result on screen for kRevealSeconds. The refresh then covers and enables the
    // shells again, sets the main button for the new floor and ends a climb that is still running,
    // or moves on to the caught or top view.
    scheduleOnce(
        [this](float) {
            picking_ = false;
            refreshView();
        },
        kRevealSeconds, "shell_tower_reveal");
}

}  // namespace game
