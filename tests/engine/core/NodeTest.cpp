#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "tests/support/EngineFixture.h"

using engine::Node;
using engine::Vec2;

namespace {

class NodeTest : public test_support::EngineTest {};

class FailingNode : public Node {
public:
    ENGINE_CREATE_FUNC(FailingNode)
    bool init() override { return false; }
};

TEST_F(NodeTest, CreateReturnsNullWhenInitFailsAndAutoreleasesOtherwise) {
    EXPECT_EQ(FailingNode::create(), nullptr);
    Node* n = Node::create();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(n));
    n->retain();
    stepFrames(1);  // the pool drops the creator's reference once per frame
    EXPECT_EQ(n->getReferenceCount(), 1);
    n->release();
}

// Objects go first to last; one that a release creates waits for the next drain, drain after
// drain, so that a frame never loops on itself.
TEST_F(NodeTest, ThePoolReleasesInOrderAndKeepsWhatADrainCreatesForTheNext) {
    struct Noting : Node {
        std::vector<int>* log = nullptr;
        int id = 0;
        Node** spawned = nullptr;
        ~Noting() override {
            log->push_back(id);
            if (spawned) *spawned = Node::create();
        }
    };
    engine::AutoreleasePool& pool = engine::AutoreleasePool::instance();
    pool.drain();
    std::vector<int> log;
    for (int round = 0; round < 3; ++round) {
        Node* spawned = nullptr;
        for (int id = 1; id <= 3; ++id) {
            auto* n = new Noting;
            n->log = &log;
            n->id = 10 * round + id;
            if (id == 2) n->spawned = &spawned;
            n->autorelease();
        }
        pool.drain();
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(pool.size(), 1u);
        EXPECT_TRUE(pool.contains(spawned));
        spawned->retain();
        pool.drain();
        EXPECT_EQ(spawned->getReferenceCount(), 1);
        EXPECT_EQ(pool.size(), 0u);
        spawned->release();
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 11, 12, 13, 21, 22, 23}));
}

// A child that removes its siblings while it enters: they are kept alive to the end of the
// walk, skipped, and let go after it, for families held in place and ones that spill over.
TEST_F(NodeTest, AChildRemovingItsSiblingsWhileEnteringLeavesThemOut) {
    struct Counting : Node {
        int* entered = nullptr;
        int* gone = nullptr;
        std::vector<Node*>* siblings = nullptr;  // removed by this one as it enters
        void onEnter() override {
            Node::onEnter();
            ++*entered;
            if (siblings)
                for (Node* sibling : *siblings) sibling->removeFromParent();
        }
        ~Counting() override { ++*gone; }
    };
    for (int count : {3, 8, 9, 20}) {
        int entered = 0, gone = 0;
        engine::RefPtr<Node> parent(Node::create());
        std::vector<Node*> siblings;
        auto* first = new Counting;
        first->entered = &entered;
        first->gone = &gone;
        first->siblings = &siblings;
        parent->addChild(first);
        first->release();
        for (int i = 1; i < count; ++i) {
            auto* n = new Counting;
            n->entered = &entered;
            n->gone = &gone;
            parent->addChild(n);
            n->release();
            siblings.push_back(n);
        }
        scene()->addChild(parent.get());
        EXPECT_EQ(entered, 1) << count;
        EXPECT_EQ(gone, count - 1) << count;
        EXPECT_EQ(parent->getChildrenCount(), 1u) << count;
        parent->removeFromParent();
        parent.reset();
        engine::AutoreleasePool::instance().drain();
        EXPECT_EQ(gone, count) << count;
    }
}

TEST_F(NodeTest, ChildrenDrawInZOrderThenInsertionOrder) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 5);
    parent->addChild(b, -1);
    parent->addChild(c, 5);
    parent->addChild(d, 0);
    parent->sortAllChildren();
    std::vector<Node*> expected{b, d, a, c};
    EXPECT_EQ(parent->getChildren(), expected);
    a->setLocalZOrder(5);  // unchanged z keeps its place among equals
    c->setLocalZOrder(-2);
    parent->sortAllChildren();
    expected = {c, b, d, a};
    EXPECT_EQ(parent->getChildren(), expected);
}

// Short and long child lists, in order but for a few children and shuffled, all come out in z
// order and, within one z, in the order they were added.
TEST_F(NodeTest, ChildrenOfAnyCountSortByZThenByArrival) {
    for (int count : {2, 5, 32, 33, 200}) {
        Node* parent = Node::create();
        std::vector<Node*> added;
        for (int i = 0; i < count; ++i) {
            Node* child = Node::create();
            parent->addChild(child, (i * 7) % 5 - 2);
            added.push_back(child);
        }
        const auto expectDrawOrder = [&](const char* when) {
            std::vector<Node*> expected = added;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
            parent->sortAllChildren();
            EXPECT_EQ(parent->getChildren(), expected) << count << " children, " << when;
        };
        expectDrawOrder("as added");
        added[static_cast<size_t>(count / 2)]->setLocalZOrder(-3);
        added.front()->setLocalZOrder(9);
        expectDrawOrder("after two moved in z");
        for (size_t i = 0; i < added.size(); ++i) added[i]->setLocalZOrder(static_cast<int>((i * 13) % 7));
        expectDrawOrder("after all moved");
    }
}

