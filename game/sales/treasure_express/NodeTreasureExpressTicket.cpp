/*
 * Keeps the current level's ticket count in one static number.
 */
#include "game/sales/treasure_express/NodeTreasureExpressTicket.h"

namespace game {

int NodeTreasureExpressTicket::count = 0;

void NodeTreasureExpressTicket::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    (void)layoutNode;
    count = 0;
    if (host) host->addChild(this);
}

void NodeTreasureExpressTicket::flyTicketsIn(const engine::Vec2& from, int n) {
    (void)from;
    // Zero or negative amounts are ignored, so the count never falls here.
    if (n > 0) count += n;
}

}  // namespace game
