#pragma once
// Stepping the lobby's arrival popups in tests until one panel comes up.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/NotificationNames.h"
#include "game/ui/LayerPanel.h"

namespace economytest {

// Steps the arrival queue, closing whatever other panel it opens (the queue waits while one is
// up), until the lobby has a child named `name` (or `tries` steps have passed): that child, or
// null.
inline engine::Node* panelAfterQueue(engine::Node* lobby, const std::string& name, int tries) {
    for (int i = 0; i < tries; ++i) {
        engine::Director::getInstance()->step(0.6);
        if (engine::Node* panel = lobby->getChildByName(name)) return panel;
        for (engine::Node* child : std::vector<engine::Node*>(lobby->getChildren()))
            if (dynamic_cast<game::LayerPanel*>(child)) child->removeFromParent();
        engine::NotificationCenter::instance().post(game::notify::kCheckShowLayer);
    }
    return nullptr;
}

}  // namespace economytest
