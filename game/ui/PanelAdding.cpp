/*
 * Removes a host's child found by its layout name; an empty name matches nothing.
 */
#include "game/ui/PanelAdding.h"

namespace game {

void closeChildNamed(engine::Node& host, int entry) {
    const std::string name = layoutName(entry);
    if (name.empty()) return;
    if (engine::Node* panel = host.getChildByName(name)) panel->removeFromParent();
}

}  // namespace game
