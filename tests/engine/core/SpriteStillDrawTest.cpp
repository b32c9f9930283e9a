// Whatever a tree drew before, and whatever changes between frames (a sprite, an ancestor, the
// tree, even during the visit), the next frame must draw exactly what a freshly built tree in
// the changed state draws: the same commands, bit for bit. Anything the draw keeps from frame
// to frame (transforms, quads) must be dropped by every one of these changes. The fresh tree's
// sprites are of a subclass, so they take the general visit and draw, never a plain sprite's
// own path or what it keeps of its shape, size and kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color3B;
using engine::DrawCommand;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

// A node that runs a step once in its draw: a change made while the tree is being visited.
class DrawHook : public Node {
public:
    ENGINE_CREATE_FUNC(DrawHook)
    std::function<void()> once;
    // With no step waiting, the hook adds nothing to the command list, so its presence in the tree
    // never shows up in the comparison.
    void draw(engine::Renderer&, const engine::AffineTransform&, uint8_t, const Color3B&) override {
        if (!once) return;
        // The step is taken out and the member emptied before the call, so it runs in one frame
        // only: the frame after finds nothing waiting. Emptying it by hand is needed because a
        // moved-from std::function may still hold something.
        std::function<void()> step = std::move(once);
        once = nullptr;
        step();
    }
};

// A sprite that is not a Sprite itself: drawn through the node's visit and the sprite's draw.
class GeneralSprite : public Sprite {
public:
    // Adds nothing but its type: it behaves like Sprite in everything except which path draws it.
    ENGINE_CREATE_FUNC(GeneralSprite)
};

// Plain pointers that keep nothing alive. Frames are autoreleased, and this test visits its trees
// directly instead of stepping the director, so they last through all the cases.
struct Frames {
    engine::SpriteFrame* wide;
    engine::SpriteFrame* narrow;
    engine::SpriteFrame* wideElsewhere;  // the size of `wide`, other texels
    engine::SpriteFrame* narrowElsewhere;
};

// A turned group on a moved root; `a` and `b` have children, so they draw under the general
// visit, `c` is a plain sprite; the hook draws first.
struct Tree {
    // The root is the only reference the tree holds; it keeps the nodes below alive through their
    // parents. The raw pointers beside it are good only while their node stays attached or is
    // retained.
    engine::RefPtr<Node> root;
    Node* board = nullptr;
    Sprite* a = nullptr;
    Sprite* b = nullptr;
    Sprite* c = nullptr;
    DrawHook* hook = nullptr;
    Frames frames{};
    // Also decides the class of sprites that a change adds later, since the changes make them
    // through sprite() too.
    bool general = false;  // sprites of the subclass

    // The sprite returned has no parent yet; the caller must add it to the tree.
    Sprite* sprite(engine::SpriteFrame* frame, Vec2 at) const {
        Sprite* s = general ? GeneralSprite::create() : Sprite::create();
        s->setSpriteFrame(frame);
        s->setPosition(at);
        return s;
    }
    // Gives the same shape and numbers for either value of general, so two trees built from the
    // same frames can be compared command by command.
    static Tree build(const Frames& frames, bool general = false) {
        Tree t;
        t.frames = frames;
        t.general = general;
        t.root = Node::create();
        t.board = Node::create();
        // Fractions such as 100.3 and a turn of 13 degrees have no exact float form, so transforms
        // computed along another route can differ in their last bits, which the comparison
        // notices.
        t.board->setPosition(Vec2(100.3f, 200.7f));
        t.board->setRotation(13);
        t.root->addChild(t.board);
        t.hook = DrawHook::create();
        // At z -1 the hook is visited before a and b, which sit at 0, so its step changes the tree
        // while the board's children are being walked and the sprites are still to come.
        t.board->addChild(t.hook, -1);
        t.a = t.sprite(frames.wide, Vec2(10.1f, 20.9f));
        t.board->addChild(t.a);
        t.c = t.sprite(frames.narrow, Vec2(3, 4.5f));
        // Being under a, this sprite also inherits what changes on a, such as its fade or its
        // being hidden.
        t.a->addChild(t.c);
        t.b = t.sprite(frames.narrow, Vec2(40.2f, -5.5f));
        t.b->setScale(1.5f, 0.75f);
        // The empty node draws nothing; it is there so that b has a child, and removing it is a
        // case of its own.
        t.b->addChild(Node::create());
        t.board->addChild(t.b);
        return t;
    }
    // The list returned belongs to the renderer and is overwritten by the next draw into it. The
    // visit starts from identity, full opacity and white, so every offset, fade and tint comes
    // from the tree itself.
    const std::vector<DrawCommand>& draw(engine::Renderer& renderer) const {
        renderer.clear();
        root->visit(renderer, engine::AffineTransform::identity(), 255, Color3B::white());
        return renderer.commands();
    }
};

