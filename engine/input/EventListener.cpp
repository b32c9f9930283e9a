/*
 * Creates touch and keyboard listeners through createRef; both start enabled, unregistered and
 * without any callbacks.
 */
#include "engine/input/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return createRef<EventListenerTouchOneByOne>(); }

EventListenerKeyboard* EventListenerKeyboard::create() { return createRef<EventListenerKeyboard>(); }

}  // namespace engine
