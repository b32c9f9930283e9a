/*
 * Keeps the life count, the start of the regeneration timer and the end of unlimited lives in
 * stored values, and shows them in a panel. Lives do not grow by themselves: refreshLives works
 * out from the clock how many intervals have passed and credits them when called. The panel calls
 * it through refreshView, on opening and then every second, unless unlimited lives are running.
 * Changes made elsewhere through setLives or addUnlimitedLivesSeconds reach an open panel on its
 * next tick.
 */
#include "game/economy/LayerLives.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

int64_t now() { return localClockSeconds(); }

// Localised rows of the panel.
constexpr int kTitleRow = 0;
constexpr int kNextLifeRow = 1;
constexpr int kRegularStatusRow = 2;
constexpr int kSecondButtonRow = 3;
constexpr int kUnlimitedStatusRow = 4;

constexpr int kOpenLastFrame = 20;

// Entries of the panel's layout.
constexpr int kSecondButtonEntry = 77;
constexpr int kBoxEntry = 2866;
constexpr int kTimeEntry = 305;
constexpr int kNextLifeEntry = 2109;
constexpr int kStatusEntry = 2870;
constexpr int kCountEntry = 43;
constexpr int kBadgeEntry = 304;

// A lying eight stands for unlimited lives.
void showInfinity(engine::Text* count) {
    if (!count) return;
    count->setString("8");
    count->setRotation(90);
}

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// --- rules ----------------------------------------------------------------------------------

int LayerLives::lives() { return std::clamp(getStoredInt(kLivesKey, kMaxLives), 0, kMaxLives); }

void LayerLives::setLives(int n) {
    const int old = lives();
    const int value = std::clamp(n, 0, kMaxLives);
    setStoredInt(kLivesKey, value);
    // Only a drop from full to one below it starts the timer; restarting on further losses would
    // throw away the time already waited.
    if (value < old && value == kMaxLives - 1) setStoredInt(kTimerStartKey, localClockSeconds());
}

bool LayerLives::hasUnlimitedLives() { return now() < getStoredInt(kUnlimitedEndKey, 0); }

int LayerLives::unlimitedLivesSecondsLeft() {
    const int64_t left = getStoredInt(kUnlimitedEndKey, 0) - now();
    return left > 0 ? clampToInt(left) : 0;
}

int LayerLives::unlimitedLivesEndTime() { return getStoredInt(kUnlimitedEndKey, 0); }

void LayerLives::addUnlimitedLivesSeconds(int seconds) {
    const int64_t end = getStoredInt(kUnlimitedEndKey, 0);
    const int64_t base = end > now() ? end : now();
    setStoredInt(kUnlimitedEndKey, clampToInt(base + seconds));
    // The grant also fills the stored lives; a rise in setLives does not start the timer.
    setLives(kMaxLives);
}

int LayerLives::lifeIntervalSeconds() {
    const int bonus = ItemInventory::itemCount(GameItem::lifeIntervalBonus);
    // Without a bonus the base applies; a bonus of 50 divides it by 1.5 and one of 100 halves it.
    if (bonus < 1) return kBaseIntervalSeconds;
    // Single precision, as the interval has always been computed; a huge bonus would make it
    // 0 and every later division by it undefined, so one second is the shortest interval.
    const float interval = static_cast<float>(kBaseIntervalSeconds) / (static_cast<float>(bonus) / 100.0f + 1.0f);
    return std::max(1, static_cast<int>(interval));
}

int LayerLives::refreshLives() {
    const int64_t start = getStoredInt(kTimerStartKey, 0);
    const int64_t elapsed = now() - start;
    const int64_t interval = lifeIntervalSeconds();
    // Seconds to the next life, or -1 when no timer runs, the start lies in the future because the
    // clock was set back, or the interval is over. It is fixed before the crediting below, so a
    // call that adds lives answers -1.
    const int result = start > 0 && elapsed >= 0 && elapsed < interval ? static_cast<int>(interval - elapsed) : -1;
    if (start > 0 && elapsed > interval) {
        // Whole intervals count: with an interval of 600 and 1500 seconds passed, 2 lives are
        // added. The 64-bit sum is clamped to int first, and setLives then cuts it to the maximum.
        setLives(clampToInt(lives() + elapsed / interval));
        setStoredInt(kTimerStartKey, lives() == kMaxLives ? localClockSeconds() : 0);
    }
    return result;
}

void LayerLives::startRegenerationTimer() {
    // Restarts the wait from now, and does nothing unless exactly one life is missing.
    if (lives() == kMaxLives - 1) setStoredInt(kTimerStartKey, localClockSeconds());
}

// --- panel ----------------------------------------------------------------------------------

bool LayerLives::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();

    engine::Node* box = childByEntry(content_, kBoxEntry);
    title_ = textChild(childByEntry(content_, kTitleEntry));
    if (title_) setLocalizedText(title_, kTitleRow);
    timeLabel_ = childByEntryAs<engine::Text>(box, kTimeEntry);
    nextLifeCaption_ = childByEntryAs<engine::Text>(box, kNextLifeEntry);
    statusCaption_ = childByEntryAs<engine::Text>(box, kStatusEntry);
    countLabel_ = childByEntryAs<engine::Text>(box, kCountEntry);
    bonusBadge_ = childByEntry(box, kBadgeEntry);

    closeButton_ = childByEntryAs<engine::Widget>(content_, kCloseButtonEntry);
    secondButton_ = childByEntryAs<engine::Widget>(content_, kSecondButtonEntry);
    for (engine::Widget* button : {closeButton_, secondButton_}) {
        if (listenTo(button)) button->setTouchEnabled(true);
    }
    if (engine::Text* label = textChild(secondButton_)) setLocalizedText(label, kSecondButtonRow);

    // Filled once here because the first tick comes a second later and the layout's own texts
    // would show until then.
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, "lives_panel_tick");
    return true;
}

void LayerLives::refreshView() {
    if (nextLifeCaption_) setLocalizedText(nextLifeCaption_, kNextLifeRow);
    // Unlimited time is handled first and returns early, so the panel does not call refreshLives
    // while it runs.
    if (hasUnlimitedLives()) {
        if (statusCaption_) setLocalizedText(statusCaption_, kUnlimitedStatusRow, 2);
        if (timeLabel_) timeLabel_->setString(formatTimeLeft(unlimitedLivesSecondsLeft()));
        showIf(timeLabel_, false);
        showInfinity(countLabel_);
        showIf(nextLifeCaption_, false);
        showIf(statusCaption_, true);
        showIf(bonusBadge_, false);
        return;
    }
    if (statusCaption_) setLocalizedText(statusCaption_, kRegularStatusRow, 2);
    // Runs before lives() is read below, because it may add lives.
    const int next = refreshLives();
    if (next >= 0 && timeLabel_) timeLabel_->setString(formatTimeLeft(next));
    if (countLabel_) {
        countLabel_->setString(std::to_string(lives()));
        // Undoes the quarter turn that showInfinity gives the same label, for when unlimited time
        // runs out with the panel open.
        countLabel_->setRotation(0);
    }
    const bool full = lives() == kMaxLives;
    showIf(nextLifeCaption_, !full);
    showIf(timeLabel_, !full);
    showIf(statusCaption_, full);
    showIf(bonusBadge_, ItemInventory::itemCount(GameItem::lifeIntervalBonus) > 0);
}

void LayerLives::onSecondTick(float) { refreshView(); }

void LayerLives::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // Both buttons do the same thing: a touch that takeRelease accepts closes the panel.
    if (takeRelease(sender, type)) close();
}

}  // namespace game
