#pragma once
// Listeners hold the callbacks; the EventDispatcher owns (retains) them while they are
// registered. A scene-graph listener points at its node without retaining it: the node's
// destructor unregisters it.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace engine {

class EventDispatcher;
class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, PhysicsContact };

    Type getType() const { return type_; }
    // A disabled listener stays registered but is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused through EventDispatcher::pauseEventListenersForTarget.
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener (null for fixed priority or once unregistered).
    Node* getAssociatedNode() const { return node_; }
    // 0 for a scene-graph listener.
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

// One touch at a time. onTouchBegan returning true claims the touch: its moved, ended and
// cancelled events then go only to the listeners that claimed it. A swallowing listener that
// claims a touch also keeps it from the listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // A listener without onTouchBegan never claims a touch.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace engine
