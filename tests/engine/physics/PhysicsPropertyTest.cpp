// Random boards from seeded generators: nothing turns to NaN, nothing leaves its walls, and
// the same seed plays the same way. Bad numbers make no body or are clamped.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using namespace engine;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Spans x 60 to 660 and y 140 to 1140, so its centre is (360, 640), the point the tests hand to
// walls.
const Rect kBox(60, 140, 600, 1000);

class PhysicsPropertyTest : public PhysicsTest {
protected:
    // A distribution is built anew for each draw, so no state outlives the call except that of
    // rng_. The seed then fixes the whole sequence, and one draw added or moved changes the rest
    // of the board.
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // The margin must exceed the furthest reach of the body placed at the point, or it starts
    // across a wall. It must also stay below 300, half the box's width, to keep lo under hi.
    Vec2 inside(float margin) {
        return Vec2(uniform(kBox.origin.x + margin, kBox.origin.x + kBox.size.width - margin),
                    uniform(kBox.origin.y + margin, kBox.origin.y + kBox.size.height - margin));
    }

    // Walls, a few static lines inside and up to a dozen dynamic circles and boxes thrown about.
    void buildBoard(unsigned seed) {
        // Reseeding for each board makes it depend on its own seed alone, not on the boards built
        // before it.
        rng_.seed(seed);
        walls(kBox.size, Vec2(kBox.origin.x + kBox.size.width / 2, kBox.origin.y + kBox.size.height / 2));
        for (int i = pick(0, 3); i > 0; --i) {
            std::vector<Vec2> points;
            for (int p = pick(2, 6); p > 0; --p) points.push_back(Vec2(uniform(-120, 120), uniform(-120, 120)));
            const PhysicsMaterial material{1.0f, uniform(0, 1), uniform(0, 1)};
            PhysicsBody* body = pick(0, 1) == 0 ? PhysicsBody::createEdgeChain(points, material, 2)
                                                : PhysicsBody::createEdgePolygon(points, material, 2);
            // Null is a normal outcome here: a polygon drawn with two points is refused, and the
            // board goes on without that line. Points lie at most 120 from the origin on each
            // axis, so a margin of 130 keeps the lines off the walls.
            if (body) place(body, inside(130));
        }
        for (int i = pick(3, 12); i > 0; --i) {
            const PhysicsMaterial material{uniform(0.1f, 5), uniform(0, 1), uniform(0, 1)};
            const float size = uniform(4, 30);
            PhysicsBody* body = pick(0, 1) == 0 ? PhysicsBody::createCircle(size, material)
                                                : PhysicsBody::createBox(Size(size * 2, uniform(8, 60)), material);
            // No null check is needed: the radius is at least 4 and both sides of a box at least
            // 8, all finite.
            body->setVelocity(Vec2(uniform(-800, 800), uniform(-800, 800)));
            body->setAngularVelocity(uniform(-720, 720));
            // The largest box, 60 by 60, reaches about 42.4 from its centre to a corner, so 45
            // keeps it inside at whatever angle.
            place(body, inside(45));
        }
    }

    // Keeps the order of getBodies, so two runs match only if that order repeats as well.
    std::vector<Vec2> dynamicPositions() const {
        std::vector<Vec2> positions;
        for (PhysicsBody* body : world()->getBodies())
            if (body->isDynamic()) positions.push_back(body->getPosition());
        return positions;
    }

    std::mt19937 rng_;
};

TEST_F(PhysicsPropertyTest, RandomBoardsStayFiniteAndInsideTheirWalls) {
    constexpr float kTolerance = 1.0f;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        startPhysicsScene();
        buildBoard(seed);
        for (int check = 0; check < 10; ++check) {
            stepFrames(30);
            for (PhysicsBody* body : world()->getBodies()) {
                if (!body->isDynamic()) continue;
                const Vec2 p = body->getPosition();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(body->getAngularVelocity()));
                ASSERT_TRUE(std::isfinite(body->getNode()->getPosition().x));
                // The limits hold for the body's position, not its outline: x between 59 and 661,
                // y between 139 and 1141. A shape may overlap a wall without failing here.
                ASSERT_GT(p.x, kBox.origin.x - kTolerance);
                ASSERT_LT(p.x, kBox.origin.x + kBox.size.width + kTolerance);
                ASSERT_GT(p.y, kBox.origin.y - kTolerance);
                ASSERT_LT(p.y, kBox.origin.y + kBox.size.height + kTolerance);
            }
        }
    }
}

