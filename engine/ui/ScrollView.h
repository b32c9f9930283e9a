#pragma once
// A scrolling panel. Its content size is the visible window; what scrolls is the inner
// container, a panel at least as large as the window, anchored at its bottom-left corner and
// placed in the window's coordinates (x from viewW - innerW up to 0, y from viewH - innerH up to
// 0). Children added to the scroll view go into the inner container, and child lookups by name
// or tag look there, so layouts and code address the content directly.
//
// Percents: vertical 0 shows the top of the content and 100 its bottom; horizontal 0 shows the
// left end and 100 the right end. With nothing to scroll a percent reads 0.
//
// Touch: the scroll view does not swallow, so widgets inside it and listeners behind it still
// get their touches. A touch that moves more than kDragThreshold along a scrolling direction
// becomes a drag: the inner container follows the finger, clamped to its range (no elastic
// overscroll), and a widget inside that took the touch gets Canceled. Children are only hit
// inside the window.
//
// Drawing: what the content draws is cut to the window (its upright bounds on the screen, and
// within any scroll view around it), so rows scroll in and out across its edges.
//
// Events (addScrollEventListener): ContainerMoved whenever the inner container moves through
// this class; Scrolling for moves by a drag or an animated scroll; ScrollToTop / Bottom / Left /
// Right when such a move arrives at that end; ScrollingBegan / ScrollingEnded around a drag;
// AutoscrollEnded when a scrollTo* call has arrived (at once for a time of 0).
#include <functional>

#include "engine/ui/Layout.h"

namespace engine {

class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        ContainerMoved,
        ScrollingBegan,
        ScrollingEnded,
        AutoscrollEnded,
    };
    using ScrollCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kDragThreshold = 10;
    static constexpr float kDefaultScrollBarWidth = 4;

    ENGINE_CREATE_FUNC(ScrollView)
    bool init() override;
    const char* typeName() const override { return "ScrollView"; }

    // --- inner container --------------------------------------------------------------------
    Layout* getInnerContainer() const { return inner_.get(); }
    // Never smaller than the window: a smaller size is raised to it (and kept as asked, so a
    // larger window later still fits). The top edge keeps its place in the window.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Placed as given, not clamped.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Whether a band of the content from height `bottom` up to `top` (in the inner container)
    // shows in the window, wholly or in part. Lists hide the rows that do not, to spare their
    // drawing; the clip cuts the rest at the window's edges.
    bool showsContentBand(float bottom, float top) const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // 0 hides the bar; negative or non-numbers count as 0.
    void setScrollBarWidth(float width);
    float getScrollBarWidth() const { return scrollBarWidth_; }
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    // Kept for layouts that set it; the container always stops at its ends.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }

    void addScrollEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    // --- scrolling --------------------------------------------------------------------------
    // Animated over `seconds` (0 or less: at once); `attenuated` slows down towards the end.
    // Percents are clamped to 0..100; a new scroll or a drag replaces a running one.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) { scrollToPercentHorizontal(100, seconds, attenuated); }
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    bool isAutoScrolling() const { return autoScrolling_; }
    bool isDragging() const { return dragging_; }
    void stopAutoScroll();

    // --- tree: children live in the inner container ------------------------------------------
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    using Node::getChildByName;
    using Node::getChildByTag;
    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;

    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    bool interceptsChildTouches() const override { return true; }
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool clipsChildHits() const override { return true; }
    void onSizeChanged() override;

private:
    // Lowest x and y the inner container takes (both <= 0); the highest are 0.
    Vec2 minPosition() const;
    Vec2 clampPosition(const Vec2& p) const;
    Vec2 positionForPercent(const Vec2& percent, bool vertical, bool horizontal) const;
    void applyInnerSize(const Size& oldView);
    void moveContainer(const Vec2& position, bool scrolling);
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    void stepAutoScroll(float dt);
    void beginDrag(Touch* touch, Widget* sender);
    void moveDrag(Touch* touch);
    void endDrag(Touch* touch);
    void emit(EventType type);

    RefPtr<Layout> inner_;
    Size requestedInner_;
    Size lastView_;
    Direction direction_ = Direction::Vertical;
    float scrollBarWidth_ = kDefaultScrollBarWidth;
    bool scrollBarEnabled_ = true;
    bool bounce_ = false;
    ScrollCallback scrollCallback_;

    bool autoScrolling_ = false;
    bool autoAttenuated_ = false;
    Vec2 autoFrom_, autoTo_;
    double autoElapsed_ = 0, autoDuration_ = 0;

    RefPtr<Touch> dragTouch_;
    RefPtr<Widget> dragSender_;  // the widget inside that took the touch, until the drag starts
    Vec2 dragStart_;             // in the scroll view's own space
    Vec2 containerStart_;
    bool dragging_ = false;
};

}  // namespace engine
