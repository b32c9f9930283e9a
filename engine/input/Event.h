#pragma once
// What listeners are handed. Events live on the dispatcher's stack for one dispatch; a
// listener that stops propagation keeps every later listener from seeing this event.
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class EventDispatcher;
class Node;
class Touch;

class Event {
public:
    enum class Type { Touch, Keyboard };
    virtual ~Event() = default;

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called; null for a fixed-priority listener.
    Node* getCurrentTarget() const { return currentTarget_; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };
    EventTouch(EventCode code, Touch* touch) : Event(Type::Touch), code_(code), touches_{touch} {}
    EventCode getEventCode() const { return code_; }
    // The game is single-touch: always the one touch the event is about.
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

}  // namespace engine
