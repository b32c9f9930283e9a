/*
 * Shows the state of the free video views on a lobby icon and opens the panel on a tap. Binding
 * finds the nodes, applies the locked or open look and starts a one-second tick; each tick goes
 * through refreshView(), which brings the stored views up to date before showing them. The icon
 * keeps no count of its own.
 */
#include "game/rewards/FreeCoinsIcon.h"

#include <string>

#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/level/LevelDataStore.h"
#include "game/rewards/FreeCoinsViews.h"
#include "game/rewards/LayerFreeCoins.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Half the light: a locked icon has to read as out of reach next to the bright open icons
// around it, which a slight tint does not.
const engine::Color3B kLockedTint{128, 128, 128};

bool isOpen() { return LevelDataStore::currentLevel() >= FreeCoinsIcon::kMinLevel; }

}  // namespace

void FreeCoinsIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void FreeCoinsIcon::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kTimelineEntry, kLoopLastFrame, true);
    button_ = bindButton(childByEntryAs<engine::Widget>(layoutNode, kButtonEntry));
    engine::Node* statusBox = childByEntry(button_.get(), kStatusEntry);
    status_ = textChild(statusBox);
    badge_ = childByEntry(button_.get(), kBadgeEntry);
    count_ = textChild(badge_.get());
    if (isOpen()) {
        layoutNode->setVisible(true);
        layoutNode->setColor(engine::Color3B::white());
        if (button_) button_->setEnabled(true);
    } else {
        // The status box is hidden here once and refreshView() never shows it again, so the text
        // it goes on writing stays unseen while the icon is locked.
        layoutNode->setColor(kLockedTint);
        if (badge_) badge_->setVisible(false);
        if (statusBox) statusBox->setVisible(false);
        if (button_) button_->setEnabled(false);
    }
    // Fills the texts at once; the first tick comes a second later.
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
}

void FreeCoinsIcon::refreshView() {
    if (!layoutNode_) return;
    // More than a read: views earned since the last call are added and stored here, so the tick
    // also drives the refill.
    const FreeCoinsViews::State state = FreeCoinsViews::regenerate();
    if (count_) count_->setString(std::to_string(state.views));
    // With no view left the status text becomes a countdown and the badge goes. The localized text
    // is set again below once a view is back, since the countdown has overwritten it.
    if (state.views == 0) {
        const int64_t left = FreeCoinsViews::secondsToNextView(state, localClockSeconds());
        if (status_) status_->setString(formatClock(static_cast<int>(left)));
        if (badge_) badge_->setVisible(false);
        return;
    }
    if (status_) setLocalizedText(status_.get(), kStatusRow);
    const bool ready = VideoRewardWatcher::isReady();
    // Below the opening level the badge stays hidden: a grey icon promises nothing.
    if (badge_) badge_->setVisible(ready && isOpen());
}

void FreeCoinsIcon::onSecondTick(float) { refreshView(); }

void FreeCoinsIcon::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    // Feedback above runs for every touch phase, but only a finished tap on an open icon goes on.
    if (type != engine::TouchEventType::Ended || !isOpen()) return;
    playSoundEffect(kClickSound);
    engine::Node* host = getParent();
    const std::string name = layoutName(kPanelEntry);
    // The panel is added under this name, so finding it on the parent means one is open already
    // and a second tap adds none.
    if (!host || host->getChildByName(name)) return;
    if (LayerFreeCoins* panel = LayerFreeCoins::create()) host->addChild(panel, 0, name);
}

}  // namespace game