TEST_F(PhysicsPropertyTest, TheSameSeedAndFramesGiveTheSamePositionsBitForBit) {
    for (unsigned seed : {3u, 17u, 42u}) {
        SCOPED_TRACE(seed);
        std::vector<Vec2> runs[2];
        for (auto& positions : runs) {
            // The second run needs a scene of its own: bodies left from the first would make its
            // list longer and fail the size check.
            startPhysicsScene();
            buildBoard(seed);
            stepFrames(300);
            positions = dynamicPositions();
        }
        ASSERT_EQ(runs[0].size(), runs[1].size());
        // Bytes are stricter than float equality, as 0 and -0 differ. The size check has to come
        // first, because the length compared is that of the first run.
        EXPECT_EQ(std::memcmp(runs[0].data(), runs[1].data(), runs[0].size() * sizeof(Vec2)), 0);
    }
}

TEST_F(PhysicsPropertyTest, BadGeometryMakesNoBodyAndExtremeGeometryIsClamped) {
    const std::vector<Vec2> triangle{Vec2(0, 0), Vec2(10, 0), Vec2(0, 10)};
    // The bodies are created while this table is initialised; the loop below only looks at the
    // pointers. Each row has a single bad input, so why names the cause of a failure.
    const struct {
        PhysicsBody* body;
        const char* why;
    } refused[] = {
        {PhysicsBody::createCircle(kNaN), "NaN radius"},
        {PhysicsBody::createCircle(kInf), "infinite radius"},
        {PhysicsBody::createCircle(-5), "negative radius"},
        {PhysicsBody::createCircle(0), "zero radius"},
        {PhysicsBody::createCircle(5, {}, Vec2(kNaN, 0)), "NaN offset"},
        {PhysicsBody::createBox(Size(0, 10)), "zero width"},
        {PhysicsBody::createBox(Size(10, -1)), "negative height"},
        {PhysicsBody::createEdgeBox(Size(kInf, 10)), "infinite edge box"},
        {PhysicsBody::createEdgePolygon({}), "no points"},
        {PhysicsBody::createEdgePolygon({Vec2(0, 0), Vec2(10, 0)}), "a polygon of two points"},
        {PhysicsBody::createEdgePolygon({Vec2(0, 0), Vec2(kNaN, 0), Vec2(0, 10)}), "a NaN point"},
        {PhysicsBody::createEdgeChain({Vec2(1, 1)}), "a chain of one point"},
        {PhysicsBody::createEdgeChain({Vec2(1, 1), Vec2(1.1f, 1)}), "a chain with no edge of half a pixel"},
        {PhysicsBody::createEdgeChain(triangle, {}, 1, Vec2(0, kInf)), "an infinite offset"},
    };
    for (const auto& c : refused) EXPECT_EQ(c.body, nullptr) << c.why;

    PhysicsBody* huge = PhysicsBody::createCircle(1e30f);
    ASSERT_NE(huge, nullptr);
    EXPECT_LE(huge->getShape(0)->getRadius(), 1e5f);
    PhysicsBody* far = PhysicsBody::createEdgeChain({Vec2(-1e30f, 0), Vec2(1e30f, 0)});
    ASSERT_NE(far, nullptr);
    // A finite point that is too far is pulled in to exactly 1e5, while an infinite one makes the
    // chain null.
    EXPECT_EQ(far->getShape(0)->getPoints()[1].x, 1e5f);
    PhysicsBody* tiny = PhysicsBody::createBox(Size(1e-20f, 1e-20f));
    ASSERT_NE(tiny, nullptr);
    EXPECT_GT(tiny->getShape(0)->getPoints()[2].x, 0.2f);

    // Bad settings are ignored or clamped; the world keeps going.
    walls(kBox.size, Vec2(360, 640));
    place(huge, Vec2(360, 640));
    place(far, Vec2(360, 300));
    Node* node = place(tiny, Vec2(360, 640));
    // The bodies are already placed, so a bad value that got stored would reach the steps below.
    tiny->setVelocity(Vec2(kNaN, 1));
    tiny->setAngularVelocity(kInf);
    tiny->setMass(kNaN);
    huge->setMass(1e-38f);  // its inverse would overflow
    tiny->setPosition(Vec2(kInf, 0));
    tiny->getShape(0)->setRestitution(kNaN);
    tiny->getShape(0)->setFriction(-1);
    world()->setGravity(Vec2(kNaN, 0));
    // The whole vector is refused: if only the NaN x had been dropped, y would now be 0.
    EXPECT_EQ(world()->getGravity(), Vec2(0, kGravity));
    EXPECT_EQ(tiny->getShape(0)->getFriction(), 0);
    // Finite, so a test for NaN or infinity lets it through, yet its square of about 1e60 is
    // beyond the 3.4e38 a float can hold.
    tiny->setVelocity(Vec2(1e30f, -1e30f));
    stepFrames(120);
    EXPECT_TRUE(std::isfinite(tiny->getPosition().x) && std::isfinite(tiny->getPosition().y));
    EXPECT_TRUE(std::isfinite(node->getPosition().x));
    EXPECT_TRUE(std::isfinite(huge->getPosition().x) && std::isfinite(huge->getPosition().y));
}

}  // namespace
}  // namespace physics_test
