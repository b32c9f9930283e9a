#pragma once
// Routes touches and keys to listeners.
//
// Order, for touches and keys alike:
//   1. fixed-priority listeners with a priority below 0, lowest first;
//   2. scene-graph listeners, front to back: the node drawn last is asked first. Drawing order
//      is the running scene's tree order (siblings by local z, then insertion; children with a
//      negative z before their parent, the rest after it). Several listeners on one node are
//      asked in the order they were added;
//   3. fixed-priority listeners with a priority above 0, lowest first.
// Equal fixed priorities keep the order the listeners were added in.
//
// A listener is skipped while it is disabled or paused, and a scene-graph listener also while
// its node is not running or not in the running scene. Visibility and opacity play no part
// here: a hidden or transparent node's listener still gets touches, and hit tests that care
// (widgets) check visibility themselves.
//
// The game is single-touch: while one touch id is down, touches with other ids are ignored.
// While the running scene is a transition, no touch or key reaches anyone; a touch that
// ends during a transition is reported to its claimers as cancelled.
//
// Listeners may add and remove listeners, remove nodes or inject taps from inside their
// callbacks: each dispatch works on a retained snapshot, a listener removed meanwhile is not
// called, one added is first called for the next event, and the listener and its node are
// retained across each call.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- registration -----------------------------------------------------------------------
    // Ignored for a null listener or node, or a listener that is already registered.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Ignored for priority 0 (that is the scene graph's place), a null or registered listener.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    // Drops every listener and forgets the touch in progress, calling nobody.
    void removeAllEventListeners();
    // While disabled nothing is dispatched; disabling forgets the touch in progress.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // --- input ------------------------------------------------------------------------------
    // Touches in design points: the host's entry and the one injected taps use.
    void dispatchTouchBegan(int id, const Vec2& designPoint);
    void dispatchTouchMoved(int id, const Vec2& designPoint);
    void dispatchTouchEnded(int id, const Vec2& designPoint);
    void dispatchTouchCancelled(int id, const Vec2& designPoint);
    // The same in window pixels (origin top-left), converted through the Director's view.
    void dispatchTouchBeganInWindow(int id, const Vec2& pixel);
    void dispatchTouchMovedInWindow(int id, const Vec2& pixel);
    void dispatchTouchEndedInWindow(int id, const Vec2& pixel);
    void dispatchTouchCancelledInWindow(int id, const Vec2& pixel);
    void dispatchKey(KeyCode code, bool pressed);

    // The touch that is down, or null.
    Touch* getActiveTouch() const { return active_ ? active_->touch.get() : nullptr; }

private:
    using Listeners = std::vector<RefPtr<EventListener>>;
    struct ActiveTouch {
        RefPtr<Touch> touch;
        Listeners claimers;  // in the order they claimed it
        unsigned long serial = 0;
    };

    void addListener(EventListener* listener, Node* node, int priority);
    // Unregisters and drops from the lists; the caller keeps the listeners alive until it is done.
    void unregister(const Listeners& doomed);
    Listeners listenersForTarget(Node* node, bool recursive) const;
    Listeners orderedListeners(EventListener::Type type) const;
    bool isAvailable(const EventListener& listener) const;
    bool isInputBlocked() const;
    void endTouch(int id, const Vec2& designPoint, EventTouch::EventCode code);
    // Calls `call` for each available listener of `listeners` in turn until the event stops.
    template <class Call>
    void deliver(const Listeners& listeners, Event& event, Call&& call);

    Listeners listeners_;  // in the order they were added
    std::unique_ptr<ActiveTouch> active_;
    unsigned long touchSerial_ = 0;  // tells a touch from a later one with the same id
    bool enabled_ = true;
};

}  // namespace engine
