/*
 * Supplies the countdown icon base with the run's seconds, its layout and the badge number, and
 * opens the panel on the icon's parent.
 */
#include "game/sales/treasure_express/TreasureExpressIcon.h"

#include "game/base/LayoutNames.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/ui/PanelAdding.h"

namespace game {

int TreasureExpressIcon::secondsLeft() const { return TreasureExpressRules::remainingSeconds(); }

TreasureExpressIcon::Look TreasureExpressIcon::look() const { return {kTimelineEntry, kPulseLastFrame, -1, kHostName}; }

// Integer division drops a started spin: 9 tickets give 0, 25 give 2.
int TreasureExpressIcon::badgeCount() const {
    return TreasureExpressRules::ticketCount() / TreasureExpressRules::kSpinTickets;
}

void TreasureExpressIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    engine::Node* lobby = getParent();
    // Without a parent there is nowhere to put the panel, and one already open is kept.
    if (!lobby || openChildAs<LayerTreasureExpress>(*lobby, LayerTreasureExpress::kNodeNameEntry)) return;
    addNewPanel<LayerTreasureExpress>(*lobby, 0, layoutName(LayerTreasureExpress::kNodeNameEntry));
}

}  // namespace game
