#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/layout/LayoutReader.h"
#include "tests/engine/layout/LayoutFixture.h"

namespace {

class DrawOrderTest : public layout_test::LayoutTest {
protected:
    void TearDown() override {
        director()->getRenderer().enabled = false;
        layout_test::LayoutTest::TearDown();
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
        if (c.kind == engine::DrawCommand::Kind::Placeholder) order.push_back(c.text);
    EXPECT_EQ(order, (std::vector<std::string>{"no/low.png", "no/middle.png", "no/last.png", "no/half.png",
                                               "no/top.png", "no/top_child.png"}));
}

}  // namespace
