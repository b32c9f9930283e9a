// Nodes keep their local and world transforms between changes; every change that moves a node
// must reach the answers of the node and of everything below it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using engine::AffineTransform;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

class NodeTransformCacheTest : public test_support::EngineTest {
protected:
    // grand > parent > child, each placed, sized and turned a little so that every setter
    // shows in the child's world transform.
    struct Chain {
        // Plain pointers that count no reference. The tree keeps the nodes alive, so a test that
        // detaches one has to retain it first.
        Node* grand;
        Node* parent;
        Node* child;
        // Level 0 is the top and 1 the middle; any other number answers with the child.
        Node* at(int level) const { return level == 0 ? grand : level == 1 ? parent : child; }
    };
    // Each call builds a separate chain with the same values and hangs it in the scene, so two
    // chains can be compared number by number.
    Chain makeChain() {
        Chain c{Node::create(), Node::create(), Node::create()};
        // The factor runs 1, 2, 3 down the chain: positions (30, 20), (60, 40), (90, 60) and
        // rotations 10, 20, 30. No two levels share a transform, so a mix-up between them shows.
        float k = 1;
        for (Node* n : {c.grand, c.parent, c.child}) {
            n->setPosition(30 * k, 20 * k);
            n->setContentSize(Size(40 * k, 24 * k));
            // The anchor is off the origin so that a change of content size moves the node's
            // transform too.
            n->setAnchorPoint(Vec2(0.25f, 0.5f));
            n->setRotation(10 * k);
            k += 1;
        }
        scene()->addChild(c.grand);
        c.grand->addChild(c.parent);
        c.parent->addChild(c.child);
        return c;
    }
};

// The four matrix terms must agree to within float rounding. The translation gets an absolute
// margin of 1e-3, since products of several matrices add up larger numbers there.
void expectSameTransform(const AffineTransform& got, const AffineTransform& want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.a, want.a) << what;
    EXPECT_FLOAT_EQ(got.b, want.b) << what;
    EXPECT_FLOAT_EQ(got.c, want.c) << what;
    EXPECT_FLOAT_EQ(got.d, want.d) << what;
    EXPECT_NEAR(got.tx, want.tx, 1e-3) << what;
    EXPECT_NEAR(got.ty, want.ty, 1e-3) << what;
}

// Runs 15 changes on 3 levels. Each of the 45 passes compares a chain changed before its first
// question with one changed after its answers were already stored.
TEST_F(NodeTransformCacheTest, EverySetterReachesTheCachedTransformsOfTheNodeAndItsSubtree) {
    struct Case {
        const char* name;
        std::function<void(Node*)> change;
    };
    // The values differ from those makeChain sets; a change to the same value would leave the
    // transform as it was and prove nothing.
    const std::vector<Case> cases = {
        {"position", [](Node* n) { n->setPosition(Vec2(7, -3)); }},
        {"position x", [](Node* n) { n->setPositionX(-11); }},
        {"position y", [](Node* n) { n->setPositionY(13); }},
        {"normalized position", [](Node* n) { n->setNormalizedPosition(Vec2(0.5f, 0.25f)); }},
        {"rotation", [](Node* n) { n->setRotation(-35); }},
        {"rotation 3d", [](Node* n) { n->setRotation3D(engine::Vec3(5, 6, 50)); }},
        {"scale", [](Node* n) { n->setScale(1.5f); }},
        {"scale x and y", [](Node* n) { n->setScale(0.5f, -2); }},
        {"scale x", [](Node* n) { n->setScaleX(3); }},
        {"scale y", [](Node* n) { n->setScaleY(0.25f); }},
        {"skew x", [](Node* n) { n->setSkewX(20); }},
        {"skew y", [](Node* n) { n->setSkewY(-15); }},
        {"anchor", [](Node* n) { n->setAnchorPoint(Vec2(1, 0)); }},
        {"content size under an anchor", [](Node* n) { n->setContentSize(Size(90, 10)); }},
        {"ignore anchor", [](Node* n) { n->setIgnoreAnchorPointForPosition(true); }},
    };
    const char* levels[] = {"grand", "parent", "child"};
    for (const Case& c : cases) {
        for (int level = 0; level < 3; ++level) {
            const std::string what = std::string(c.name) + " on the " + levels[level];
            // The same change on a tree that was never asked gives the expected answers.
            Chain fresh = makeChain();
            // The change comes before any getter is called on this chain, so no stored answer can
            // be involved.
            c.change(fresh.at(level));
            // Kept by value, as the expected numbers have to outlast further work on the scene.
            const AffineTransform wantLocal = fresh.at(level)->getNodeToParentTransform();
            const AffineTransform wantWorld = fresh.child->getNodeToWorldTransform();

            // The two discarded questions fill the stored transforms. Without them this chain
            // would be as fresh as the first and the comparison would pass even if a setter forgot
            // to invalidate.
            Chain cached = makeChain();
            (void)cached.child->getNodeToWorldTransform();
            (void)cached.at(level)->getNodeToParentTransform();
            c.change(cached.at(level));
            expectSameTransform(cached.at(level)->getNodeToParentTransform(), wantLocal, what + " (local)");
            // The child is asked whichever level changed, so a change on the grand has to travel
            // down two levels.
            expectSameTransform(cached.child->getNodeToWorldTransform(), wantWorld, what + " (world)");
        }
    }
}

