/*
 * Checks the order in which the renderer lists its draw commands when nodes carry a global z.
 * Scenes are built from layout data whose images do not exist, so the sprites show up as
 * placeholders with readable text. The renderer is switched on, a frame is stepped, and the
 * placeholders are read back from the command list in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/layout/LayoutReader.h"
#include "tests/engine/layout/LayoutFixture.h"

namespace {

class DrawOrderTest : public layout_test::LayoutTest {
protected:
    // Switches the renderer off again while the director is still set up, before the base fixture
    // takes things down.
    void TearDown() override {
        director()->getRenderer().enabled = false;
        layout_test::LayoutTest::TearDown();
    }
    std::vector<std::string> drawnPlaceholders() {
        std::vector<std::string> order;
        for (const engine::DrawCommand& c : director()->getRenderer().commands())
            if (c.kind == engine::DrawCommand::Kind::Placeholder) order.push_back(c.text());
        return order;
    }
};

// Records one placeholder that carries its own global z, as a custom drawing node may.
struct LayeredDrawer : engine::Node {
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world, uint8_t, const engine::Color3B&) override {
        renderer.addPlaceholder("own_z", world, engine::Size(), engine::Color4B());
        // Changes the command just added, so nothing may be recorded between the two calls.
        // markLayered() then tells the renderer that this frame needs ordering.
        renderer.commands().back().globalZ = 2;
        renderer.markLayered();
    }
};

// Sprites with missing images draw labelled placeholders, which makes the order easy to read.
TEST_F(DrawOrderTest, GlobalZDrawsSubtreesAfterOrBeforeEverythingElse) {
    engine::Node* root = engine::LayoutReader::createNodeFromData(R"({"root": {"name": "r", "children": [
        {"type": "sprite", "name": "top", "image": "no/top.png", "globalZ": 1, "children": [
            {"type": "sprite", "image": "no/top_child.png"},
            {"type": "sprite", "image": "no/half.png", "globalZ": 0.5}]},
        {"type": "sprite", "image": "no/middle.png"},
        {"type": "sprite", "image": "no/low.png", "globalZ": -1},
        {"type": "sprite", "image": "no/last.png"}]}})");
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);
    director()->getRenderer().enabled = true;
    stepFrames(1);
    std::vector<std::string> order;
    for (const engine::DrawCommand& c : director()->getRenderer().commands())
        if (c.kind == engine::DrawCommand::Kind::Placeholder) order.push_back(c.text());
    // Low at -1 comes first, then the two sprites without a global z in tree order. half keeps its
    // own 0.5 and so leaves its parent's group, while top_child takes over the 1 of top.
    EXPECT_EQ(order, (std::vector<std::string>{"no/low.png", "no/middle.png", "no/last.png", "no/half.png",
                                               "no/top.png", "no/top_child.png"}));
}

// The list is put in global z order only in frames that have one; a frame without must not
// leave the next one thinking it is already ordered.
TEST_F(DrawOrderTest, GlobalZOrdersEveryFrameThatHasOneWhateverCameBefore) {
    engine::Node* root = engine::LayoutReader::createNodeFromData(R"({"root": {"name": "r", "children": [
        {"type": "sprite", "name": "top", "image": "no/top.png", "globalZ": 1},
        {"type": "sprite", "image": "no/plain.png"}]}})");
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);
    auto* drawer = new LayeredDrawer;
    drawer->init();
    drawer->autorelease();
    // Local z -1 puts the drawer first in the tree, so own_z can come last just through its global
    // z of 2.
    scene()->addChild(drawer, -1);
    director()->getRenderer().enabled = true;
    engine::Node* top = root->getChildByName("top");

    stepFrames(1);
    EXPECT_EQ(drawnPlaceholders(), (std::vector<std::string>{"no/plain.png", "no/top.png", "own_z"}));
    // With top at 0 and the drawer hidden, this frame has no global z and keeps plain tree order.
    top->setGlobalZOrder(0);
    drawer->setVisible(false);
    stepFrames(1);
    EXPECT_EQ(drawnPlaceholders(), (std::vector<std::string>{"no/top.png", "no/plain.png"}));
    // Now the drawer alone calls for ordering. If the step were skipped after the plain frame,
    // own_z would be listed first.
    drawer->setVisible(true);
    stepFrames(1);
    EXPECT_EQ(drawnPlaceholders(), (std::vector<std::string>{"no/top.png", "no/plain.png", "own_z"}));
    top->setGlobalZOrder(1);
    // The drawer now comes last in the tree as well, which leaves top as the one command out of
    // place.
    drawer->setLocalZOrder(1);
    stepFrames(1);
    EXPECT_EQ(drawnPlaceholders(), (std::vector<std::string>{"no/plain.png", "no/top.png", "own_z"}));
}

}  // namespace