class SpriteStillDrawTest : public test_support::EngineTest {
protected:
    Frames frames() {
        engine::Texture2D* sheet = engine::Texture2D::createWithPixels(
            64, 32, std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(64 * 32 * 4), 0xff));
        // Frames of equal size differ only in where they lie on the sheet: the first covers u 0 to
        // 0.375 (24 / 64), the third u 0.5 to 0.875. The pixels are all alike, so a quad kept from
        // the old frame is caught by its texture coordinates, not by colour.
        return {engine::SpriteFrame::create(sheet, Rect(0, 0, 24, 16)),
                engine::SpriteFrame::create(sheet, Rect(32, 0, 8, 8)),
                engine::SpriteFrame::create(sheet, Rect(32, 16, 24, 16)),
                engine::SpriteFrame::create(sheet, Rect(56, 0, 8, 8))};
    }
};

// A failed ASSERT leaves only this helper, so the test goes on to the next comparison and the
// remaining cases.
void expectSameCommands(const std::vector<DrawCommand>& drawn, const std::vector<DrawCommand>& fresh,
                        const std::string& what) {
    // The loop indexes both lists by the length of the first, so the lengths must agree before it
    // starts.
    ASSERT_EQ(drawn.size(), fresh.size()) << what;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const DrawCommand& d = drawn[i];
        const DrawCommand& f = fresh[i];
        // Compares the texture objects, not their pixels; both trees draw from the same frames, so
        // the same picture means the same pointer.
        EXPECT_EQ(d.texture.get(), f.texture.get()) << what << ", command " << i;
        EXPECT_EQ(d.color, f.color) << what << ", command " << i;
        EXPECT_EQ(d.blend, f.blend) << what << ", command " << i;
        EXPECT_EQ(d.globalZ, f.globalZ) << what << ", command " << i;
        EXPECT_EQ(d.effects(), f.effects()) << what << ", command " << i;
        // The byte count below comes from the first command alone, so unequal counts must stop
        // here or the comparison would read past the other's vertices.
        ASSERT_EQ(d.vertices().size(), f.vertices().size()) << what << ", command " << i;
        // Stricter than comparing floats: 0.0 and -0.0 count as different here.
        EXPECT_EQ(std::memcmp(d.vertices().begin(), f.vertices().begin(), d.vertices().size() * sizeof(engine::Vertex)),
                  0)
            << what << ", command " << i << ": other vertex bits";
    }
}

