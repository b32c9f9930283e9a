// Who takes a touch: hit tests through visibility, scale, enabling and swallowing; the order
// and outcome of a button's events; callbacks that tear down their own panel.
#include <functional>

#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::Layout;
using engine::Node;
using engine::TouchEventType;
using engine::Vec2;
using Strings = std::vector<std::string>;

// Adds nothing to UiTest but the suite's name. GoogleTest builds a new fixture for each test, not
// for each row of a table, so the tests that loop over cases empty the scene themselves; a button
// left over from one case could take the next case's touch.
class WidgetTouchTest : public UiTest {};

// A catcher behind the button shares its log, so each case shows who got the touch and not just
// that the button did not. Opacity and brightness make no difference; a scale of 0 or being hidden
// does, whether set on the button or on its parent.
TEST_F(WidgetTouchTest, ButtonTakesTheTouchOnlyWhenReachable) {
    struct Case {
        const char* name;
        std::function<void(Button*, Node*)> change;
        bool taken;
    };
    const Case cases[] = {
        {"plain", [](Button*, Node*) {}, true},
        {"opacity 0", [](Button* b, Node*) { b->setOpacity(0); }, true},
        {"parent at opacity 0", [](Button*, Node* p) { p->setOpacity(0); }, true},
        {"disabled", [](Button* b, Node*) { b->setEnabled(false); }, false},
        {"not bright", [](Button* b, Node*) { b->setBright(false); }, true},
        {"touch disabled", [](Button* b, Node*) { b->setTouchEnabled(false); }, false},
        {"hidden", [](Button* b, Node*) { b->setVisible(false); }, false},
        {"parent hidden", [](Button*, Node* p) { p->setVisible(false); }, false},
        {"scale 0", [](Button* b, Node*) { b->setScale(0); }, false},
        {"scale x 0", [](Button* b, Node*) { b->setScaleX(0); }, false},
        {"parent scale 0", [](Button*, Node* p) { p->setScale(0); }, false},
        {"mirrored", [](Button* b, Node*) { b->setScaleX(-1); }, true},
        {"shrunk away from the point", [](Button* b, Node*) { b->setScale(0.01f); b->setPositionX(300); }, false},
        {"detached", [](Button* b, Node*) { b->removeFromParent(); }, false},
    };
    const Vec2 point(360, 640);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        addCatcher(scene(), log, "behind");
        Node* parent = Node::create();
        scene()->addChild(parent, 1);
        // The RefPtr keeps the button alive in the detached case, where its parent gives it up
        // before the tap.
        engine::RefPtr<Button> button = addButton(parent, point);
        button->addTouchEventListener(log.recorder("button"));
        c.change(button.get(), parent);
        tap(point);
        EXPECT_EQ(log.entries, c.taken ? Strings({"button:began", "button:ended"}) : Strings({"behind:began", "behind:ended"}));
        scene()->removeAllChildren();
        step(1.0 / 60);
    }
}

TEST_F(WidgetTouchTest, EventsArriveInOrderWithTheButtonAsSender) {
    Button* button = addButton(scene(), Vec2(360, 640));
    std::vector<std::pair<engine::Ref*, TouchEventType>> seen;
    // Both listeners append here, which lets the check below fix the click's place after ended.
    Strings order;
    button->addTouchEventListener([&](engine::Ref* sender, TouchEventType type) {
        seen.emplace_back(sender, type);
        order.push_back(eventName(type));
    });
    button->addClickEventListener([&](engine::Ref* sender) {
        EXPECT_EQ(sender, button);
        order.push_back("click");
    });
    press(Vec2(360, 640));
    EXPECT_TRUE(button->isHighlighted());
    // A move of 10 across and 5 up stays on the button, so the touch still finishes as ended, yet
    // the began and end positions can be told apart.
    moveTo(Vec2(370, 645));
    release(Vec2(370, 645));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(order, Strings({"began", "moved", "ended", "click"}));
    for (auto& [sender, type] : seen) EXPECT_EQ(sender, button);
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(360, 640));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(370, 645));
}

