/*
 * Counts tickets in one static number shared by all instances; attaching starts it again at 0, and
 * amounts of 0 or less are ignored.
 */
#include "game/merge/NodeMergeTicket.h"

namespace game {

int NodeMergeTicket::count = 0;

void NodeMergeTicket::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    (void)layoutNode;
    count = 0;
    if (host) host->addChild(this);
}

void NodeMergeTicket::flyTicketsIn(const engine::Vec2& from, int n) {
    (void)from;
    if (n > 0) count += n;
}

}  // namespace game
