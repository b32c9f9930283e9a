#pragma once
// The base of the UI widgets: a node that can take touches in its own content rectangle.
//
// While it is in the running scene a widget keeps one scene-graph touch listener on itself,
// so widgets are asked front to back in drawing order like any other listener. A widget takes
// a touch when it is enabled, touch-enabled and visible through every ancestor, and the touch
// lands inside its content rectangle (through its world transform: a widget squashed to zero
// scale, itself or by an ancestor, has no area) and inside every clipping ancestor (scroll
// views). Opacity plays no part: a visible widget at opacity 0 is hit. A widget that takes a
// touch claims it and, when it swallows (the default), keeps it from everything behind it.
//
// Touch events go to the touch callback with the widget as sender: Began on the press, Moved
// while the finger moves (the widget stays highlighted while the finger is over it), then
// Ended when the finger lifts over the widget while it can still take touches, otherwise
// Canceled. Ended is followed by the click callback. A scroll view the widget sits in may take
// over a touch that turns into a drag; the widget then gets Canceled and nothing more.
//
// Callbacks may remove or release the widget, its parents, or replace themselves: the widget
// stays alive until its callback returns.
#include <functional>

#include "engine/core/Node.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class Event;

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    ENGINE_CREATE_FUNC(Widget)
    bool init() override;
    ~Widget() override;
    const char* typeName() const override { return "Widget"; }
    // A bare widget only holds and takes touches; the kinds made from it may draw.
    bool drawsContent() const override;

    // --- state ------------------------------------------------------------------------------
    // A disabled widget takes no touch. A touch that began before it was disabled ends as
    // Canceled.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // Pressed look: set while a touch is down over the widget.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // Look only: a widget that is not bright shows its disabled look but still takes touches.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }

    // --- events -----------------------------------------------------------------------------
    // One callback of each kind; a new one replaces the old.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // --- hit testing ------------------------------------------------------------------------
    // Whether a design point lies in the content rectangle (and every clipping ancestor's).
    bool hitTest(const Vec2& worldPoint) const;
    // Whether the widget would take a touch at the point now.
    bool canTakeTouchAt(const Vec2& worldPoint) const;
    // Enabled, touch-enabled, running and visible through every ancestor.
    bool isTouchable() const;
    // Whether a touch is being followed now.
    bool isTracking() const { return tracking_; }
    Vec2 getTouchBeganPosition() const { return beganPosition_; }
    Vec2 getTouchMovePosition() const { return movePosition_; }
    Vec2 getTouchEndPosition() const { return endPosition_; }
    // A container took the touch over (a scroll view starting a drag): the widget reports
    // Canceled and hands the rest of the touch to that container only.
    void cancelTouchFromAncestor();

    // --- sizing -----------------------------------------------------------------------------
    // A size given from outside (code or a layout) is kept; until then widgets with a picture
    // follow the picture's size. `useNaturalSize` goes back to following it.
    void setContentSize(const Size& size) override;
    void useNaturalSize();
    bool hasCustomSize() const { return customSize_; }

    void onEnter() override;
    void onExit() override;

protected:
    // The listener's callbacks; subclasses extend them (a scroll view drags).
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Containers that want to see their children's touches (scroll views) return true and get
    // each event of a touch a descendant took.
    virtual bool interceptsChildTouches() const { return false; }
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Containers whose children are only hit inside the container's own rectangle.
    virtual bool clipsChildHits() const { return false; }

    // The size the widget has without a custom size (its picture's); a plain widget keeps
    // whatever size it has.
    virtual Size naturalSize() const { return getContentSize(); }
    // Re-applies the natural size unless a custom one was given.
    void refreshNaturalSize();
    // Hook for subclasses when the content size changes.
    virtual void onSizeChanged() {}

    void emitTouchEvent(TouchEventType type);

private:
    Widget* findInterceptor() const;
    bool insideClippingAncestors(const Vec2& worldPoint) const;
    void finishTouch(Touch* touch, bool cancelled);

    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    RefPtr<Touch> touch_;
    RefPtr<Widget> interceptor_;
    Vec2 beganPosition_, movePosition_, endPosition_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool highlighted_ = false;
    bool bright_ = true;
    bool tracking_ = false;
    bool customSize_ = false;
};

}  // namespace engine
