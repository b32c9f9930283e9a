/*
 * Keeps one ticket count for the whole class: attaching a node zeroes it, and only positive
 * arrivals add to it.
 */
#include "game/events/wish_wheel/NodeWishWheelTicket.h"

namespace game {

int NodeWishWheelTicket::count = 0;

void NodeWishWheelTicket::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    (void)layoutNode;
    count = 0;
    if (host) host->addChild(this);
}

void NodeWishWheelTicket::flyTicketsIn(const engine::Vec2& from, int n) {
    (void)from;
    if (n > 0) count += n;
}

}  // namespace game
