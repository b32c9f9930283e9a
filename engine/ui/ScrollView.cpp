#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {

const char* const kAutoScrollKey = "scroll_view.autoscroll";
// Float frame times summed over a scroll: it counts as arrived this close to its end.
constexpr double kTimeEpsilon = 1e-6;

float clampPercent(float p) {
    if (std::isnan(p)) return 0;
    return p < 0 ? 0 : (p > 100 ? 100 : p);
}

bool scrollsVertically(ScrollView::Direction d) {
    return d == ScrollView::Direction::Vertical || d == ScrollView::Direction::Both;
}

bool scrollsHorizontally(ScrollView::Direction d) {
    return d == ScrollView::Direction::Horizontal || d == ScrollView::Direction::Both;
}

}  // namespace

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    if (!inner_) return false;
    Node::addChild(inner_.get(), 0);
    setTouchEnabled(true);
    setSwallowTouches(false);
    return true;
}

// --- inner container ------------------------------------------------------------------------

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerContainerSize(const Size& size) {
    requestedInner_ = Size(size.width > 0 && std::isfinite(size.width) ? size.width : 0,
                           size.height > 0 && std::isfinite(size.height) ? size.height : 0);
    applyInnerSize(getContentSize());
}

void ScrollView::onSizeChanged() {
    if (!inner_) return;
    Size old = lastView_;
    applyInnerSize(old);
}

void ScrollView::applyInnerSize(const Size& oldView) {
    const Size view = getContentSize();
    lastView_ = view;
    const Size oldInner = inner_->getContentSize();
    const Size inner(std::max(requestedInner_.width, view.width), std::max(requestedInner_.height, view.height));
    // The content's top edge stays as far below the window's top as it was.
    const Vec2 p = inner_->getPosition();
    const float topGap = oldView.height - (p.y + oldInner.height);
    inner_->setContentSize(inner);
    Vec2 next(p.x, view.height - topGap - inner.height);
    next = clampPosition(next);
    inner_->setPosition(next);
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveContainer(position, false); }

bool ScrollView::showsContentBand(float bottom, float top) const {
    const float offset = inner_->getPositionY();
    return top + offset > 0 && bottom + offset < getContentSize().height;
}

void ScrollView::setScrollBarWidth(float width) { scrollBarWidth_ = width > 0 && std::isfinite(width) ? width : 0; }

Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampPosition(const Vec2& p) const {
    const Vec2 lo = minPosition();
    return Vec2(clampf(p.x, lo.x, 0), clampf(p.y, lo.y, 0));
}

Vec2 ScrollView::positionForPercent(const Vec2& percent, bool vertical, bool horizontal) const {
    const Vec2 lo = minPosition();
    Vec2 p = inner_->getPosition();
    if (horizontal) p.x = lo.x * clampPercent(percent.x) / 100.0f;
    if (vertical) p.y = lo.y * (1.0f - clampPercent(percent.y) / 100.0f);
    return p;
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minPosition().y;
    if (lo >= 0) return 0;
    return clampPercent((1.0f - inner_->getPositionY() / lo) * 100.0f);
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minPosition().x;
    if (lo >= 0) return 0;
    return clampPercent(inner_->getPositionX() / lo * 100.0f);
}

void ScrollView::moveContainer(const Vec2& position, bool scrolling) {
    const Vec2 before = inner_->getPosition();
    if (position == before) return;
    RefPtr<ScrollView> keep(this);
    inner_->setPosition(position);
    emit(EventType::ContainerMoved);
    if (scrolling) emit(EventType::Scrolling);
    const Vec2 lo = minPosition();
    if (position.y != before.y) {
        if (position.y == lo.y) emit(EventType::ScrollToTop);
        if (position.y == 0) emit(EventType::ScrollToBottom);
    }
    if (position.x != before.x) {
        if (position.x == 0) emit(EventType::ScrollToLeft);
        if (position.x == lo.x) emit(EventType::ScrollToRight);
    }
}

void ScrollView::emit(EventType type) {
    if (!scrollCallback_) return;
    RefPtr<ScrollView> keep(this);
    ScrollCallback callback = scrollCallback_;
    callback(this, type);
}

