/*
 * Climbs the parent links, testing each node with a cross-cast because engine::Node itself
 * declares no coin widget.
 */
#include "game/economy/CoinWidgetHost.h"

#include "engine/core/Node.h"

namespace game {

const CoinWidgetHost* CoinWidgetHost::around(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (const auto* host = dynamic_cast<const CoinWidgetHost*>(node)) return host;
    }
    return nullptr;
}

}  // namespace game
