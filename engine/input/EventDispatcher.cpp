#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/core/View.h"

namespace engine {

namespace {

bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->orderOfArrival() < b->orderOfArrival();
}

using Carriers = std::unordered_map<const Node*, std::vector<EventListener*>>;

// Appends the nodes of `node`'s subtree that carry listeners, in the order they are drawn.
// Works on a sorted copy where needed, so that a touch never reorders the tree under a caller.
void collectInDrawOrder(const Node* node, const Carriers& carriers, std::vector<const Node*>& out) {
    const std::vector<Node*>& children = node->getChildren();
    std::vector<Node*> sortedCopy;
    const std::vector<Node*>* ordered = &children;
    if (!std::is_sorted(children.begin(), children.end(), drawsBefore)) {
        sortedCopy = children;
        std::stable_sort(sortedCopy.begin(), sortedCopy.end(), drawsBefore);
        ordered = &sortedCopy;
    }
    size_t i = 0;
    for (; i < ordered->size() && (*ordered)[i]->getLocalZOrder() < 0; ++i)
        collectInDrawOrder((*ordered)[i], carriers, out);
    if (carriers.count(node)) out.push_back(node);
    for (; i < ordered->size(); ++i) collectInDrawOrder((*ordered)[i], carriers, out);
}

bool isFinite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Vec2 windowToDesign(const Vec2& pixel) {
    Director* director = Director::getInstance();
    if (View* view = director->getOpenGLView()) return view->windowToDesign(pixel);
    return director->convertToGL(pixel);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// --- registration -------------------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) return;
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) return;
    addListener(listener, nullptr, priority);
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    if (!listener || listener->registered_) return;
    listener->registered_ = true;
    listener->paused_ = false;
    listener->node_ = node;
    if (node) node->listenedTo_ = true;
    listener->fixedPriority_ = priority;
    listeners_.emplace_back(listener);
}

void EventDispatcher::unregister(const Listeners& doomed) {
    if (doomed.empty()) return;
    for (const auto& listener : doomed) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    // `doomed` still holds every one of them, so no listener dies inside these erasures.
    auto gone = [](const RefPtr<EventListener>& l) { return !l->registered_; };
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), gone), listeners_.end());
    if (active_) {
        Listeners& claimers = active_->claimers;
        claimers.erase(std::remove_if(claimers.begin(), claimers.end(), gone), claimers.end());
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    unregister(Listeners{RefPtr<EventListener>(listener)});
}

EventDispatcher::Listeners EventDispatcher::listenersForTarget(Node* node, bool recursive) const {
    Listeners found;
    if (!node) return found;
    for (const auto& listener : listeners_) {
        Node* owner = listener->node_;
        if (owner && (owner == node || (recursive && node->isAncestorOf(owner)))) found.push_back(listener);
    }
    return found;
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (listeners_.empty()) return;  // the common case: called from every node's destructor
    unregister(listenersForTarget(node, recursive));
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (const auto& listener : listenersForTarget(node, recursive)) listener->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (const auto& listener : listenersForTarget(node, recursive)) listener->paused_ = false;
}

void EventDispatcher::removeAllEventListeners() {
    // Empty our lists before anything is released: a listener's captures may hold the last
    // reference to a node whose destructor calls back in here.
    Listeners doomed;
    doomed.swap(listeners_);
    for (const auto& listener : doomed) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    std::unique_ptr<ActiveTouch> touch = std::move(active_);
}

void EventDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) std::unique_ptr<ActiveTouch> forgotten = std::move(active_);
}

// --- order --------------------------------------------------------------------------------

EventDispatcher::Listeners EventDispatcher::orderedListeners(EventListener::Type type) const {
    Listeners below, graph, above;
    Carriers carriers;
    for (const auto& listener : listeners_) {
        if (listener->type_ != type) continue;
        if (listener->fixedPriority_ < 0) below.push_back(listener);
        else if (listener->fixedPriority_ > 0) above.push_back(listener);
        else carriers[listener->node_].push_back(listener.get());
    }
    auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);

    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !carriers.empty()) {
        std::vector<const Node*> drawn;
        collectInDrawOrder(scene, carriers, drawn);
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            for (EventListener* listener : carriers[*it]) graph.emplace_back(listener);
    }

    Listeners ordered = std::move(below);
    ordered.insert(ordered.end(), graph.begin(), graph.end());
    ordered.insert(ordered.end(), above.begin(), above.end());
    return ordered;
}

bool EventDispatcher::isAvailable(const EventListener& listener) const {
    if (!listener.registered_ || !listener.enabled_ || listener.paused_) return false;
    // Scene membership is settled when the order is built; running covers the claimers.
    return listener.fixedPriority_ != 0 || (listener.node_ && listener.node_->isRunning());
}

bool EventDispatcher::isInputBlocked() const {
    return dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene()) != nullptr;
}