// A child added after the list was last sorted lands in its place whether or not it belongs
// at the end: behind deeper siblings, among equals, in front of all, or after a removal.
TEST_F(NodeTest, ChildAddedAfterASortTakesItsPlace) {
    struct Case {
        std::vector<int> before;  // z of the children added, then sorted
        std::vector<int> after;   // z of the children added once sorted
        bool removeFirst;         // take the first child away between the two
    };
    const Case cases[] = {
        {{0, 1, 2}, {3}, false}, {{0, 1, 2}, {2, 2}, false}, {{0, 1, 2}, {1}, false},    {{0, 1, 2}, {-1}, false},
        {{5}, {4, 6, 4}, false}, {{}, {3, 1}, false},        {{-2, 0, 7}, {7, 0}, true}, {{1, 1}, {0}, true},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        std::vector<Node*> added;
        const auto add = [&](int z) {
            Node* child = Node::create();
            parent->addChild(child, z);
            added.push_back(child);
        };
        for (int z : c.before) add(z);
        parent->sortAllChildren();
        if (c.removeFirst && !added.empty()) {
            Node* first = parent->getChildren().front();
            added.erase(std::find(added.begin(), added.end(), first));
            parent->removeChild(first);
        }
        for (int z : c.after) add(z);
        std::vector<Node*> expected = added;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        parent->sortAllChildren();
        EXPECT_EQ(parent->getChildren(), expected) << c.before.size() << " before, " << c.after.size() << " after";
    }
}

TEST_F(NodeTest, NameLookupIsOneLevelAndPathsChainIt) {
    Node* root = Node::create();
    Node* panel = Node::create();
    Node* button = Node::create();
    root->addChild(panel, 0, "panel");
    panel->addChild(button, 0, "Text");
    EXPECT_EQ(root->getChildByName("panel"), panel);
    EXPECT_EQ(root->getChildByName("Text"), nullptr);
    EXPECT_EQ(root->findByPath("panel/Text"), button);
    EXPECT_EQ(root->findByPath("panel/missing"), nullptr);
    EXPECT_EQ(root->findByPath("missing/Text"), nullptr);
    // Names of one length told apart anywhere, not only by their last letter.
    Node* first = Node::create();
    Node* second = Node::create();
    root->addChild(first, 0, "ab1x");
    root->addChild(second, 0, "ab2x");
    EXPECT_EQ(root->getChildByName("ab2x"), second);
    EXPECT_EQ(root->getChildByName("ab1x"), first);
    EXPECT_EQ(root->getChildByName("ab3x"), nullptr);
    EXPECT_EQ(root->getChildByName("ab2"), nullptr);
    EXPECT_EQ(root->getChildByName(""), nullptr);
}

TEST_F(NodeTest, ANodeHasOneParentAndCannotContainItsAncestor) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    c->addChild(a);  // would make a cycle
    a->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    c->addChild(b);  // already has a parent
    EXPECT_EQ(b->getParent(), a);
}

TEST_F(NodeTest, WorldConversionFollowsPositionAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setRotation(90);  // clockwise: local +x points down the screen
    scene()->addChild(parent);
    Node* child = Node::create();
    child->setContentSize(engine::Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setScale(2, -1);  // negative scale mirrors
    child->setPosition(10, 0);
    parent->addChild(child);

    Vec2 origin = child->convertToWorldSpace(Vec2(20, 10));  // the anchor point itself
    EXPECT_NEAR(origin.x, 100, 1e-4);
    EXPECT_NEAR(origin.y, 190, 1e-4);
    Vec2 corner = child->convertToWorldSpace(Vec2(40, 10));
    EXPECT_NEAR(corner.x, 100, 1e-4);
    EXPECT_NEAR(corner.y, 150, 1e-4);
    Vec2 back = child->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
    EXPECT_NEAR(child->convertToWorldSpaceAR(Vec2()).y, 190, 1e-4);
}

TEST_F(NodeTest, OpacityAndColorCascadeToChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(engine::Color3B(180, 180, 180));
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(180, 180, 180));
    EXPECT_EQ(child->getOpacity(), 128);
}

