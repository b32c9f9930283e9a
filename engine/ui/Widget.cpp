/*
 * Routes touches from one scene-graph listener to a widget's callbacks, and keeps its size either
 * natural or custom. The listener's lambdas lead to the virtual touch handlers, so subclasses can
 * extend them. Two fields carry the state of a touch: touch_ is the one being handled, and
 * tracking_ says whether the widget still reports it. With touch_ set and tracking_ false, a
 * container has taken over and events only pass through to interceptor_. The began, moved and
 * finishing steps tell the interceptor first and the widget's own callback second.
 */
#include "engine/ui/Widget.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

namespace engine {

// Compares the exact runtime type, so an instance of a subclass answers true without an override.
bool Widget::drawsContent() const { return typeid(*this) != typeid(Widget); }

namespace {

// Below this the world transform has no area left (scale 0 somewhere up the tree).
constexpr float kMinDeterminant = 1e-12f;

// Cleans each side on its own: (-5, 40) becomes (0, 40). NaN fails the comparison with 0, and
// infinity fails isfinite.
Size sanitized(const Size& s) {
    return Size(s.width > 0 && std::isfinite(s.width) ? s.width : 0,
                s.height > 0 && std::isfinite(s.height) ? s.height : 0);
}

}  // namespace

bool Widget::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    listener_ = EventListenerTouchOneByOne::create();
    if (!listener_) return false;
    listener_->setSwallowTouches(swallow_);
    // The lambdas hold a bare `this`. A counted reference here would form a cycle with listener_
    // and the widget could never be freed.
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

Widget::~Widget() {
    if (!listener_) return;
    // A dispatch snapshot may still hold the listener; it must never reach this widget again.
    if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher().removeEventListener(listener_.get());
    listener_->onTouchBegan = nullptr;
    listener_->onTouchMoved = nullptr;
    listener_->onTouchEnded = nullptr;
    listener_->onTouchCancelled = nullptr;
}

// --- state ----------------------------------------------------------------------------------

void Widget::setEnabled(bool enabled) { enabled_ = enabled; }

void Widget::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

// Before init there is no listener yet; the stored flag is handed to it there.
void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) { highlighted_ = highlighted; }

void Widget::setBright(bool bright) { bright_ = bright; }

// --- life cycle -----------------------------------------------------------------------------

void Widget::onEnter() {
    Node::onEnter();
    if (listener_ && !listener_->isRegistered())
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::onExit() {
    // A touch in progress is dropped without a callback: the widget is leaving the screen.
    tracking_ = false;
    touch_.reset();
    interceptor_.reset();
    highlighted_ = false;
    if (listener_ && listener_->isRegistered()) {
        if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher().removeEventListener(listener_.get());
    }
    Node::onExit();
}

// --- sizing ---------------------------------------------------------------------------------

void Widget::setContentSize(const Size& size) {
    // Set first, so a later refreshNaturalSize leaves this size alone.
    customSize_ = true;
    Node::setContentSize(sanitized(size));
    onSizeChanged();
}

void Widget::useNaturalSize() {
    customSize_ = false;
    refreshNaturalSize();
}

void Widget::refreshNaturalSize() {
    if (customSize_) return;
    // Calls the Node version directly, because the widget's own setContentSize would mark the size
    // as custom.
    Node::setContentSize(sanitized(naturalSize()));
    onSizeChanged();
}

// --- hit testing ----------------------------------------------------------------------------

bool Widget::isTouchable() const {
    return enabled_ && touchEnabled_ && isRunning() && isVisibleInTree();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    if (!(size.width > 0) || !(size.height > 0)) return false;
    AffineTransform t = getNodeToWorldTransform();
    // A uniform scale of 0.5 gives 0.25 and can be inverted; a scale of 0 gives 0 and cannot.
    // Mirroring makes the value negative, hence the fabs below.
    float det = t.a * t.d - t.b * t.c;
    if (!(std::fabs(det) > kMinDeterminant)) return false;  // also NaN
    Vec2 local = t.inverted().apply(worldPoint);
    if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    return insideClippingAncestors(worldPoint);
}

bool Widget::insideClippingAncestors(const Vec2& worldPoint) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* container = dynamic_cast<Widget*>(p);
        // The container is tested against the same world point, through its own transform and its
        // own clipping ancestors.
        if (container && container->clipsChildHits() && !container->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::canTakeTouchAt(const Vec2& worldPoint) const { return isTouchable() && hitTest(worldPoint); }

Widget* Widget::findInterceptor() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* container = dynamic_cast<Widget*>(p);
        if (container && container->interceptsChildTouches()) return container;
    }
    return nullptr;
}