template <class Call>
void EventDispatcher::deliver(const Listeners& listeners, Event& event, Call&& call) {
    for (const auto& listener : listeners) {
        if (event.isStopped()) break;
        if (!isAvailable(*listener)) continue;
        // The node may be removed and released inside its own callback.
        RefPtr<Node> node(listener->node_);
        event.currentTarget_ = node.get();
        bool goOn = call(*listener);
        event.currentTarget_ = nullptr;
        if (!goOn) break;
    }
}

// --- touches ------------------------------------------------------------------------------

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& designPoint) {
    if (!enabled_ || !isFinite(designPoint)) return;
    if (active_) {
        if (active_->touch->getId() != id) return;  // single-touch: a second finger is ignored
        // The same id again: the host lost the end of the previous touch.
        endTouch(id, active_->touch->getLocation(), EventTouch::EventCode::Cancelled);
        if (active_) return;  // a cancel callback started another touch
    }
    if (isInputBlocked()) return;
    RefPtr<Touch> touch(Touch::create(id, designPoint));
    if (!touch) return;
    const unsigned long serial = ++touchSerial_;
    active_ = std::make_unique<ActiveTouch>();
    active_->touch = touch;
    active_->serial = serial;

    EventTouch event(EventTouch::EventCode::Began, touch.get());
    deliver(orderedListeners(EventListener::Type::TouchOneByOne), event, [&](EventListener& listener) {
        auto& touchListener = static_cast<EventListenerTouchOneByOne&>(listener);
        auto began = touchListener.onTouchBegan;  // a copy: the callback may replace itself
        if (!began) return true;
        bool claimed = began(touch.get(), &event);
        // A callback that ended this touch (or started another) ends its dispatch too.
        if (!active_ || active_->serial != serial) return false;
        if (!claimed) return true;
        if (touchListener.registered_) active_->claimers.emplace_back(&touchListener);
        return !touchListener.isSwallowTouches();
    });
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& designPoint) {
    if (!enabled_ || !active_ || active_->touch->getId() != id || !isFinite(designPoint)) return;
    RefPtr<Touch> touch = active_->touch;
    touch->moveTo(designPoint);
    if (isInputBlocked()) return;
    Listeners claimers = active_->claimers;
    EventTouch event(EventTouch::EventCode::Moved, touch.get());
    deliver(claimers, event, [&](EventListener& listener) {
        auto moved = static_cast<EventListenerTouchOneByOne&>(listener).onTouchMoved;
        if (moved) moved(touch.get(), &event);
        return true;
    });
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& designPoint) {
    endTouch(id, designPoint, EventTouch::EventCode::Ended);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& designPoint) {
    endTouch(id, designPoint, EventTouch::EventCode::Cancelled);
}

void EventDispatcher::endTouch(int id, const Vec2& designPoint, EventTouch::EventCode code) {
    if (!enabled_ || !active_ || active_->touch->getId() != id) return;
    // Detach first: a callback that injects a tap (the tutorial does, from a button's end)
    // then starts a fresh touch exactly like a real one.
    std::unique_ptr<ActiveTouch> ending = std::move(active_);
    RefPtr<Touch> touch = ending->touch;
    // A bad end point still ends the touch, where it last was.
    if (isFinite(designPoint)) touch->moveTo(designPoint);
    // Lifting a finger during a transition must not act on the scene being left.
    if (isInputBlocked()) code = EventTouch::EventCode::Cancelled;
    EventTouch event(code, touch.get());
    deliver(ending->claimers, event, [&](EventListener& listener) {
        auto& touchListener = static_cast<EventListenerTouchOneByOne&>(listener);
        auto done = code == EventTouch::EventCode::Ended ? touchListener.onTouchEnded : touchListener.onTouchCancelled;
        if (done) done(touch.get(), &event);
        return true;
    });
}

void EventDispatcher::dispatchTouchBeganInWindow(int id, const Vec2& pixel) {
    dispatchTouchBegan(id, windowToDesign(pixel));
}

void EventDispatcher::dispatchTouchMovedInWindow(int id, const Vec2& pixel) {
    dispatchTouchMoved(id, windowToDesign(pixel));
}

void EventDispatcher::dispatchTouchEndedInWindow(int id, const Vec2& pixel) {
    dispatchTouchEnded(id, windowToDesign(pixel));
}

void EventDispatcher::dispatchTouchCancelledInWindow(int id, const Vec2& pixel) {
    dispatchTouchCancelled(id, windowToDesign(pixel));
}

// --- keys ---------------------------------------------------------------------------------

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    // Keys wait out transitions too: a back press must not act on a scene being left.
    if (!enabled_ || code == KeyCode::None || isInputBlocked()) return;
    EventKeyboard event(code, pressed);
    deliver(orderedListeners(EventListener::Type::Keyboard), event, [&](EventListener& listener) {
        auto& keyListener = static_cast<EventListenerKeyboard&>(listener);
        auto handler = pressed ? keyListener.onKeyPressed : keyListener.onKeyReleased;
        if (handler) handler(code, &event);
        return true;
    });
}

}  // namespace engine