TEST_F(SpriteStillDrawTest, EveryChangeReachesTheNextFrameAsAFreshTreeDrawsIt) {
    const Frames f = frames();
    struct Case {
        const char* name;
        // Runs once on the live tree and once on the fresh one, so it may touch only the tree it
        // is given and must do the same to both.
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](Tree&) {}},
        {"the parent moves", [](Tree& t) { t.board->setPosition(Vec2(101.3f, 199.7f)); }},
        {"the parent turns and scales", [](Tree& t) { t.board->setRotation(27), t.board->setScale(1.25f); }},
        {"the root moves", [](Tree& t) { t.root->setPosition(Vec2(-7, 3)); }},
        {"a child moves to another parent",
         [](Tree& t) {
             // The parent may hold the last reference, so the sprite is retained across the move;
             // without that, removing it could destroy it before b takes it over.
             t.c->retain();
             t.c->removeFromParentAndCleanup(false);
             t.b->addChild(t.c);
             t.c->release();
         }},
        {"a sprite hides", [](Tree& t) { t.a->setVisible(false); }},
        {"a sprite fades", [](Tree& t) { t.a->setOpacity(90); }},
        {"the parent fades", [](Tree& t) { t.board->setOpacity(128); }},
        {"a sprite is tinted", [](Tree& t) { t.b->setColor(Color3B(200, 100, 50)); }},
        {"the parent is tinted", [](Tree& t) { t.board->setColor(Color3B(10, 250, 128)); }},
        {"a sprite goes in front", [](Tree& t) { t.a->setLocalZOrder(4); }},
        {"a sprite takes a global z", [](Tree& t) { t.b->setGlobalZOrder(3); }},
        {"a sprite shows a frame of the same size", [](Tree& t) { t.a->setSpriteFrame(t.frames.wideElsewhere); }},
        {"a sprite shows a frame of another size", [](Tree& t) { t.b->setSpriteFrame(t.frames.wide); }},
        {"a sprite is flipped", [](Tree& t) { t.a->setFlippedX(true), t.b->setFlippedY(true); }},
        {"a sprite is stretched", [](Tree& t) { t.a->setContentSize(Size(30, 10)); }},
        {"a sprite's anchor moves", [](Tree& t) { t.b->setAnchorPoint(Vec2(0.1f, 0.8f)); }},
        {"a plain sprite moves", [](Tree& t) { t.c->setPosition(Vec2(3, 4.25f)); }},
        {"a plain sprite turns", [](Tree& t) { t.c->setRotation(45); }},
        {"a plain sprite fades and is tinted", [](Tree& t) { t.c->setOpacity(7), t.c->setColor(Color3B(1, 2, 3)); }},
        {"a plain sprite shows a frame of the same size",
         [](Tree& t) { t.c->setSpriteFrame(t.frames.narrowElsewhere); }},
        {"a plain sprite is flipped", [](Tree& t) { t.c->setFlippedY(true); }},
        {"a plain sprite is stretched", [](Tree& t) { t.c->setContentSize(Size(9, 9)); }},
        {"a plain sprite greys", [](Tree& t) { t.c->setEffects({engine::FragmentEffect::GreyScale}); }},
        {"a plain sprite hides", [](Tree& t) { t.c->setVisible(false); }},
        {"a plain sprite's anchor moves", [](Tree& t) { t.c->setAnchorPoint(Vec2(0.1f, 0.8f)); }},
        {"a plain sprite ignores its anchor", [](Tree& t) { t.c->setIgnoreAnchorPointForPosition(true); }},
        {"a plain sprite is stretched and its anchor moves",
         [](Tree& t) { t.c->setContentSize(Size(9, 3)), t.c->setAnchorPoint(Vec2(0.25f, 1)); }},
        {"a plain sprite shows a frame of another size", [](Tree& t) { t.c->setSpriteFrame(t.frames.wide); }},
        {"a plain sprite is stretched, then shows a frame of that size",
         [](Tree& t) { t.c->setContentSize(Size(24, 16)), t.c->setSpriteFrame(t.frames.wideElsewhere); }},
        {"a plain sprite's picture goes missing", [](Tree& t) { t.c->setSpriteFrame("no/such/picture.png"); }},
        {"a plain sprite takes a global z", [](Tree& t) { t.c->setGlobalZOrder(-2); }},
        {"a plain sprite takes a child", [](Tree& t) { t.c->addChild(t.sprite(t.frames.wide, Vec2(1, 1))); }},
        {"a plain sprite goes behind its parent", [](Tree& t) { t.c->setLocalZOrder(-1); }},
        {"a sprite's only child is removed", [](Tree& t) { t.b->removeAllChildren(); }},
        {"a plain sprite takes a child during the visit",
         [](Tree& t) { t.hook->once = [&t] { t.c->addChild(t.sprite(t.frames.wide, Vec2(-2, 5))); }; }},
        {"a plain sprite is moved to the board during the visit",
         [](Tree& t) {
             // The step keeps a reference to the tree, which is valid because the tree outlives
             // both draws of its case. It takes c away from a before a is visited, while the
             // board's own list of children grows under the walk.
             t.hook->once = [&t] {
                 t.c->retain();
                 t.c->removeFromParentAndCleanup(false);
                 t.board->addChild(t.c);
                 t.c->release();
             };
         }},
        {"a sprite blends and greys",
         [](Tree& t) {
             t.a->setBlendMode(engine::BlendMode::Additive);
             t.b->setEffects({engine::FragmentEffect::GreyScale});
         }},
        {"a sprite is added", [](Tree& t) { t.board->addChild(t.sprite(t.frames.wide, Vec2(10.1f, 20.9f))); }},
        {"a sprite is removed", [](Tree& t) { t.b->removeFromParent(); }},
        {"a sprite is added during the visit",
         [](Tree& t) {
             // The new sprite joins the board during the walk over its children; the live tree
             // must treat it in this frame as the fresh one does.
             t.hook->once = [&t] {
                 Sprite* late = t.sprite(t.frames.narrow, Vec2(1, 2));
                 late->addChild(Node::create());
                 t.board->addChild(late);
             };
         }},
        {"a sprite is removed during the visit", [](Tree& t) { t.hook->once = [&t] { t.a->removeFromParent(); }; }},
    };
    for (const Case& c : cases) {
        Tree live = Tree::build(f);
        // Two renderers are needed because draw() returns a reference into its renderer: with one,
        // the second draw would clear the list the first had returned.
        engine::Renderer liveList, freshList;
        // These frames fill whatever the draw keeps, so the change that follows meets a tree with
        // something stale to drop.
        for (int frame = 0; frame < 3; ++frame) live.draw(liveList);
        c.change(live);
        // This tree has never been drawn when the change is applied, so it has nothing kept from
        // an earlier state.
        Tree fresh = Tree::build(f, true);
        c.change(fresh);
        // For changes made during the visit, the step runs inside these two draws; the second pair
        // then compares the settled trees.
        expectSameCommands(live.draw(liveList), fresh.draw(freshList), c.name);
        // And the frame after, from whatever the change left kept.
        expectSameCommands(live.draw(liveList), fresh.draw(freshList), std::string(c.name) + ", a frame later");
    }
}

}  // namespace
