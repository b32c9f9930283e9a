// A ball dropped onto a small peg board ends in the pocket the geometry predicts, the same
// way on every run.
#include <cmath>
#include <cstring>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using namespace engine;

// Walls from x 240 to 480 and y 400 to 900; a divider from the floor up to y 460 at x 360
// makes a left and a right pocket; the middle peg stands right above the divider and two
// pegs higher up stand over the pockets' middles.
constexpr float kDivider = 360;
constexpr float kPocketTop = 460;
constexpr float kBallRadius = 8;

enum Pocket { kLeft, kRight };

struct Landing {
    Vec2 position;
    Vec2 velocity;
};

class PhysicsBoardTest : public PhysicsTest {
protected:
    Landing drop(float x, long frames) {
        walls(Size(240, 500), Vec2(360, 650));
        place(PhysicsBody::createEdgeChain({Vec2(0, 0), Vec2(0, kPocketTop - 400)}), Vec2(kDivider, 400));
        for (const Vec2& peg : {Vec2(kDivider, 560), Vec2(300, 680), Vec2(420, 680)}) {
            PhysicsBody* body = PhysicsBody::createCircle(10, PhysicsMaterial{1.0f, 0.5f, 0.5f});
            body->setDynamic(false);
            place(body, peg);
        }
        Node* b = ball(kBallRadius, Vec2(x, 860));
        stepFrames(frames);
        PhysicsBody* body = static_cast<PhysicsBody*>(b->getComponent());
        return {body->getPosition(), body->getVelocity()};
    }
};

TEST_F(PhysicsBoardTest, BallRestsInThePocketUnderWhereItFellAndTheSameOnASecondRun) {
    const struct {
        float dropX;
        Pocket pocket;
        const char* why;
    } cases[] = {
        {256, kLeft, "clear of every peg, left"},
        {464, kRight, "clear of every peg, right"},
        {296, kLeft, "onto the left-hand side of the upper left peg"},
        {424, kRight, "onto the right-hand side of the upper right peg"},
        {354, kLeft, "onto the left of the middle peg above the divider"},
        {366, kRight, "onto the right of the middle peg above the divider"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        startPhysicsScene();
        const Landing first = drop(c.dropX, 3600);
        EXPECT_EQ(first.position.x < kDivider ? kLeft : kRight, c.pocket) << first.position.x;
        EXPECT_LT(first.position.y, kPocketTop);
        EXPECT_GT(first.position.y, 400);
        EXPECT_LT(std::hypot(first.velocity.x, first.velocity.y), 1.0f) << "still moving";

        startPhysicsScene();
        const Landing second = drop(c.dropX, 3600);
        EXPECT_EQ(std::memcmp(&first, &second, sizeof(Landing)), 0) << "a second run ended elsewhere";
    }
}

}  // namespace
}  // namespace physics_test
