#pragma once
// Adding, finding and closing a scene's panels by class and layout-name entry: what the
// lobby's arrival popups and the purchase deliveries of every feature share.
#include <string>

#include "engine/core/Node.h"
#include "game/base/LayoutNames.h"

namespace game {

// A new panel added to `parent`; one that fails to initialise is not added (null).
template <class T>
T* addNewPanel(engine::Node& parent, int z, const std::string& name = "") {
    T* panel = T::create();
    if (panel) parent.addChild(panel, z, name);
    return panel;
}

// The factory of a panel or icon class, as the registry's hooks take it.
template <class T>
engine::Node* createNode() {
    return T::create();
}

// The open child named layout-name entry `entry`, when it is of the expected class.
template <class T>
T* openChildAs(engine::Node& host, int entry) {
    const std::string name = layoutName(entry);
    return name.empty() ? nullptr : dynamic_cast<T*>(host.getChildByName(name));
}

// Removes the child named layout-name entry `entry`, when there is one.
void closeChildNamed(engine::Node& host, int entry);

}  // namespace game
