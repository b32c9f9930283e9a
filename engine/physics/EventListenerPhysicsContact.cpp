/*
 * Hands out listeners whose onContactBegin is empty until the caller sets it.
 */
#include "engine/physics/EventListenerPhysicsContact.h"

namespace engine {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() { return createRef<EventListenerPhysicsContact>(); }

}  // namespace engine
