/*
 * Keeps a timed sale's lobby icon up to date by asking for the seconds left once a second.
 * Subclasses supply that time and the look; refreshView turns the time into visibility and text.
 */
#include "game/ui/RunCountdownIcon.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr const char* kTickKey = "run_countdown_icon_tick";
}  // namespace

void RunCountdownIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void RunCountdownIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    const Look shape = look();
    playLayoutTimeline(shape.timelineEntry, shape.timelineLastFrame, true);
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    countdown_ = textChild(childByEntry(button_, kCountdownEntry));
    refreshView();
    // Dropping the old tick before scheduling under the same key leaves one running when the
    // layout is bound again.
    unschedule(kTickKey);
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
}

void RunCountdownIcon::refreshView() {
    const int left = secondsLeft();
    // At 0 the icon hides but the tick goes on, so it reappears if secondsLeft rises again.
    if (engine::Node* node = layoutNode()) node->setVisible(left >= 1);
    if (countdown_ && left >= 1) countdown_->setString(formatTimeLeft(left));
}

void RunCountdownIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    requestLobbyPanel(look().panel);
}

}  // namespace game
