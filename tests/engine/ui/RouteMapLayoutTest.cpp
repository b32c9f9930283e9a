// A map panel as the events build them: a tall scrolling map whose path of 376 points carries
// each point's kind in its custom property, a progress bar filled by tweens, and a timeline
// whose frame the panel reads back. The fixture is widgets/route_map.layout.json.
#include <map>

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::findChild;
using engine::Node;
using engine::ScrollView;
using engine::Vec2;

constexpr int kNumberedPoints = 375;  // plus the start point: 376 in all
constexpr float kMapHeight = 1280, kInnerHeight = 3000;

class RouteMapLayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = engine::LayoutReader::createNode("widgets/route_map");
        ASSERT_NE(root, nullptr) << engine::LayoutDiagnostics::instance().report();
        scene()->addChild(root);
        map = findChild<ScrollView>(root, "map");
        ASSERT_NE(map, nullptr);
        path = map->getChildByName("path");
        ASSERT_NE(path, nullptr);
    }
    void TearDown() override {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        UiTest::TearDown();
    }
    Node* point(int i) const { return path->getChildByName("point" + std::to_string(i)); }

    Node* root = nullptr;
    ScrollView* map = nullptr;
    Node* path = nullptr;
};

TEST_F(RouteMapLayoutTest, EveryPathPointAndItsKindIsReadFromTheLayout) {
    ASSERT_NE(path->getChildByName("start"), nullptr);
    std::map<std::string, int> kinds;
    for (int i = 0; i < kNumberedPoints; ++i) {
        Node* p = point(i);
        ASSERT_NE(p, nullptr) << i;
        ++kinds[engine::getCustomProperty(p)];
    }
    EXPECT_EQ(path->getChildrenCount(), size_t(kNumberedPoints + 1));
    // The fixture's kinds repeat 0, 1, 0, 2, 3 along the path; 0 is written as no property.
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"", 150}, {"1", 75}, {"2", 75}, {"3", 75}}));
    EXPECT_EQ(engine::getCustomProperty(point(374)), "3");
    EXPECT_EQ(engine::getCustomProperty(path), "");

    // A second load is a tree of its own with the same properties, whatever the first was given.
    engine::getCustomProperty(point(1));
    Node* again = engine::LayoutReader::createNode("widgets/route_map");
    ASSERT_NE(again, nullptr);
    Node* otherPath = findChild<ScrollView>(again, "map")->getChildByName("path");
    EXPECT_NE(otherPath, path);
    EXPECT_EQ(engine::getCustomProperty(otherPath->getChildByName("point1")), "1");
}

TEST_F(RouteMapLayoutTest, TheMapScrollsByPercentWithoutTakingTouchesFromListenersBehind) {
    EXPECT_EQ(map->getInnerContainerSize().height, kInnerHeight);
    std::vector<ScrollView::EventType> events;
    map->addScrollEventListener([&](engine::Ref*, ScrollView::EventType type) { events.push_back(type); });

    // 100 % shows the bottom of the path, where it starts; 0 % its far end.
    map->jumpToPercentVertical(100);
    EXPECT_EQ(map->getInnerContainerPosition().y, 0);
    const float startY = path->getChildByName("start")->convertToWorldSpace(Vec2()).y;
    map->scrollToPercentVertical(50, 1.0f, false);
    stepFrames(30);
    EXPECT_NEAR(map->getInnerContainerPosition().y, (kMapHeight - kInnerHeight) / 4, 0.01);
    stepFrames(30);
    EXPECT_FLOAT_EQ(map->getScrolledPercentVertical(), 50);
    EXPECT_NEAR(path->getChildByName("start")->convertToWorldSpace(Vec2()).y - startY,
                (kMapHeight - kInnerHeight) / 2, 0.01);
    EXPECT_EQ(std::count(events.begin(), events.end(), ScrollView::EventType::AutoscrollEnded), 1);

    // A fixed-priority listener behind the map still gets a tap on the map.
    int behind = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++behind, true; };
    input().addEventListenerWithFixedPriority(listener, 1);
    tap(Vec2(360, 640));
    EXPECT_EQ(behind, 1);
    input().removeEventListener(listener);
}

TEST_F(RouteMapLayoutTest, TheBarTweensPastItsEndAndBackWithOneCallbackEach) {
    auto* bar = findChild<engine::LoadingBar>(root, "progress");
    ASSERT_NE(bar, nullptr);
    int filled = 0, emptied = 0;
    // Asked for 130 %, the bar passes 100 at 100/130 of the second and holds full.
    bar->runAction(engine::Sequence::create(
        engine::ProgressTo::create(1.0, 130), engine::CallFunc::create([&] { ++filled; }),
        engine::ProgressTo::create(2.5, 0), engine::CallFunc::create([&] { ++emptied; })));
    stepFrames(30);
    EXPECT_NEAR(bar->getPercent(), 65, 1e-3);
    stepFrames(30);
    EXPECT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(filled, 1);
    // The way back starts from what the bar shows, not from the 130 asked for.
    stepFrames(75);
    EXPECT_NEAR(bar->getPercent(), 50, 1e-3);
    stepFrames(75);
    EXPECT_EQ(bar->getPercent(), 0);
    stepFrames(30);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(emptied, 1);
}

TEST_F(RouteMapLayoutTest, TheTimelineReportsTheFrameItShowsAtAnySpeed) {
    engine::Timeline* timeline = engine::Timeline::create("widgets/route_map");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    Node* badge = root->getChildByName("badge");
    timeline->gotoFrameAndPlay(0, 400, false);
    stepFrames(370);
    EXPECT_EQ(timeline->getCurrentFrame(), 370);
    EXPECT_NEAR(badge->getPositionX(), 600 - 400 * 370 / 400.0, 1e-3);

    timeline->setTimeSpeed(0.5f);
    stepFrames(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 380);
    stepFrames(100);
    EXPECT_EQ(timeline->getCurrentFrame(), 400);  // a range played once stops on its end
    EXPECT_FALSE(timeline->isPlaying());

    timeline->setTimeSpeed(1);
    ASSERT_TRUE(timeline->play("rest", false));
    stepFrames(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 70);
    EXPECT_NEAR(badge->getPositionX(), 600 - 400 * 70 / 400.0, 1e-3);
    EXPECT_FALSE(timeline->play("no such range", false));
    EXPECT_EQ(timeline->getCurrentFrame(), 70);
    engine::LayoutDiagnostics::instance().clear();  // the unknown range is recorded, as it should be
}

TEST_F(RouteMapLayoutTest, TintAndFadeReachEveryLayoutChild) {
    Node* badge = root->getChildByName("badge");
    Node* shine = engine::findPath(badge, "icon/shine");
    ASSERT_NE(shine, nullptr);
    root->setOpacity(128);
    badge->setColor(engine::Color3B(200, 200, 200));
    shine->setColor(engine::Color3B(255, 128, 0));
    EXPECT_EQ(shine->getDisplayedOpacity(), 128);
    EXPECT_EQ(shine->getDisplayedColor(), engine::Color3B(200, 100, 0));
    badge->runAction(engine::FadeTo::create(0.5, 0));
    stepFrames(30);
    EXPECT_EQ(shine->getDisplayedOpacity(), 0);
}

}  // namespace
}  // namespace ui_test