TEST_F(NodeTransformCacheTest, MovingAnAncestorMovesACachedDescendantEvenWhenNothingBetweenWasAsked) {
    Chain c = makeChain();
    // This question also stores the child's world transform, which the move below must then
    // outdate.
    const Vec2 before = c.child->convertToWorldSpace(Vec2(1, 1));
    // The grand hangs directly in the scene, so its shift reaches the child unturned and unscaled:
    // exactly (100, 50).
    c.grand->setPosition(c.grand->getPosition() + Vec2(100, 50));
    Vec2 moved = c.child->convertToWorldSpace(Vec2(1, 1));
    EXPECT_NEAR(moved.x, before.x + 100, 1e-3);
    EXPECT_NEAR(moved.y, before.y + 50, 1e-3);

    // Asking the middle node alone, then moving the top again, must not leave the child behind.
    (void)c.parent->getNodeToWorldTransform();
    c.grand->setPosition(c.grand->getPosition() + Vec2(-40, 0));
    moved = c.child->convertToWorldSpace(Vec2(1, 1));
    // The two moves add up: 100 - 40 = 60 in x, while y keeps its 50.
    EXPECT_NEAR(moved.x, before.x + 60, 1e-3);
    EXPECT_NEAR(moved.y, before.y + 50, 1e-3);
}

TEST_F(NodeTransformCacheTest, ReparentingAndRemovingChangeTheWorldTransform) {
    Chain c = makeChain();
    Node* elsewhere = Node::create();
    elsewhere->setPosition(500, 600);
    // A scale besides the offset makes the new parent show in all terms of the product, not just
    // in the translation.
    elsewhere->setScale(2);
    scene()->addChild(elsewhere);
    // A copy taken while still attached; removal must leave the local transform untouched.
    const AffineTransform local = c.parent->getNodeToParentTransform();
    (void)c.child->getNodeToWorldTransform();

    // Leaving the grand gives up the tree's reference. This one bridges the gap and is released
    // only after the new parent has taken the node.
    c.parent->retain();
    c.parent->removeFromParentAndCleanup(false);
    // With no parent left, world and local transform are the same.
    expectSameTransform(c.parent->getNodeToWorldTransform(), local, "removed: its own transform");
    elsewhere->addChild(c.parent);
    c.parent->release();
    // The outer transform stands on the left, so a point goes through the node's own transform
    // first and the new parent's second.
    expectSameTransform(c.parent->getNodeToWorldTransform(), elsewhere->getNodeToParentTransform() * local,
                        "under the new parent");
    expectSameTransform(c.child->getNodeToWorldTransform(),
                        elsewhere->getNodeToParentTransform() * local * c.child->getNodeToParentTransform(),
                        "the grandchild follows");

    // Children of a node that goes away stop answering through it.
    const AffineTransform childLocal = c.child->getNodeToParentTransform();
    // Keeps the child usable for the last check after its parent has dropped it.
    c.child->retain();
    elsewhere->removeAllChildren();
    c.parent->removeAllChildren();
    expectSameTransform(c.child->getNodeToWorldTransform(), childLocal, "after removeAllChildren");
    c.child->release();
}

TEST_F(NodeTransformCacheTest, WorldSpaceFollowsAnActionFrameByFrame) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // Off the parent's origin, so that the parent's rotation moves the child as well as its
    // position.
    child->setPosition(10, 0);
    parent->addChild(child);
    scene()->addChild(parent);
    parent->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    parent->runAction(engine::RotateBy::create(1.0f, 90));
    // Asked before the first frame, so every later answer has to replace a stored one.
    const Vec2 start = child->convertToWorldSpace(Vec2());
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames(1);
        const Vec2 world = child->convertToWorldSpace(Vec2());
        // Rotation counts clockwise in degrees while rotatedBy turns counter-clockwise in radians,
        // hence the minus. At 90 degrees (10, 0) becomes (0, -10).
        const Vec2 want = parent->getPosition() + Vec2(10, 0).rotatedBy(-engine::degreesToRadians(parent->getRotation()));
        EXPECT_NEAR(world.x, want.x, 1e-3) << "frame " << frame;
        EXPECT_NEAR(world.y, want.y, 1e-3) << "frame " << frame;
    }
    // At the end the child hangs below the parent, 60 points on.
    const Vec2 end = child->convertToWorldSpace(Vec2());
    // The child goes from (10, 0) to (60, -10), a difference of (50, -10).
    EXPECT_NEAR(end.x, start.x + 50, 1e-3);
    EXPECT_NEAR(end.y, start.y - 10, 1e-3);
}

}  // namespace