// --- animated scrolling ---------------------------------------------------------------------

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll(positionForPercent(Vec2(0, percent), true, false), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll(positionForPercent(Vec2(percent, 0), false, true), seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated) {
    startAutoScroll(positionForPercent(percent, true, true), seconds, attenuated);
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    moveContainer(positionForPercent(Vec2(0, percent), true, false), false);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    moveContainer(positionForPercent(Vec2(percent, 0), false, true), false);
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    stopAutoScroll();
    moveContainer(positionForPercent(percent, true, true), false);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    stopAutoScroll();
    RefPtr<ScrollView> keep(this);
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        moveContainer(target, true);
        emit(EventType::AutoscrollEnded);
        return;
    }
    autoScrolling_ = true;
    autoAttenuated_ = attenuated;
    autoFrom_ = inner_->getPosition();
    autoTo_ = target;
    autoElapsed_ = 0;
    autoDuration_ = seconds;
    schedule([this](float dt) { stepAutoScroll(dt); }, 0, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    if (!autoScrolling_) return;
    RefPtr<ScrollView> keep(this);
    autoElapsed_ += dt;
    double t = autoElapsed_ / autoDuration_;
    if (t >= 1.0 - kTimeEpsilon) {
        stopAutoScroll();
        moveContainer(autoTo_, true);
        emit(EventType::AutoscrollEnded);
        return;
    }
    if (autoAttenuated_) t = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    const float f = static_cast<float>(t);
    moveContainer(autoFrom_ + (autoTo_ - autoFrom_) * f, true);
}

// --- dragging -------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    bool claimed = Layout::onTouchBegan(touch, event);
    if (claimed && isTracking()) beginDrag(touch, nullptr);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchMoved(touch, event);
    moveDrag(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch, event);
    endDrag(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch, event);
    endDrag(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> keep(this);
    switch (type) {
        case TouchEventType::Began:
            if (isTouchable()) beginDrag(touch, sender);
            break;
        case TouchEventType::Moved: moveDrag(touch); break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled: endDrag(touch); break;
    }
}

void ScrollView::beginDrag(Touch* touch, Widget* sender) {
    if (!touch) return;
    // The same touch can arrive twice: from a widget inside and on this view's own listener.
    if (dragTouch_.get() == touch) {
        if (sender && !dragging_ && !dragSender_) dragSender_ = sender;
        return;
    }
    dragTouch_ = touch;
    dragSender_ = sender;
    dragStart_ = convertToNodeSpace(touch->getLocation());
    containerStart_ = inner_->getPosition();
    dragging_ = false;
}

void ScrollView::moveDrag(Touch* touch) {
    if (!touch || dragTouch_.get() != touch || direction_ == Direction::None) return;
    RefPtr<ScrollView> keep(this);
    // Measured from where the touch began, so seeing one move twice changes nothing.
    Vec2 d = convertToNodeSpace(touch->getLocation()) - dragStart_;
    if (!scrollsHorizontally(direction_)) d.x = 0;
    if (!scrollsVertically(direction_)) d.y = 0;
    if (!(std::isfinite(d.x) && std::isfinite(d.y))) return;
    if (!dragging_) {
        if (d.length() <= kDragThreshold) return;
        dragging_ = true;
        stopAutoScroll();
        emit(EventType::ScrollingBegan);
        if (RefPtr<Widget> sender = std::move(dragSender_)) sender->cancelTouchFromAncestor();
        if (dragTouch_.get() != touch) return;  // a callback ended the drag
    }
    moveContainer(clampPosition(containerStart_ + d), true);
}

void ScrollView::endDrag(Touch* touch) {
    if (!touch || dragTouch_.get() != touch) return;
    const bool wasDragging = dragging_;
    dragTouch_.reset();
    dragSender_.reset();
    dragging_ = false;
    if (wasDragging) emit(EventType::ScrollingEnded);
}

void ScrollView::onExit() {
    dragTouch_.reset();
    dragSender_.reset();
    dragging_ = false;
    Layout::onExit();
}

// --- tree -----------------------------------------------------------------------------------

void ScrollView::addChild(Node* child) { inner_->addChild(child); }

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == inner_.get()) inner_->removeChild(child, cleanup);
    else Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

// --- drawing --------------------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor) {
    if (!isVisible()) return;
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    // Content scrolled past the window's edges is cut there (turned, the window's upright
    // bounds cut it).
    const Size view = getContentSize();
    const Renderer::ClipScope clip = renderer.beginClip(world.applyToRect(Rect(0, 0, view.width, view.height)));
    Layout::visit(renderer, parentTransform, parentOpacity, parentColor);
    renderer.endClip(clip);
    if (!scrollBarEnabled_ || scrollBarWidth_ <= 0) return;
    // A thin bar along the right (and bottom) edge shows where the window is in the content.
    const uint8_t opacity = static_cast<uint8_t>(unsigned(getOpacity()) * parentOpacity / 255);
    const Color4B barColor(64, 64, 64, static_cast<uint8_t>(opacity * 3 / 5));
    const Size inner = inner_->getContentSize();
    const Vec2 pos = inner_->getPosition();
    if (scrollsVertically(direction_) && inner.height > view.height && view.height > 0) {
        const float length = view.height * view.height / inner.height;
        const float y = -pos.y * view.height / inner.height;
        renderer.addQuad(nullptr, world * AffineTransform{1, 0, 0, 1, view.width - scrollBarWidth_, y},
                         Size(scrollBarWidth_, length), Rect(0, 0, 1, 1), barColor);
    }
    if (scrollsHorizontally(direction_) && inner.width > view.width && view.width > 0) {
        const float length = view.width * view.width / inner.width;
        const float x = -pos.x * view.width / inner.width;
        renderer.addQuad(nullptr, world * AffineTransform{1, 0, 0, 1, x, 0}, Size(length, scrollBarWidth_),
                         Rect(0, 0, 1, 1), barColor);
    }
}

}  // namespace engine