// Drawing passes a fully opaque white node's inherited values through untouched; whatever
// sits below one must still be drawn with the full product of everything above it.
TEST_F(NodeTest, DrawnColoursMatchTheDisplayedOnesThroughOpaqueWhiteNodes) {
    struct Look {
        uint8_t opacity;
        engine::Color3B color;
    };
    const Look looks[] = {{128, {180, 90, 255}}, {255, {255, 255, 255}}, {200, {100, 255, 50}},
                          {255, {255, 255, 255}}, {255, {255, 0, 255}}, {77, {255, 255, 255}}};
    std::vector<engine::Sprite*> chain;
    Node* parent = scene();
    for (size_t i = 0; i < std::size(looks); ++i) {
        // A missing image draws a labelled box in the node's drawn colour.
        engine::Sprite* s = engine::Sprite::create("no/level" + std::to_string(i) + ".png");
        s->setOpacity(looks[i].opacity);
        s->setColor(looks[i].color);
        parent->addChild(s);
        chain.push_back(s);
        parent = s;
    }
    engine::Renderer& renderer = engine::Director::getInstance()->getRenderer();
    renderer.enabled = true;
    stepFrames(1);
    renderer.enabled = false;
    ASSERT_EQ(renderer.commands().size(), chain.size());
    // Each level shows its own value times the one shown above it, rounded down.
    auto times = [](uint8_t own, uint8_t above) { return static_cast<uint8_t>(unsigned(own) * above / 255); };
    engine::Color4B shown(engine::Color3B(255, 255, 255), 255);
    for (size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        shown = engine::Color4B(engine::Color3B(times(looks[i].color.r, shown.r), times(looks[i].color.g, shown.g),
                                                times(looks[i].color.b, shown.b)),
                                times(looks[i].opacity, shown.a));
        EXPECT_EQ(renderer.commands()[i].text(), chain[i]->getSourceName());
        EXPECT_EQ(renderer.commands()[i].color, shown);
    }
}

TEST_F(NodeTest, RemovingWithCleanupStopsTheWholeSubtreeAndReparentingKeepsIt) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    scene()->addChild(parent);
    int childTicks = 0, grandTicks = 0;
    child->schedule([&](float) { ++childTicks; }, 0, "tick");
    grandchild->schedule([&](float) { ++grandTicks; }, 0, "tick");
    stepFrames(2);
    EXPECT_EQ(childTicks, 2);

    // Moving a subtree elsewhere keeps its schedules running.
    child->retain();
    child->removeFromParentAndCleanup(false);
    stepFrames(1);  // not in the running scene: paused, not lost
    EXPECT_EQ(childTicks, 2);
    scene()->addChild(child);
    child->release();
    stepFrames(1);
    EXPECT_EQ(childTicks, 3);
    EXPECT_EQ(grandTicks, 3);

    child->removeFromParent();
    stepFrames(3);
    EXPECT_EQ(childTicks, 3);
    EXPECT_EQ(grandTicks, 3);
}

// A node entering a running tree resumes what it was given while outside it, whichever way it
// got there: an action, an update, a timer, or a pause from an earlier exit.
TEST_F(NodeTest, WhatANodeWasGivenOutsideTheTreeRunsOnceItEnters) {
    class Counting : public Node {
    public:
        ENGINE_CREATE_FUNC(Counting)
        void update(float) override { ++updates; }
        int updates = 0;
    };
    struct Case {
        const char* what;
        void (*give)(Counting*, int&);
        bool enteredBefore;
    };
    const Case cases[] = {
        {"action", [](Counting* n, int&) { n->runAction(engine::MoveBy::create(1.0, Vec2(60, 0))); }, false},
        {"update", [](Counting* n, int&) { n->scheduleUpdate(); }, false},
        {"timer", [](Counting* n, int& ticks) { n->schedule([&ticks](float) { ++ticks; }, 0, "tick"); }, false},
        {"action after an exit", [](Counting* n, int&) { n->runAction(engine::MoveBy::create(1.0, Vec2(60, 0))); },
         true},
        {"update after an exit", [](Counting* n, int&) { n->scheduleUpdate(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counting* node = Counting::create();
        Node* parent = Node::create();  // given the node while itself outside the tree
        parent->retain();                // kept across the frames it spends outside
        parent->addChild(node);
        int ticks = 0;
        if (c.enteredBefore) {
            scene()->addChild(parent);
            parent->removeFromParentAndCleanup(false);
        }
        c.give(node, ticks);
        stepFrames(2);
        EXPECT_EQ(node->getPositionX(), 0.0f);
        EXPECT_EQ(node->updates + ticks, 0);
        scene()->addChild(parent);
        parent->release();
        stepFrames(30);
        EXPECT_GT(node->getPositionX() + static_cast<float>(node->updates + ticks), 0.0f);
        if (std::string(c.what).find("action") != std::string::npos) EXPECT_NEAR(node->getPositionX(), 30.0f, 1.5f);
        else EXPECT_GE(node->updates + ticks, 29);
        parent->removeFromParent();
    }
    // A node never given anything enters and leaves without either manager holding it.
    Node* plain = Node::create();
    scene()->addChild(plain);
    EXPECT_FALSE(director()->getScheduler().isTargetPaused(plain));
    EXPECT_FALSE(director()->getActionManager().isTargetPaused(plain));
    plain->removeFromParentAndCleanup(false);
    EXPECT_TRUE(director()->getScheduler().isTargetPaused(plain));
}

}  // namespace
