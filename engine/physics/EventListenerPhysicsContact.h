#pragma once
// Hears contact begins of one scene's physics world. Register it with
// PhysicsWorld::addContactListener for a node: it lives with the node (the node's end
// unregisters it, as for any scene-graph listener) and is only called while the node runs
// in the world's scene, is enabled and not paused.
#include <functional>

#include "engine/input/EventListener.h"
#include "engine/physics/PhysicsContact.h"

namespace engine {

class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();
    bool init() { return true; }
    EventListenerPhysicsContact() : EventListener(Type::PhysicsContact) {}

    // The return value is kept for callers that expect one; contacts are never vetoed.
    std::function<bool(PhysicsContact&)> onContactBegin;
};

}  // namespace engine
