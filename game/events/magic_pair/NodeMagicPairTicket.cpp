/*
 * Counts tickets in a static that attaching sets back to 0, even with a null host; amounts below 1
 * are ignored.
 */
#include "game/events/magic_pair/NodeMagicPairTicket.h"

namespace game {

int NodeMagicPairTicket::count = 0;

void NodeMagicPairTicket::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    (void)layoutNode;
    count = 0;
    if (host) host->addChild(this);
}

void NodeMagicPairTicket::flyTicketsIn(const engine::Vec2& from, int n) {
    (void)from;
    if (n > 0) count += n;
}

}  // namespace game
