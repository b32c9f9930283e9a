// A visit passes over subtrees in which no node may draw. The count each node keeps of the
// drawing nodes below it must follow every change of the tree, or a sprite added, moved or
// left under a bare container silently stops showing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

using engine::Node;
using engine::Vec2;

namespace {

// Draws from its visit alone, as a node that places another node's drawing does.
class VisitDrawingNode : public Node {
public:
    ENGINE_CREATE_FUNC(VisitDrawingNode)
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parent, uint8_t opacity,
               const engine::Color3B& color) override {
        // The quad goes out with the transform handed in, so this node's own position plays no
        // part, and since the base visit is not called, children of such a node would not be
        // drawn.
        renderer.addQuad(nullptr, parent, engine::Size(1, 1), engine::Rect(0, 0, 1, 1),
                         engine::Color4B(color, opacity));
    }
};

// Recounts from scratch what every node should hold.
unsigned recount(const Node* node) {
    // Visibility is left out on purpose: a hidden sprite still counts as 1, so hiding a branch
    // changes what is drawn but not the counts.
    unsigned n = node->drawsContent() ? 1 : 0;
    for (const Node* child : node->getChildren()) n += recount(child);
    return n;
}

// Every node is checked, not just the root, so a count left stale halfway down is reported at the
// node that holds it.
void expectCountsTrue(const Node* node, const std::string& step) {
    EXPECT_EQ(node->drawingNodesInSubtree(), recount(node)) << step << " at a " << node->typeName();
    for (const Node* child : node->getChildren()) expectCountsTrue(child, step);
}

class NodeDrawingCountTest : public test_support::EngineTest {
protected:
    engine::Texture2D* texture() {
        // 2 x 2 pixels of 4 bytes each make the 16 bytes, all opaque white.
        return engine::Texture2D::createWithPixels(2, 2, std::make_shared<std::vector<uint8_t>>(16, 0xff));
    }
    engine::Sprite* sprite() { return engine::Sprite::createWithTexture(texture()); }
    // Runs one real frame with drawing switched on and counts its commands. The frame also drains
    // the autorelease pool, so a node held by neither a parent nor a RefPtr does not outlive this
    // call.
    size_t drawnCommands() {
        engine::Renderer& renderer = director()->getRenderer();
        renderer.enabled = true;
        stepFrames(1);
        renderer.enabled = false;
        return renderer.commands().size();
    }
};

TEST_F(NodeDrawingCountTest, BareContainersCountNothingAndEveryDrawingKindCountsItself) {
    struct Case {
        const char* what;
        std::function<Node*()> make;
        bool draws;
    };
    const std::vector<Case> cases{
        {"node", [] { return Node::create(); }, false},
        {"layer", [] { return engine::Layer::create(); }, false},
        {"widget", [] { return engine::Widget::create(); }, false},
        {"sprite", [this] { return sprite(); }, true},
        {"coloured layer", [] { return engine::LayerColor::create(engine::Color4B(1, 2, 3, 4), 5, 5); }, true},
        {"node drawing from its visit", [] { return VisitDrawingNode::create(); }, true},
    };
    for (const Case& c : cases) {
        Node* holder = Node::create();
        scene()->addChild(holder);
        Node* node = c.make();
        // The holder is already in the scene, so the count has to climb from the new node to a
        // parent that is running.
        holder->addChild(node);
        EXPECT_EQ(node->drawingNodesInSubtree(), c.draws ? 1u : 0u) << c.what;
        EXPECT_EQ(holder->drawingNodesInSubtree(), c.draws ? 1u : 0u) << c.what;
        EXPECT_EQ(drawnCommands(), c.draws ? 1u : 0u) << c.what;
        // Takes this case's node out of the scene, or its command would be added to the next
        // case's frame.
        holder->removeFromParent();
    }
}

