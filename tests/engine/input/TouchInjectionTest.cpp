// Touches that arrive in window pixels, and taps injected by the game itself: both must reach
// listeners exactly as a finger on the screen does.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/View.h"
#include "tests/engine/input/InputTest.h"

namespace {

using engine::Vec2;
using engine::View;
using input_test::InputTest;
using Calls = std::vector<std::string>;

class TouchInjectionTest : public InputTest {
protected:
    View* view() { return director()->getOpenGLView(); }
};

TEST_F(TouchInjectionTest, WindowPixelsAreConvertedThroughTheView) {
    struct Case {
        const char* what;
        engine::Size frame;
        engine::ResolutionPolicy policy;
        Vec2 pixel, design;
    };
    const Case cases[] = {
        {"half-size window", {360, 640}, engine::ResolutionPolicy::ExactFit, {180, 160}, {360, 960}},
        {"half-size corner", {360, 640}, engine::ResolutionPolicy::ExactFit, {0, 640}, {0, 0}},
        {"stretched", {1440, 1280}, engine::ResolutionPolicy::ExactFit, {720, 320}, {360, 960}},
        // 720 x 1000 shows the design at 0.78125, centred with 78.75-pixel bars at the sides.
        {"letterboxed", {720, 1000}, engine::ResolutionPolicy::ShowAll, {78.75f, 0}, {0, 1280}},
    };
    Vec2 seen, seenInView;
    auto* listener = listen(addNode(scene(), "n"), "n");
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen = t->getLocation();
        seenInView = t->getLocationInView();
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view()->setFrameSize(c.frame.width, c.frame.height);
        view()->setDesignResolutionSize(720, 1280, c.policy);
        dispatcher().dispatchTouchBeganInWindow(0, c.pixel);
        dispatcher().dispatchTouchEndedInWindow(0, c.pixel);
        EXPECT_FLOAT_EQ(seen.x, c.design.x);
        EXPECT_FLOAT_EQ(seen.y, c.design.y);
        EXPECT_FLOAT_EQ(seenInView.x, c.pixel.x);
        EXPECT_FLOAT_EQ(seenInView.y, c.pixel.y);
    }
}

TEST_F(TouchInjectionTest, TapInjectedFromAnOverlaysCallbackReachesTheButtonUnderIt) {
    // The tutorial's shape: a full-screen swallowing panel catches the real tap; on its end
    // the panel steps aside, injects a tap at the button's point (a design point turned into
    // window pixels as the game does: flipped, then times the view scale) and comes back.
    view()->setFrameSize(360, 640);
    engine::Node* button = addNode(scene(), "button", 0);
    button->setPosition(300, 900);
    button->setContentSize({120, 120});
    auto* onButton = listen(button, "button");
    onButton->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        engine::Rect box = button->getBoundingBox();
        bool hit = box.containsPoint(t->getLocation());
        calls.push_back(hit ? "button:began" : "button:missed");
        return hit;
    };
    auto* panel = listen(addNode(scene(), "panel", 10), "panel", true, true);
    panel->onTouchEnded = [&](engine::Touch*, engine::Event*) {
        calls.push_back("panel:ended");
        Vec2 target = button->getWorldPosition() + Vec2(60, 60);
        Vec2 flipped = director()->convertToGL(target);
        Vec2 pixel(flipped.x * view()->getScaleX(), flipped.y * view()->getScaleY());
        panel->setEnabled(false);
        dispatcher().dispatchTouchBeganInWindow(0, pixel);
        dispatcher().dispatchTouchEndedInWindow(0, pixel);
        panel->setEnabled(true);
    };

    dispatcher().dispatchTouchBeganInWindow(0, {5, 5});
    dispatcher().dispatchTouchEndedInWindow(0, {5, 5});
    EXPECT_EQ(calls, (Calls{"panel:began", "panel:ended", "button:began", "button:ended"}));
    EXPECT_EQ(dispatcher().getActiveTouch(), nullptr);

    // With the panel back, a real tap on the button is swallowed again.
    calls.clear();
    panel->onTouchEnded = nullptr;
    dispatcher().dispatchTouchBegan(0, {360, 960});
    dispatcher().dispatchTouchEnded(0, {360, 960});
    EXPECT_EQ(calls, (Calls{"panel:began"}));
}

}  // namespace
