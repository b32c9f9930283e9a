/*
 * Checks what the layout lookups and loader write into the shared LayoutDiagnostics. Each test
 * builds a small tree through LayoutReader, provokes failures, then reads the lists back. The
 * three lookup tests clear the diagnostics after loading, so that what they count comes from the
 * lookups alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "tests/engine/layout/LayoutFixture.h"

using engine::LayoutReader;
using engine::Node;

namespace {

class LayoutDiagnosticsTest : public layout_test::LayoutTest {};

TEST_F(LayoutDiagnosticsTest, AMissingChildIsRecordedWithWhereItWasLookedFor) {
    Node* shop = LayoutReader::createNode("panels/shop.csb");
    ASSERT_NE(shop, nullptr);
    scene()->setName("scene");
    scene()->addChild(shop);
    // Loading this shop records a missing nested file, parts/nowhere.csb, which would otherwise
    // stay in the report.
    diagnostics().clear();

    EXPECT_NE(engine::findChild(shop, "header"), nullptr);
    Node* header = shop->getChildByName("header");
    EXPECT_EQ(engine::findChild(header, "Text"), nullptr);
    EXPECT_EQ(engine::findChild(header, "Text"), nullptr);  // asked every frame: kept once
    // A null parent gives null and adds no entry, so the count below stays at one.
    EXPECT_EQ(engine::findChild(nullptr, "anything"), nullptr);

    ASSERT_EQ(diagnostics().missingChildren().size(), 1u) << diagnostics().report();
    const engine::MissingChild& miss = diagnostics().missingChildren()[0];
    EXPECT_EQ(miss.name, "Text");
    EXPECT_EQ(miss.parentPath, "scene/shop/header");
    // The nearest layout root is the nested file, which is where the child should have been.
    EXPECT_EQ(miss.layout, "parts/title.csb");
    EXPECT_NE(diagnostics().report().find("missing child: Text under scene/shop/header"), std::string::npos);
}

TEST_F(LayoutDiagnosticsTest, PathLookupsRecordTheFirstMissingStep) {
    Node* root = LayoutReader::createNode("basic");
    ASSERT_NE(root, nullptr);
    diagnostics().clear();
    EXPECT_NE(engine::findPath(root, "panel/icon"), nullptr);
    // The walk stops at "nothing", so "deeper" is neither looked up nor recorded.
    EXPECT_EQ(engine::findPath(root, "panel/nothing/deeper"), nullptr);
    // The double slash makes an empty step, which is looked up like a name and recorded as "".
    EXPECT_EQ(engine::findPath(root, "panel//icon"), nullptr);
    ASSERT_EQ(diagnostics().missingChildren().size(), 2u) << diagnostics().report();
    EXPECT_EQ(diagnostics().missingChildren()[0].name, "nothing");
    EXPECT_EQ(diagnostics().missingChildren()[0].parentPath, "basic/panel");
    EXPECT_EQ(diagnostics().missingChildren()[0].layout, "basic");
    EXPECT_EQ(diagnostics().missingChildren()[1].name, "");
}

TEST_F(LayoutDiagnosticsTest, ATypedLookupOfAnotherTypeCountsAsMissing) {
    Node* root = LayoutReader::createNode("basic");
    ASSERT_NE(root, nullptr);
    Node* panel = root->getChildByName("panel");
    EXPECT_NE(engine::findChild<engine::Sprite>(panel, "icon"), nullptr);
    // The node "hidden" does exist under the panel; the suffix in the recorded name tells a wrong
    // type from an absent child.
    EXPECT_EQ(engine::findChild<engine::Sprite>(panel, "hidden"), nullptr);
    ASSERT_EQ(diagnostics().missingChildren().size(), 1u);
    EXPECT_EQ(diagnostics().missingChildren()[0].name, "hidden (of another type)");
}

TEST_F(LayoutDiagnosticsTest, ClearEmptiesEveryList) {
    // These four calls fill one list each: a missing file, a malformed file, an unknown type and a
    // missing child.
    LayoutReader::createNode("nowhere");
    LayoutReader::createNode("malformed");
    LayoutReader::createNodeFromData(R"({"root": {"type": "gizmo"}})");
    engine::findChild(scene(), "x");
    EXPECT_FALSE(diagnostics().empty());
    EXPECT_EQ(diagnostics().missingFiles().size(), 1u);
    EXPECT_EQ(diagnostics().malformedFiles().size(), 1u);
    EXPECT_EQ(diagnostics().unknownTypes().size(), 1u);
    EXPECT_EQ(diagnostics().missingChildren().size(), 1u);
    diagnostics().clear();
    EXPECT_TRUE(diagnostics().empty());
    EXPECT_EQ(diagnostics().report(), "");
    // Cleared entries are recorded again when they happen again.
    LayoutReader::createNode("nowhere");
    EXPECT_EQ(diagnostics().missingFiles().size(), 1u);
}

}  // namespace