// The outcome depends on where the finger is lifted and on whether the button can still take
// touches. Out and back in loses the highlight at x 600, regains it at 360 and finishes as ended
// with one click; a button disabled while held gets canceled though the finger never left it.
TEST_F(WidgetTouchTest, ReleaseDecidesBetweenEndedAndCanceled) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 releaseAt;
        // Runs between the moves and the release. It is empty in the first three cases, and
        // calling an empty std::function throws, hence the check before the call.
        std::function<void(Button*)> meanwhile;
        const char* last;
    };
    const Vec2 inside(360, 640), outside(600, 640);
    const Case cases[] = {
        {"lifted inside", {}, inside, nullptr, "ended"},
        {"lifted outside", {outside}, outside, nullptr, "canceled"},
        {"out and back in", {outside, inside}, inside, nullptr, "ended"},
        {"disabled while held", {}, inside, [](Button* b) { b->setEnabled(false); }, "canceled"},
        {"hidden while held", {}, inside, [](Button* b) { b->setVisible(false); }, "canceled"},
        {"touch disabled while held", {}, inside, [](Button* b) { b->setTouchEnabled(false); }, "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        int clicks = 0;
        Button* button = addButton(scene(), inside);
        button->addTouchEventListener(log.recorder("b"));
        button->addClickEventListener([&](engine::Ref*) { ++clicks; });
        press(inside);
        for (const Vec2& p : c.moves) {
            moveTo(p);
            EXPECT_EQ(button->isHighlighted(), p == inside);
        }
        if (c.meanwhile) c.meanwhile(button);
        release(c.releaseAt);
        // Calling back() on an empty vector is undefined, so an empty log has to stop the test
        // here.
        ASSERT_FALSE(log.entries.empty());
        EXPECT_EQ(log.entries.back(), std::string("b:") + c.last);
        EXPECT_EQ(clicks, std::string(c.last) == "ended" ? 1 : 0);
        scene()->removeAllChildren();
    }
}

TEST_F(WidgetTouchTest, LostTouchEndsCanceled) {
    EventLog log;
    Button* button = addButton(scene(), Vec2(360, 640));
    button->addTouchEventListener(log.recorder("b"));
    press(Vec2(360, 640));
    // The position is still inside the button, where a release would have given ended, so canceled
    // here comes from the loss of the touch alone.
    input().dispatchTouchCancelled(0, Vec2(360, 640));
    EXPECT_EQ(log.entries, Strings({"b:began", "b:canceled"}));
    EXPECT_FALSE(button->isHighlighted());
}

// With swallowing off, both nodes follow the same touch and the front one gets each event first:
// button began, behind began, button ended, behind ended. With it on, the catcher sees nothing,
// not even the release.
TEST_F(WidgetTouchTest, SwallowingDecidesWhetherTheTouchGoesOnBehind) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallowing" : "passing through");
        EventLog log;
        addCatcher(scene(), log, "behind");
        Button* button = addButton(scene(), Vec2(360, 640), {100, 50}, 1);
        button->setSwallowTouches(swallow);
        button->addTouchEventListener(log.recorder("button"));
        tap(Vec2(360, 640));
        if (swallow) EXPECT_EQ(log.entries, Strings({"button:began", "button:ended"}));
        else EXPECT_EQ(log.entries, Strings({"button:began", "behind:began", "button:ended", "behind:ended"}));
        scene()->removeAllChildren();
        step(1.0 / 60);
    }
}

// Both buttons have the same place and size, so the z-order decides: 5 takes the touch from 1, and
// the order of adding does not matter.
TEST_F(WidgetTouchTest, FrontmostOfOverlappingButtonsTakesTheTouch) {
    EventLog log;
    Button* front = addButton(scene(), Vec2(360, 640), {100, 50}, 5);
    Button* back = addButton(scene(), Vec2(360, 640), {100, 50}, 1);  // added later, drawn earlier
    front->addTouchEventListener(log.recorder("front"));
    back->addTouchEventListener(log.recorder("back"));
    tap(Vec2(360, 640));
    EXPECT_EQ(log.entries, Strings({"front:began", "front:ended"}));
}

