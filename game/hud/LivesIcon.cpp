/*
 * Redraws a lives count and a clock every second, from the unlimited window while one runs and
 * from the regenerating lives otherwise. A refresh is more than drawing: it calls
 * LayerLives::refreshLives and may store a new timer start, so calling it has effects beyond the
 * labels. Touches do not change lives here; they add a panel or popup to the parent node.
 */
#include "game/hud/LivesIcon.h"
#include "game/ui/NodeHelpers.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kButtonEntry = 298;
constexpr int kTimeEntry = 305;
constexpr int kCountEntry = 43;
constexpr int kBadgeBoxEntry = 303;
constexpr int kBadgeEntry = 304;

}  // namespace

void LivesIcon::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kTimelineEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(layoutNode, kButtonEntry));
    if (button_) button_->setTouchEnabled(true);
    bonusBadge_ = childByEntries(button_.get(), {kBadgeBoxEntry, kBadgeEntry});
    timeLabel_ = childByEntryAs<engine::Text>(button_.get(), kTimeEntry);
    countLabel_ = childByEntryAs<engine::Text>(button_.get(), kCountEntry);
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
}

void LivesIcon::refreshView() {
    // During an unlimited window the regeneration timer is neither refreshed nor restarted from
    // here.
    if (LayerLives::hasUnlimitedLives()) {
        if (timeLabel_) timeLabel_->setString(formatClock(LayerLives::unlimitedLivesSecondsLeft()));
        if (countLabel_) {
            countLabel_->setString("8");  // lying: the infinity sign
            countLabel_->setRotation(90);
        }
    } else {
        // Runs before lives() is read, so that the count and the countdown drawn below both date
        // from after the refresh.
        int next = LayerLives::refreshLives();
        const int lives = LayerLives::lives();
        if (countLabel_) {
            countLabel_->setString(std::to_string(lives));
            // Undoes the quarter turn of the infinity sign; without it the digits would stay on
            // their side after an unlimited window ends.
            countLabel_->setRotation(0);
        }
        if (lives == LayerLives::kMaxLives) {
            if (timeLabel_) setLocalizedText(timeLabel_.get(), kFullLivesRow);
        } else {
            // Lives are missing but no countdown runs (it stops after giving back lives):
            // the next interval starts now.
            if (next < 0) {
                // The start is stored and `next` replaced together: the label shows a full
                // interval at once, not a negative time, and later refreshes have a start to count
                // from.
                setStoredInt(LayerLives::kTimerStartKey, localClockSeconds());
                next = LayerLives::lifeIntervalSeconds();
            }
            if (timeLabel_) timeLabel_->setString(formatClock(next));
        }
    }
    // Outside both branches, so the badge follows the bonus item's count during an unlimited
    // window too.
    if (bonusBadge_) bonusBadge_->setVisible(ItemInventory::itemCount(GameItem::lifeIntervalBonus) > 0);
}

void LivesIcon::onSecondTick(float) { refreshView(); }

void LivesIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    // The host is the parent this controller was added to.
    engine::Node* host = getParent();
    if (type != engine::TouchEventType::Ended || !host) return;
    if (LayerLives::hasUnlimitedLives() || LayerLives::lives() >= 1) {
        if (LayerLives* panel = LayerLives::create()) host->addChild(panel, 0, "LayerLives");
    } else if (LayerLivesRefill* popup = LayerLivesRefill::create()) {
        host->addChild(popup, 0, "LayerLivesRefill");
    }
}

}  // namespace game
