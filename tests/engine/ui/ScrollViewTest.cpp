// Scroll views: the inner container's geometry and percents, children found through it,
// timed scrolls that land exactly, drags that clamp, and taps that still reach the content.
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using Strings = std::vector<std::string>;
using EventType = ScrollView::EventType;

class ScrollViewTest : public UiTest {
protected:
    // A 300 x 400 window at (210, 440) over a 300 x 1200 content.
    ScrollView* addList(Size inner = {300, 1200}) {
        ScrollView* v = ScrollView::create();
        v->setContentSize(Size(300, 400));
        v->setInnerContainerSize(inner);
        v->setPosition(Vec2(210, 440));
        scene()->addChild(v, 1);
        return v;
    }
    std::vector<EventType> events;
    void record(ScrollView* v) {
        v->addScrollEventListener([this](engine::Ref*, EventType type) { events.push_back(type); });
    }
    size_t count(EventType type) const { return static_cast<size_t>(std::count(events.begin(), events.end(), type)); }
};

TEST_F(ScrollViewTest, InnerContainerStartsAtTheTopAndPercentsMapToItsRange) {
    ScrollView* v = addList();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -800));  // the top of the content shows
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 0);
    struct Case {
        float percent;
        float y;
    };
    const Case cases[] = {{0, -800}, {100, 0}, {25, -600}, {-10, -800}, {250, 0}, {NAN, -800}, {INFINITY, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        v->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, c.y);
    }
    v->jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 25);

    v->setDirection(ScrollView::Direction::Both);
    v->setInnerContainerSize(Size(900, 1200));
    v->jumpToPercentHorizontal(50);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().x, -300);
    EXPECT_FLOAT_EQ(v->getScrolledPercentHorizontal(), 50);
}

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheWindow) {
    ScrollView* v = addList(Size(100, 100));
    EXPECT_EQ(v->getInnerContainerSize(), Size(300, 400));
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
    // Nothing to scroll: percents read 0 and jumps stay put.
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 0);
    v->jumpToBottom();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
    // A wider window later still fits the content asked for, and the top stays in place.
    v->setInnerContainerSize(Size(300, 1000));
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -600));
    v->setContentSize(Size(300, 500));
    EXPECT_EQ(v->getInnerContainerSize(), Size(300, 1000));
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -500));
    v->setContentSize(Size(300, 1200));
    EXPECT_EQ(v->getInnerContainerSize(), Size(300, 1200));
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerAndAreFoundThroughTheView) {
    ScrollView* v = addList();
    v->setName("list");
    Button* item = Button::create();
    v->addChild(item, 0, std::string("Item2"));
    engine::Node* tagged = engine::Node::create();
    v->addChild(tagged, 0, 42);
    EXPECT_EQ(item->getParent(), v->getInnerContainer());
    // Through a plain Node pointer too: layout code only sees nodes.
    const engine::Node* asNode = v;
    EXPECT_EQ(asNode->getChildByName("Item2"), item);
    EXPECT_EQ(asNode->getChildByName<Button>("Item2"), item);
    EXPECT_EQ(asNode->getChildByTag(42), tagged);
    EXPECT_EQ(scene()->findByPath("list/Item2"), item);
    EXPECT_EQ(engine::findChild(v, "Item2"), item);
    v->removeChildByName("Item2");
    EXPECT_EQ(asNode->getChildByName("Item2"), nullptr);
    v->removeAllChildren();
    EXPECT_EQ(v->getInnerContainer()->getChildrenCount(), 0u);
    ASSERT_EQ(v->getChildrenCount(), 1u);  // the inner container itself stays
    EXPECT_EQ(v->getChildren()[0], v->getInnerContainer());
}