TEST_F(NodeDrawingCountTest, CountsFollowEveryChangeOfTheTreeAndTheDrawnSpritesWithThem) {
    // scene > a > b > c, with d beside a: bare containers, sprites hung in and moved about.
    Node* a = Node::create();
    Node* b = Node::create();
    // This node and the three sprites below spend whole frames outside the tree, so each needs a
    // reference of its own; the other containers join the scene before the first frame runs.
    engine::RefPtr<Node> c(Node::create());
    Node* d = Node::create();
    scene()->addChild(a);
    scene()->addChild(d);
    a->addChild(b);
    engine::RefPtr<engine::Sprite> deep(sprite());
    engine::RefPtr<engine::Sprite> other(sprite());
    engine::RefPtr<engine::Sprite> inside(sprite());
    // Each step starts from the tree the one before it left, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> change;
        size_t drawn;
    };
    const std::vector<Step> steps{
        {"a bare chain draws nothing", [] {}, 0},
        {"a sprite three floors down",
         [&] {
             // The container joins while still empty, so adding the sprite afterwards must raise
             // the count of every ancestor up to the scene.
             b->addChild(c.get());
             c->addChild(deep.get());
         },
         1},
        {"a sprite under a container not yet in the tree", [&] { inside->addChild(Node::create()); }, 1},
        {"that sprite's subtree joins with a sprite in it",
         [&] {
             // Here the sprite is hung in first, so the join must carry a count of 1 upwards in
             // one go.
             Node* n = Node::create();
             n->addChild(other.get());
             d->addChild(n);
         },
         2},
        {"the deep branch moved under the other",
         [&] {
             // The old ancestors must each lose 1 and the new ones gain 1; the number drawn stays
             // 2, so only the recount can show a slip between them.
             c->removeFromParentAndCleanup(false);
             d->addChild(c.get());
         },
         2},
        {"the whole branch hidden", [&] { d->setVisible(false); }, 0},
        {"shown again", [&] { d->setVisible(true); }, 2},
        {"a sprite holding a sprite", [&] { deep->addChild(inside.get()); }, 3},
        {"its children all taken away", [&] { deep->removeAllChildren(); }, 2},
        {"one sprite removed by name",
         [&] {
             other->setName("gone");
             other->getParent()->removeChildByName("gone");
         },
         1},
        {"the branch emptied from its top", [&] { d->removeAllChildren(); }, 0},
        {"a sprite back at the top",
         [&] {
             // Emptying the branch left this sprite under its old container, which the test still
             // holds. It must leave that parent first, as a node that has one is not taken by
             // another.
             deep->removeFromParent();
             a->addChild(deep.get(), -1);
         },
         1},
    };
    for (const Step& step : steps) {
        step.change();
        // Counts are compared before the frame is drawn, so they must be right as soon as the
        // change returns, not after a visit.
        expectCountsTrue(scene(), step.what);
        EXPECT_EQ(drawnCommands(), step.drawn) << step.what;
    }
}

// A child's exit that takes its siblings out of the tree must leave their counts behind too.
TEST_F(NodeDrawingCountTest, AChildRemovingItsSiblingsOnExitLeavesTrueCounts) {
    class RemovesSiblingsOnExit : public Node {
    public:
        ENGINE_CREATE_FUNC(RemovesSiblingsOnExit)
        void onExit() override {
            Node::onExit();
            // The loop walks a copy because each removal changes the parent's own list. Skipping
            // itself keeps the node from starting its own removal again.
            if (Node* parent = getParent())
                for (Node* sibling : std::vector<Node*>(parent->getChildren()))
                    if (sibling != this) sibling->removeFromParent();
        }
    };
    // One pass removes only the remover, the other empties the holder, where the hook alters the
    // child list while the parent is taking it apart.
    for (const bool all : {false, true}) {
        Node* holder = Node::create();
        scene()->addChild(holder);
        Node* remover = RemovesSiblingsOnExit::create();
        holder->addChild(remover);
        holder->addChild(sprite());
        // This sprite leaves as part of the remover's subtree, while the two beside it go through
        // the hook: three to be taken off the holder's count in all.
        remover->addChild(sprite());
        holder->addChild(sprite());
        if (all)
            holder->removeAllChildren();
        else
            remover->removeFromParent();
        expectCountsTrue(scene(), all ? "all removed" : "one removed");
        EXPECT_EQ(drawnCommands(), 0u) << all;
        holder->removeFromParent();
    }
}

// A node visited by hand, never having joined a tree (as a captured or stand-in node is),
// draws itself, with or without children of its own.
TEST_F(NodeDrawingCountTest, ANodeVisitedOutsideAnyTreeStillDraws) {
    for (const bool withChild : {false, true}) {
        engine::RefPtr<engine::Sprite> lone(sprite());
        if (withChild) lone->addChild(sprite());
        engine::Renderer renderer;
        // The starting values change nothing: no movement, full opacity, white. With a child the
        // visit must give two commands, the sprite's own and the child's.
        lone->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        EXPECT_EQ(renderer.commands().size(), withChild ? 2u : 1u) << withChild;
    }
}

}  // namespace
