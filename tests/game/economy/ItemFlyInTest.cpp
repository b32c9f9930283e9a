/*
 * Checks that a reward flown across the screen is credited exactly once, on arrival or earlier
 * when the flight cannot finish, and that icon bursts scatter their pieces and then remove
 * themselves. The tests start a flight or burst in the fixture's running scene, advance time with
 * step(), and compare counts and nodes just before and just after the moment of interest. Because
 * flights are found among the direct children of the scene, a flight under another parent is
 * judged only by its effect on the counts. Expected burst lifetimes come from the same property
 * string that the burst itself is configured with.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/NodeFlightPath.h"
#include "game/ui/NodeFlyingReward.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::FlightPathParams;
using game::GameItem;
using game::ItemInventory;

class ItemFlyInTest : public popuptest::PopupTest {
protected:
    // Scans only the direct children of the running scene and returns borrowed pointers in child
    // order. A flight leaves the scene on arrival, so take a new list after each step() that may
    // end one.
    std::vector<game::NodeFlyingReward*> flights() const {
        std::vector<game::NodeFlyingReward*> found;
        for (engine::Node* child : runningScene()->getChildren()) {
            if (auto* carrier = dynamic_cast<game::NodeFlyingReward*>(child)) found.push_back(carrier);
        }
        return found;
    }
};

TEST_F(ItemFlyInTest, TheItemIsCreditedWhenItArrivesNotBefore) {
    const engine::Vec2 from(100, 200), to(500, 900);
    ItemInventory::flyItemAndAdd(GameItem::unlimitedBoosterA, runningScene(), from, to, 30, 0.6f);
    const std::vector<game::NodeFlyingReward*> flying = flights();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->getPosition(), from);
    EXPECT_FLOAT_EQ(flying[0]->getScale(), 0.6f);
    // The two steps bracket the arrival: at 0.95 s nothing is credited, at 1.05 s the item is in
    // and its carrier is gone.
    step(0.95);
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterA), 0);
    step(0.1);
    // The amount 30 is in minutes, so 30 * 60 = 1800 seconds are left.
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterA), 1800);
    EXPECT_TRUE(flights().empty());
}

TEST_F(ItemFlyInTest, FlightsCurveDifferentlyAndEndExactlyAtTheTarget) {
    const engine::Vec2 from(100, 100), to(600, 100);
    const engine::Vec2 right = ItemInventory::curveControlPoint(from, to);
    const engine::Vec2 left = ItemInventory::curveControlPointLeft(from, to);
    // Flying along +x, the right-hand side is below the path and the left-hand side above it,
    // both half-way along and 0.15 to 0.35 of the length away.
    EXPECT_FLOAT_EQ(right.x, 350);
    // With a length of 500 the offset is 75 to 175, so right.y lies between -75 and 25 and left.y
    // is at least 175. The 0.01 absorbs float rounding.
    EXPECT_LE(right.y, 100 - 0.15f * 500 + 0.01f);
    EXPECT_GE(right.y, 100 - 0.35f * 500 - 0.01f);
    EXPECT_GE(left.y, 100 + 0.15f * 500 - 0.01f);

    ItemInventory::flyItemAndAdd(GameItem::wildBubble, runningScene(), from, to, 1, 1.0f);
    ItemInventory::flyItemAndAdd(GameItem::wildBubble, runningScene(), from, to, 1, 1.0f);
    step(0.5);
    const std::vector<game::NodeFlyingReward*> flying = flights();
    ASSERT_EQ(flying.size(), 2u);
    // Both flights got identical arguments, so any difference in position here comes from the
    // paths they were given.
    EXPECT_NE(flying[0]->getPosition(), flying[1]->getPosition());
    step(0.45);
    // The count starts at 3. Both flights are still in the air at 0.95 s; by 1.05 s each has added
    // 1, which gives 5.
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 3);
    step(0.1);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), 5);
}

TEST_F(ItemFlyInTest, ARewardIsNeverLostOnTheWay) {
    // No icon to show it with, or nowhere to show it: credited at once.
    ItemInventory::flyItemAndAdd(GameItem::greenBall, runningScene(), {0, 0}, {10, 10}, 4, 1.0f);
    // No step() comes before this check: 3 + 4 = 7 must hold as soon as the call returns.
    EXPECT_EQ(ItemInventory::itemCount(GameItem::greenBall), 7);
    EXPECT_TRUE(flights().empty());
    ItemInventory::flyItemAndAdd(GameItem::undo, nullptr, {0, 0}, {10, 10}, 2, 1.0f);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 5);

    // Its panel closes while it flies: credited then, and only once.
    engine::Node* panel = engine::Node::create();
    runningScene()->addChild(panel);
    // The panel is the parent here, so the flight's life is tied to the panel and not to the
    // scene.
    ItemInventory::flyItemAndAdd(GameItem::coins, panel, {0, 0}, {300, 300}, 250, 1.0f);
    step(0.5);
    EXPECT_EQ(game::CoinCounter::count(), 5000);
    panel->removeFromParent();
    EXPECT_EQ(game::CoinCounter::count(), 5250);
    // This runs well past the normal arrival time. A second credit would show as 5500.
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), 5250);

    // The scene changes while it flies.
    ItemInventory::flyItemAndAdd(GameItem::plusFiveBubbles, runningScene(), {0, 0}, {300, 300}, 6, 1.0f);
    step(0.2);
    // Replacing the scene 0.2 s into the flight must pay at once: 3 + 6 = 9 without another
    // step().
    run(engine::Scene::create());
    EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), 9);
}

TEST_F(ItemFlyInTest, BurstParametersAreReadFromTheProperty) {
    struct Case {
        const char* property;
        int time, start, end, distance;
    };
    // Keys and values alternate, parted by '*', and a key that is absent keeps its default: time
    // 1, start 30, end 0, distance 50. Skipping empty pieces matters for "*time*40*": if the
    // leading one counted, "time" would be taken as a value and the pairs would shift.
    const Case cases[] = {
        {"", 1, 30, 0, 50},
        {"ab", 1, 30, 0, 50},                       // shorter than 3 characters
        {"time", 1, 30, 0, 50},                     // one part
        {"time*40*", 40, 30, 0, 50},
        {"time*40*start*60*end*10*distance*80*", 40, 60, 10, 80},
        {"start*20*start*70*", 1, 70, 0, 50},       // the last value wins
        {"speed*9*end*5*time*", 1, 30, 5, 50},      // unknown keys and a key without a value
        {"*time*40*", 40, 30, 0, 50},               // empty pieces are skipped
        {"time*abc*end*7x*", 0, 30, 7, 50},         // numbers read as far as they go
        {"time*99999999999*", 1000000, 30, 0, 50},  // huge values are held in range
    };
    for (const Case& c : cases) {
        const FlightPathParams p = FlightPathParams::parse(c.property);
        EXPECT_EQ(p.time, c.time) << c.property;
        EXPECT_EQ(p.start, c.start) << c.property;
        EXPECT_EQ(p.end, c.end) << c.property;
        EXPECT_EQ(p.distance, c.distance) << c.property;
    }
    // A negative time yields a duration of zero, so step lengths derived from it cannot go
    // backwards.
    EXPECT_EQ(FlightPathParams::parse("time*-30*").baseSeconds(), 0.0);
}

TEST_F(ItemFlyInTest, ABurstScattersItsPiecesAndRemovesItself) {
    for (const char* layout : {"nt_chic_data_bound.csb", "nt_chic_winner.csb"}) {
        SCOPED_TRACE(layout);
        for (int animated = 0; animated < 2; ++animated) {
            // Kept, so that the effect can be looked at after it removed itself.
            engine::RefPtr<engine::Node> effect;
            engine::Node* holder = nullptr;
            // Both burst classes go through the same checks. Only creation and layoutNode() need
            // the concrete type; after that the test works on plain nodes.
            if (animated) {
                auto* burst = game::NodeAnimatedFlightPath::create();
                burst->setPosition(360, 640);
                burst->buildFromLayout(layout, runningScene());
                effect = burst;
                holder = burst->layoutNode()->getChildByName("icon_holder");
            } else {
                auto* burst = game::NodeFlightPath::create();
                burst->setPosition(360, 640);
                burst->buildFromLayout(layout, runningScene());
                effect = burst;
                holder = burst->layoutNode()->getChildByName("icon_holder");
            }
            ASSERT_NE(holder, nullptr);
            expectFoundEveryChild();
            // The limits are computed from the layout's own property, so they follow when that
            // property is edited.
            const FlightPathParams params = FlightPathParams::parse(engine::getCustomProperty(holder));
            ASSERT_FALSE(holder->getChildren().empty());
            for (engine::Node* piece : holder->getChildren()) {
                // The start value is divided by 200 and each piece may be up to 0.2 larger: a
                // start of 30 allows 0.15 to 0.35.
                EXPECT_GE(piece->getScale(), params.start / 200.0f - 0.001f);
                EXPECT_LE(piece->getScale(), params.start / 200.0f + 0.2f + 0.001f);
                EXPECT_GE(piece->getOpacity(), 128);
            }
            // Every piece is gone within the base time plus 0.25 s, the effect 0.3 s after it.
            step(params.baseSeconds() + 0.28);
            // 0.28 s falls between the two deadlines, so the holder is already empty while the
            // effect is still in the scene. The next 0.05 s passes the 0.3 s mark.
            EXPECT_TRUE(holder->getChildren().empty());
            EXPECT_EQ(effect->getParent(), runningScene());
            step(0.05);
            EXPECT_EQ(effect->getParent(), nullptr);
            // A higher count would mean that something still holds the finished effect.
            EXPECT_EQ(effect->getReferenceCount(), 1);  // only this test holds it
        }
    }
}

TEST_F(ItemFlyInTest, ABurstWithDefaultsAndAPieceAtTheOrigin) {
    const char* layout = R"({ "root": { "name": "burst", "children": [ { "name": "icon_holder", "children": [
        { "name": "centre", "position": [0, 0] }, { "name": "edge", "position": [100, 0] } ] } ] } })";
    ASSERT_TRUE(writable_.write("burst.layout.json", layout));
    // The search path is set to the writable directory, so the name "burst" resolves to the layout
    // just written.
    engine::FileUtils::instance().setSearchPaths({writable_.path()});
    auto* burst = game::NodeFlightPath::create();
    burst->buildFromLayout("burst", runningScene());
    ASSERT_NE(burst->layoutNode(), nullptr);
    engine::Node* holder = burst->layoutNode()->getChildByName("icon_holder");
    // These references keep the pieces alive after the burst drops them, because their final state
    // is read below.
    engine::RefPtr<engine::Node> centre(holder->getChildByName("centre"));
    engine::RefPtr<engine::Node> edge(holder->getChildByName("edge"));
    for (engine::Node* piece : {centre.get(), edge.get()}) {
        EXPECT_GE(piece->getScale(), 0.15f - 0.001f);
        EXPECT_LE(piece->getScale(), 0.35f + 0.001f);
    }
    // The holder is only borrowed, so this step must outlast the pieces but not the burst, which
    // goes 0.3 s after its base time.
    step(0.3);
    EXPECT_TRUE(holder->getChildren().empty());
    // The piece at the origin spun and faded where it was; the other flew outwards, to 0.5 to
    // 0.9 of its radius 100 plus 0.8 of the default distance 50.
    EXPECT_EQ(centre->getPosition(), engine::Vec2(0, 0));
    // The reach is 100 + 0.8 * 50 = 140, so x ends between 70 and 126. The piece started on the x
    // axis and moves straight out, so y stays 0.
    EXPECT_GE(edge->getPosition().x, 0.5f * 140 - 0.01f);
    EXPECT_LE(edge->getPosition().x, 0.9f * 140 + 0.01f);
    EXPECT_NEAR(edge->getPosition().y, 0, 0.01f);
    EXPECT_LE(centre->getScale(), 0.05f + 0.001f);
    EXPECT_EQ(centre->getOpacity(), 0);
}

}  // namespace
