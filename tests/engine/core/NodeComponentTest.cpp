// The node's one component hears its node start and stop running, and never points at a node
// that let it go or died.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/NodeComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class Recorder : public NodeComponent {
public:
    static Recorder* create() { return static_cast<Recorder*>((new Recorder())->autorelease()); }
    std::string calls;

protected:
    void onOwnerEnter() override { calls += "enter "; }
    void onOwnerExit() override { calls += "exit "; }
};

class NodeComponentTest : public test_support::EngineTest {};

TEST_F(NodeComponentTest, HearsItsNodeEnterAndExitWhereverItIsSetOrTaken) {
    RefPtr<Recorder> component(Recorder::create());
    Node* parent = Node::create();
    Node* node = Node::create();
    parent->addChild(node);
    node->setComponent(component.get());
    EXPECT_EQ(component->calls, "") << "not running yet";
    scene()->addChild(parent);
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
    EXPECT_EQ(component->calls, "enter exit enter ");

    Node* other = Node::create();
    scene()->addChild(other);
    component->calls.clear();
    other->setComponent(component.get());  // moves from the running node to another running one
    EXPECT_EQ(node->getComponent(), nullptr);
    EXPECT_EQ(component->getOwner(), other);
    EXPECT_EQ(component->calls, "exit enter ");
    other->setComponent(nullptr);
    EXPECT_EQ(component->getOwner(), nullptr);
    EXPECT_EQ(component->calls, "exit enter exit ");
}

TEST_F(NodeComponentTest, ADyingNodeLetsGoOfItsComponent) {
    RefPtr<Recorder> component(Recorder::create());
    {
        RefPtr<Node> node(Node::create());
        node->setComponent(component.get());
        scene()->addChild(node.get());
        node->removeFromParent();
        EXPECT_EQ(component->getReferenceCount(), 3);  // the test, the node, the pool
    }
    stepFrames(1);
    EXPECT_EQ(component->getOwner(), nullptr);
    EXPECT_EQ(component->getReferenceCount(), 1);
    EXPECT_EQ(component->calls, "enter exit ");
}

}  // namespace