// The panel lies over one button and carries another. The tap at (360, 640) shows whether the
// panel stops touches; the one at (100, 100) shows that its child works even while the panel
// itself is disabled or takes no touches.
TEST_F(WidgetTouchTest, BlockingPanelStopsTouchesBelowIt) {
    struct Case {
        const char* name;
        std::function<void(Layout*)> setup;
        // True when the button below must get nothing. That takes a panel that is touch-enabled,
        // enabled, visible and swallowing; its opacity plays no part.
        bool blocks;
        bool childrenShown = true;
    };
    const Case cases[] = {
        {"touch-enabled", [](Layout* p) { p->setTouchEnabled(true); }, true},
        {"transparent", [](Layout* p) { p->setTouchEnabled(true); p->setOpacity(0); }, true},
        {"not touch-enabled", [](Layout*) {}, false},
        {"disabled", [](Layout* p) { p->setTouchEnabled(true); p->setEnabled(false); }, false},
        {"hidden", [](Layout* p) { p->setTouchEnabled(true); p->setVisible(false); }, false, false},
        {"not swallowing", [](Layout* p) { p->setTouchEnabled(true); p->setSwallowTouches(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        Button* below = addButton(scene(), Vec2(360, 640));
        below->addTouchEventListener(log.recorder("below"));
        Layout* panel = Layout::create();
        panel->setContentSize(engine::Size(720, 1280));
        scene()->addChild(panel, 10);
        c.setup(panel);
        Button* onPanel = addButton(panel, Vec2(100, 100));
        onPanel->addTouchEventListener(log.recorder("onPanel"));
        tap(Vec2(360, 640));
        EXPECT_EQ(log.entries, c.blocks ? Strings{} : Strings({"below:began", "below:ended"}));
        // The panel's own children are in front of it and still work (unless hidden with it).
        log.clear();
        tap(Vec2(100, 100));
        EXPECT_EQ(log.entries, c.childrenShown ? Strings({"onPanel:began", "onPanel:ended"}) : Strings{});
        scene()->removeAllChildren();
    }
}

TEST_F(WidgetTouchTest, ButtonThatRemovesItsPanelInItsCallbackIsSafe) {
    // Every stage at which a panel may close itself; ASan checks nothing is touched after.
    for (TouchEventType closeOn : {TouchEventType::Began, TouchEventType::Ended}) {
        SCOPED_TRACE(eventName(closeOn));
        Strings events;
        int clicks = 0;
        Layout* panel = Layout::create();
        scene()->addChild(panel);
        Button* close = addButton(panel, Vec2(360, 640));
        // closeOn and panel are captured by copy and so live inside the running callback. Reading
        // panel after the listener has been cleared works only if the callback is kept alive until
        // it returns, which is what this case exercises.
        close->addTouchEventListener([&, closeOn, panel](engine::Ref* sender, TouchEventType type) {
            events.push_back(eventName(type));
            if (type == closeOn) {
                // Replace the running callback and drop the last references to it and the panel.
                static_cast<Button*>(sender)->addTouchEventListener(nullptr);
                panel->removeFromParent();
            }
        });
        close->addClickEventListener([&](engine::Ref*) { ++clicks; });
        tap(Vec2(360, 640));
        step(1.0 / 60);  // drains the autorelease pool: the panel is gone now
        // close and panel may point to freed nodes by now, so the checks use only the recorded
        // locals and the scene.
        EXPECT_EQ(events.front(), "began");
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
        // Closed on the press: the release belongs to nobody. Closed on the release: the click
        // still follows the callback that closed it.
        EXPECT_EQ(clicks, closeOn == TouchEventType::Ended ? 1 : 0);
        tap(Vec2(360, 640));  // nothing left to reach
    }
}

TEST_F(WidgetTouchTest, ClickCallbackMayRemoveTheButtonItself) {
    Button* button = addButton(scene(), Vec2(360, 640));
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref* sender) {
        ++clicks;
        static_cast<Button*>(sender)->removeFromParent();
    });
    tap(Vec2(360, 640));
    step(1.0 / 60);
    tap(Vec2(360, 640));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, ReAddedWidgetTakesTouchesAgain) {
    EventLog log;
    // Once the scene has given the button up, this RefPtr still owns it, so the same object can be
    // added again. Its listener is set just once and has to survive the removal.
    engine::RefPtr<Button> button = addButton(scene(), Vec2(360, 640));
    button->addTouchEventListener(log.recorder("b"));
    button->removeFromParent();
    tap(Vec2(360, 640));
    EXPECT_TRUE(log.entries.empty());
    scene()->addChild(button.get());
    tap(Vec2(360, 640));
    EXPECT_EQ(log.entries, Strings({"b:began", "b:ended"}));
}

TEST_F(WidgetTouchTest, HitTestFollowsRotationAndAnchor) {
    Button* button = addButton(scene(), Vec2(360, 640), {200, 20});
    button->setRotation(90);  // now 20 wide and 200 tall on screen
    // This point is 80 above the centre: inside the turned button's half height of 100, but
    // outside the 10 it had before turning. The next point, 80 to the right, is the reverse.
    EXPECT_TRUE(button->canTakeTouchAt(Vec2(360, 720)));
    EXPECT_FALSE(button->canTakeTouchAt(Vec2(440, 640)));
    button->setRotation(0);
    button->setAnchorPoint(Vec2(0, 0));  // now extends right and up from the position
    // The button now covers x 360 to 560 and y 640 to 660. With a centred anchor it would cover
    // 260 to 460 and 630 to 650, and both answers would be the opposite.
    EXPECT_TRUE(button->canTakeTouchAt(Vec2(540, 655)));
    EXPECT_FALSE(button->canTakeTouchAt(Vec2(350, 635)));
}

}  // namespace
}  // namespace ui_test
