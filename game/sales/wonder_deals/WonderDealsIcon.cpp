#include "game/sales/wonder_deals/WonderDealsIcon.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kButtonEntry = 20;
constexpr int kCountdownEntry = 110;

}  // namespace

// The common binding, not the least form's: the icon decides its visibility itself.
void WonderDealsIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void WonderDealsIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    playLayoutTimeline(kTimelineEntry, kPulseLastFrame, true);
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    countdown_ = textChild(childByEntry(button_, kCountdownEntry));
    refreshView();
    unschedule("wonder_deals_icon_tick");
    schedule([this](float) { refreshView(); }, 1.0f, "wonder_deals_icon_tick");
}

void WonderDealsIcon::refreshView() {
    const int left = WonderDealsRules::remainingSeconds();
    if (engine::Node* node = layoutNode()) node->setVisible(left >= 1);
    if (countdown_ && left >= 1) countdown_->setString(formatTimeLeft(left));
}

void WonderDealsIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    requestLobbyPanel(static_cast<int>(ELayers::wonderDeals));
}

}  // namespace game