TEST_F(ScrollViewTest, TimedScrollLandsExactlyAtItsEndFrame) {
    for (bool attenuated : {false, true}) {
        SCOPED_TRACE(attenuated ? "attenuated" : "linear");
        events.clear();
        ScrollView* v = addList();
        record(v);
        v->scrollToPercentVertical(100, 0.5f, attenuated);  // 30 frames
        EXPECT_TRUE(v->isAutoScrolling());
        stepFrames(15);
        const float half = v->getInnerContainerPosition().y;
        if (attenuated) EXPECT_GT(half, -400);  // slows towards the end, so past halfway
        else EXPECT_NEAR(half, -400, 0.01);
        stepFrames(14);
        EXPECT_LT(v->getInnerContainerPosition().y, 0);
        EXPECT_EQ(count(EventType::AutoscrollEnded), 0u);
        stepFrames(1);
        EXPECT_EQ(v->getInnerContainerPosition().y, 0);
        EXPECT_FALSE(v->isAutoScrolling());
        EXPECT_EQ(count(EventType::AutoscrollEnded), 1u);
        EXPECT_EQ(count(EventType::ScrollToBottom), 1u);
        EXPECT_EQ(count(EventType::Scrolling), 30u);
        EXPECT_EQ(count(EventType::ContainerMoved), 30u);
        stepFrames(10);
        EXPECT_EQ(count(EventType::ContainerMoved), 30u);  // stopped for good
        scene()->removeAllChildren();
    }
}

TEST_F(ScrollViewTest, ScrollWithoutTimeArrivesAtOnce) {
    ScrollView* v = addList();
    record(v);
    v->scrollToPercentVertical(50, 0, false);
    EXPECT_EQ(v->getInnerContainerPosition().y, -400);
    EXPECT_EQ(events, (std::vector<EventType>{EventType::ContainerMoved, EventType::Scrolling,
                                              EventType::AutoscrollEnded}));
    events.clear();
    v->jumpToTop();  // a jump is not a scroll
    EXPECT_EQ(events, (std::vector<EventType>{EventType::ContainerMoved, EventType::ScrollToTop}));
}

TEST_F(ScrollViewTest, PositionSetDirectlyIsKeptAsGiven) {
    ScrollView* v = addList();
    record(v);
    v->setInnerContainerPosition(Vec2(0, 300));
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 300));
    EXPECT_EQ(count(EventType::ContainerMoved), 1u);
}

TEST_F(ScrollViewTest, ScrollEventCallbackMayRemoveTheView) {
    ScrollView* v = addList();
    int calls = 0;
    v->addScrollEventListener([&](engine::Ref* sender, EventType) {
        ++calls;
        static_cast<ScrollView*>(sender)->removeFromParent();
    });
    v->scrollToPercentVertical(100, 0.5f, false);
    stepFrames(40);
    EXPECT_GE(calls, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, TapsReachTheContentAndTheViewDoesNotSwallow) {
    EventLog log;
    addCatcher(scene(), log, "behind");
    ScrollView* v = addList();
    v->addTouchEventListener(log.recorder("view"));
    Button* item = addButton(v, Vec2(150, 1100), {200, 80});  // near the top: visible at the start
    item->addTouchEventListener(log.recorder("item"));
    // Window (210..510, 440..840); the content's y 1100 shows at 440 - 800 + 1100 = 740.
    tap(Vec2(360, 740));
    EXPECT_EQ(log.entries, Strings({"item:began", "item:ended"}));
    log.clear();
    tap(Vec2(360, 500));  // empty part of the window: the view takes it and lets it through
    EXPECT_EQ(log.entries, Strings({"view:began", "behind:began", "view:ended", "behind:ended"}));
    log.clear();
    // An item scrolled out of the window is not hit where it would lie.
    Button* hidden = addButton(v, Vec2(150, 100), {200, 80});
    hidden->addTouchEventListener(log.recorder("hidden"));
    tap(Vec2(360, 440 - 800 + 100));
    EXPECT_EQ(log.entries, Strings({"behind:began", "behind:ended"}));
}

TEST_F(ScrollViewTest, DragMovesTheContentClampsAndCancelsTheTouchedItem) {
    EventLog log;
    ScrollView* v = addList();
    record(v);
    Button* item = addButton(v, Vec2(150, 1100), {200, 80});
    item->addTouchEventListener(log.recorder("item"));
    press(Vec2(360, 740));
    moveTo(Vec2(360, 745));  // under the threshold: still a tap
    EXPECT_FALSE(v->isDragging());
    EXPECT_EQ(v->getInnerContainerPosition().y, -800);
    moveTo(Vec2(360, 940));  // 200 up: the content follows
    EXPECT_TRUE(v->isDragging());
    EXPECT_EQ(v->getInnerContainerPosition().y, -600);
    EXPECT_EQ(log.entries, Strings({"item:began", "item:moved", "item:canceled"}));
    moveTo(Vec2(365, 2000));  // far beyond the end: stops at the bottom; x does not move
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
    moveTo(Vec2(360, -2000));
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -800));
    release(Vec2(360, -2000));
    EXPECT_FALSE(v->isDragging());
    EXPECT_EQ(log.entries.back(), "item:canceled");  // nothing after the take-over
    EXPECT_EQ(count(EventType::ScrollingBegan), 1u);
    EXPECT_EQ(count(EventType::ScrollingEnded), 1u);
    EXPECT_EQ(count(EventType::ScrollToBottom), 1u);
    EXPECT_EQ(count(EventType::ScrollToTop), 1u);
}

