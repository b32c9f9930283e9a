#include "game/sales/treasure_express/TreasureExpressIcon.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/ui/PanelAdding.h"
#include "game/ui/PanelSupport.h"

namespace game {

int TreasureExpressIcon::secondsLeft() const { return TreasureExpressRules::remainingSeconds(); }

TreasureExpressIcon::Look TreasureExpressIcon::look() const { return {kTimelineEntry, kPulseLastFrame, -1, kHostName}; }

void TreasureExpressIcon::bindLayout(engine::Node* layoutNode) {
    RunCountdownIcon::bindLayout(layoutNode);
    badge_ = childByEntry(button(), kBadgeEntry);
    refreshView();
}

void TreasureExpressIcon::refreshView() {
    RunCountdownIcon::refreshView();
    if (!badge_) return;
    const int spins = TreasureExpressRules::ticketCount() / TreasureExpressRules::kSpinTickets;
    badge_->setVisible(spins > 0);
    if (engine::Text* count = textChild(badge_)) count->setString(std::to_string(spins));
}

void TreasureExpressIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    engine::Node* lobby = getParent();
    if (!lobby || openChildAs<LayerTreasureExpress>(*lobby, LayerTreasureExpress::kNodeNameEntry)) return;
    addNewPanel<LayerTreasureExpress>(*lobby, 0, layoutName(LayerTreasureExpress::kNodeNameEntry));
}

}  // namespace game
