#include <gtest/gtest.h>

#include <string>

#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/hud/NodeTicketCounter.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::NodeTicketCounter;

constexpr int kChannel = 7;
constexpr const char* kPicture = "bubbles/ticket_treasure.png";

int runLasts() { return 3600; }
int runOver() { return 0; }

class TicketCounterTest : public hudtest::HudTest {
protected:
    NodeTicketCounter* counter(int (*remaining)()) {
        engine::Node* node = engine::Node::create();
        runningScene()->addChild(node);
        NodeTicketCounter* made = NodeTicketCounter::create(kChannel, kPicture, remaining);
        made->setPosition(600, 300);
        made->attachToLayout(node, runningScene());
        return made;
    }
    static int flying(const NodeTicketCounter* c) {
        int n = 0;
        for (const engine::Node* child : c->getChildren()) n += child != c->look();
        return n;
    }
};

// Tickets count the moment their bubble pops (a level won while they fly has them all); the
// label goes up as the ticket lands on the counter's own ticket.
TEST_F(TicketCounterTest, TicketsCountAtOnceAndShowWhenTheyLand) {
    NodeTicketCounter* c = counter(&runLasts);
    ASSERT_NE(c->look(), nullptr);
    ASSERT_NE(c->label(), nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->label()->getString(), "x0");
    c->flyTicketsIn(engine::Vec2(360, 900), 3);
    EXPECT_EQ(c->count(), 3);
    EXPECT_EQ(c->label()->getString(), "x0") << "still on its way";
    EXPECT_EQ(flying(c), 1);
    step(NodeTicketCounter::kFlightSeconds + 0.1);
    EXPECT_EQ(c->label()->getString(), "x3");
    EXPECT_EQ(flying(c), 0) << "the flying ticket is gone once it landed";
    expectEverythingFound();
}

// Outside the run no ticket bubbles come, and the counter stays out of sight (still counting).
TEST_F(TicketCounterTest, OutsideTheRunTheCounterIsHiddenButCounts) {
    NodeTicketCounter* c = counter(&runOver);
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(c->look(), nullptr);
    c->flyTicketsIn(engine::Vec2(360, 900), 2);
    EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(flying(c), 0);
}

}  // namespace
