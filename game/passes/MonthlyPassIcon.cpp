/*
 * Finds the icon's nodes in the lobby layout once, then redraws them from MonthlyPassRules at each
 * refresh. bindLayout settles the month, looks the nodes up, subscribes to the icon notice and
 * ends in refreshView, which reads the stored counts anew; the only state kept between refreshes
 * is whether the attention loop runs. A touch changes nothing here and only requests the panel.
 */
#include "game/passes/MonthlyPassIcon.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/MonthlyPassRules.h"
#include "game/passes/MonthlyPassTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kButtonEntry = 20;
constexpr int kRedDotEntry = 103;
constexpr int kProgressEntry = 351;
constexpr int kBarEntry = 129;
constexpr int kBadgeHolderEntry = 177;
constexpr int kVipBadgeEntry = 1088;
constexpr float kLockedButtonY = -10.0f;
const engine::Color3B kLockedTint{200, 200, 200};

}  // namespace

// The observer added in bindLayout captures this, so it has to go before the object does.
MonthlyPassIcon::~MonthlyPassIcon() { engine::NotificationCenter::instance().removeAllObservers(this); }

// The common binding, not the least form's: the icon is always shown.
void MonthlyPassIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void MonthlyPassIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    layoutNode->setVisible(true);
    const int level = LevelDataStore::currentLevel();
    // Comes before any count is read, or the icon would first draw the levels and marks of the
    // month that has ended.
    MonthlyPassRules::renewMonth(level);
    playLayoutTimeline(kTimelineEntry, 0);
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPause(0);
    // The timeline was just parked on frame 0; a flag left true by an earlier binding would keep
    // refreshView from starting the loop again.
    attention_ = false;
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    redDot_ = childByEntry(button_, kRedDotEntry);
    redDotText_ = textChild(redDot_);
    engine::Node* progress = childByEntry(layoutNode, kProgressEntry);
    bar_ = dynamic_cast<engine::LoadingBar*>(childByEntry(progress, kBarEntry));
    progressText_ = textChild(progress);
    vipBadge_ = childByEntry(childByEntry(layoutNode, kBadgeHolderEntry), kVipBadgeEntry);
    engine::NotificationCenter::instance().addObserver(this, MonthlyPassRules::kIconNotice, [this] { refreshView(); });
    if (!MonthlyPassRules::shouldShow(level)) {
        if (button_) {
            button_->setEnabled(false);
            button_->setPositionY(kLockedButtonY);
        }
        layoutNode->setColor(kLockedTint);
        if (progress) progress->setVisible(false);
    }
    // Runs for a locked icon too; it never sets the visibility of the progress node, so that stays
    // hidden.
    refreshView();
}

void MonthlyPassIcon::refreshView() {
    // With 37 levels won this is 7: the bar stands at 70 percent and the text reads "7/10".
    const int inStep = MonthlyPassRules::finishedLevels() % MonthlyPassRules::kLevelsPerSlot;
    const int claimable = MonthlyPassRules::claimableCount();
    if (bar_) bar_->setPercent(static_cast<float>(inStep * 10));
    if (progressText_) {
        if (MonthlyPassRules::isComplete())
            setLocalizedText(progressText_, monthlytext::kDone);
        else
            progressText_->setString(std::to_string(inStep) + "/10");
    }
    if (redDotText_) redDotText_->setString(std::to_string(claimable));
    if (vipBadge_ && !MonthlyPassRules::isVip()) vipBadge_->setVisible(false);
    if (redDot_) redDot_->setVisible(claimable > 0);
    engine::Timeline* t = timeline();
    if (!t) return;
    // A refresh while the loop runs (a claim, a language change) leaves it running.
    if (claimable > 0 && !attention_) {
        t->gotoFrameAndPlay(kAttentionFirstFrame, kAttentionLastFrame, 0, true);
        attention_ = true;
    } else if (claimable <= 0) {
        // Clearing the flag along with parking the timeline lets the next claimable reward start
        // the loop again.
        t->gotoFrameAndPause(0);
        attention_ = false;
    }
}

void MonthlyPassIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    // Other phases of the touch are ignored, so one tap sounds and asks once.
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    requestLobbyPanel(ELayers::monthlyPass);
}

}  // namespace game