TEST_F(ScrollViewTest, DragOverAPassThroughItemMovesTheContentOnce) {
    // The view sees such a touch twice, through the item and on its own listener.
    EventLog log;
    ScrollView* v = addList();
    v->addTouchEventListener(log.recorder("view"));
    Button* row = addButton(v, Vec2(150, 1100), {200, 80});
    row->setSwallowTouches(false);
    row->addTouchEventListener(log.recorder("row"));
    press(Vec2(360, 740));
    moveTo(Vec2(360, 790));
    moveTo(Vec2(360, 830));
    EXPECT_EQ(v->getInnerContainerPosition().y, -710);
    release(Vec2(360, 830));
    EXPECT_FALSE(v->isDragging());
    EXPECT_EQ(log.entries, Strings({"row:began", "view:began", "row:canceled", "view:moved", "view:moved",
                                    "view:ended"}));
}

TEST_F(ScrollViewTest, DisabledOrFixedViewDoesNotDrag) {
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "direction none" : "touch disabled");
        EventLog log;
        ScrollView* v = addList();
        if (mode == 0) v->setDirection(ScrollView::Direction::None);
        else v->setTouchEnabled(false);
        Button* item = addButton(v, Vec2(150, 1100), {200, 80});
        item->addTouchEventListener(log.recorder("item"));
        press(Vec2(360, 740));
        moveTo(Vec2(360, 940));
        release(Vec2(360, 940));
        EXPECT_EQ(v->getInnerContainerPosition().y, -800);
        EXPECT_EQ(log.entries.back(), "item:canceled");  // lifted away from the item, not taken over
        scene()->removeAllChildren();
    }
}

TEST_F(ScrollViewTest, ScrollBarWidthAcceptsZeroAndRefusesNonsense) {
    ScrollView* v = addList();
    EXPECT_FLOAT_EQ(v->getScrollBarWidth(), ScrollView::kDefaultScrollBarWidth);
    for (float bad : {-3.0f, NAN, INFINITY}) {
        v->setScrollBarWidth(bad);
        EXPECT_EQ(v->getScrollBarWidth(), 0);
    }
    v->setScrollBarWidth(0);
    EXPECT_EQ(v->getScrollBarWidth(), 0);
    // Drawn, a zero-width bar adds nothing; a visible one is one more quad.
    engine::Renderer renderer;
    renderer.enabled = true;
    v->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    const size_t without = renderer.commands().size();
    renderer.clear();
    v->setScrollBarWidth(6);
    v->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    EXPECT_EQ(renderer.commands().size(), without + 1);
}

}  // namespace
}  // namespace ui_test
