#include "game/sales/magical_sale/MagicalSaleIcon.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kButtonEntry = 20;
constexpr int kCountdownEntry = 110;

}  // namespace

// The common binding, not the least form's: the icon decides its visibility itself.
void MagicalSaleIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void MagicalSaleIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    layoutNode->setVisible(LayerMagicalSale::remainingSeconds() >= 1);
    playLayoutTimeline(kTimelineEntry, kSwayLastFrame, true);
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    countdown_ = textChild(childByEntry(button_, kCountdownEntry));
    refreshView();
    unschedule("magical_sale_icon_tick");
    schedule([this](float) { refreshView(); }, 1.0f, "magical_sale_icon_tick");
}

void MagicalSaleIcon::refreshView() {
    const int left = LayerMagicalSale::remainingSeconds();
    if (engine::Node* node = layoutNode()) node->setVisible(left >= 1);
    if (countdown_ && left >= 1) countdown_->setString(formatTimeLeft(left));
}

void MagicalSaleIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    requestLobbyPanel(static_cast<int>(ELayers::magicalSale));
}

}  // namespace game
