/*
 * Keeps the lobby icon in step with the bank by reading the rules once at binding and then every
 * second. bindLayout finds the nodes, picks the timeline and starts the tick; refreshView updates
 * visibility, the last-day box and the countdown. A tap changes no bank state, it only requests
 * the panel.
 */
#include "game/rewards/PiggyBankIcon.h"

#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/rewards/PiggyBankTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kButtonEntry = 20;
constexpr int kCountdownEntry = 110;
constexpr int kLastDayEntries[] = {177, 1561, 1174};

bool iconShown(int left) { return left >= 1 && !PiggyBankRules::isBought(); }

}  // namespace

// The common binding, not the least form's: the icon decides its visibility itself.
void PiggyBankIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void PiggyBankIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    // Asked before count() below, since this query may start a new cycle and clear the coins.
    layoutNode->setVisible(iconShown(PiggyBankRules::remainingSeconds()));
    const bool full = PiggyBankRules::count() >= PiggyBankRules::kFullCoins;
    // Chosen at binding only; the tick leaves the timeline alone.
    playLayoutTimeline(kTimelineEntry, full ? kWobbleLastFrame : 0, full);
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    for (int entry : kLastDayEntries) {
        lastDayBox_ = childByEntry(button_, entry);
        if (lastDayBox_) break;
    }
    countdown_ = textChild(childByEntry(button_, kCountdownEntry));
    refreshView();
    // Removes the tick of an earlier binding, so that binding again does not leave two under one
    // name.
    unschedule("piggy_icon_tick");
    schedule([this](float) { refreshView(); }, 1.0f, "piggy_icon_tick");
}

void PiggyBankIcon::refreshView() {
    const int left = PiggyBankRules::remainingSeconds();
    if (engine::Node* node = layoutNode()) node->setVisible(iconShown(left));
    // While resting, left is -1 and passes this test too, but the whole icon is hidden then.
    if (lastDayBox_) lastDayBox_->setVisible(left <= PiggyBankRules::kLastDaySeconds);
    if (engine::Text* note = textChild(lastDayBox_)) setLocalizedText(note, piggytext::kLastDay);
    if (countdown_ && left >= 0) countdown_->setString(formatTimeLeft(left));
}

void PiggyBankIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    requestLobbyPanel(static_cast<int>(ELayers::piggyBank));
}

}  // namespace game