// --- touches --------------------------------------------------------------------------------

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    RefPtr<Widget> keep(this);
    const Vec2 p = touch->getLocation();
    if (!canTakeTouchAt(p)) return false;
    tracking_ = true;
    touch_ = touch;
    beganPosition_ = movePosition_ = p;
    // Looked up once per touch: the nearest container that intercepts stays in charge of this
    // touch until it finishes.
    interceptor_ = findInterceptor();
    setHighlighted(true);
    if (RefPtr<Widget> interceptor = interceptor_) interceptor->interceptTouchEvent(TouchEventType::Began, this, touch);
    // The interceptor may have called cancelTouchFromAncestor just above, which has already sent
    // Canceled. The touch is still claimed, so its later events keep coming here.
    if (tracking_) emitTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (!touch || touch != touch_.get()) return;
    RefPtr<Widget> keep(this);
    if (!tracking_) {
        // Taken over: the rest of the touch is the container's.
        if (RefPtr<Widget> interceptor = interceptor_) interceptor->interceptTouchEvent(TouchEventType::Moved, this, touch);
        return;
    }
    movePosition_ = touch->getLocation();
    // Follows position only. A widget disabled during the touch can still look pressed here, but
    // its finish becomes Canceled.
    setHighlighted(hitTest(movePosition_));
    if (RefPtr<Widget> interceptor = interceptor_) interceptor->interceptTouchEvent(TouchEventType::Moved, this, touch);
    if (tracking_) emitTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) { finishTouch(touch, false); }

void Widget::onTouchCancelled(Touch* touch, Event*) { finishTouch(touch, true); }

void Widget::finishTouch(Touch* touch, bool cancelled) {
    if (!touch || touch != touch_.get()) return;
    RefPtr<Widget> keep(this);
    if (!tracking_) {
        touch_.reset();
        RefPtr<Widget> interceptor = std::move(interceptor_);
        if (interceptor)
            interceptor->interceptTouchEvent(cancelled ? TouchEventType::Canceled : TouchEventType::Ended, this, touch);
        return;
    }
    endPosition_ = touch->getLocation();
    // Lifted over the widget while it can still act: a press. Anything else is a cancel.
    const bool pressed = !cancelled && canTakeTouchAt(endPosition_);
    const TouchEventType type = pressed ? TouchEventType::Ended : TouchEventType::Canceled;
    // The state is cleared before any callback runs, so isTracking() is already false inside them
    // and removing the widget there finds no touch to drop.
    tracking_ = false;
    touch_.reset();
    setHighlighted(false);
    RefPtr<Widget> interceptor = std::move(interceptor_);
    if (interceptor) interceptor->interceptTouchEvent(type, this, touch);
    emitTouchEvent(type);
    // `pressed` was settled before the callbacks, so disabling the widget in its Ended callback
    // does not stop the click. A click callback replaced there is the one that runs.
    if (pressed && clickCallback_) {
        // The copy keeps the function alive while it runs, even if it installs another in its
        // place.
        ClickCallback click = clickCallback_;
        click(this);
    }
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

void Widget::cancelTouchFromAncestor() {
    // A second call during the same touch does nothing, so Canceled is sent once.
    if (!tracking_) return;
    RefPtr<Widget> keep(this);
    // The touch and the container stay: the widget passes the rest of the touch on to it,
    // since a swallowing widget is the only listener that sees it.
    tracking_ = false;
    setHighlighted(false);
    emitTouchEvent(TouchEventType::Canceled);
}

void Widget::emitTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    // Copied: the callback may replace itself or release the widget's last outside reference.
    RefPtr<Widget> keep(this);
    TouchCallback callback = touchCallback_;
    callback(this, type);
}

}  // namespace engine
