#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/LayoutReader.h"
#include "tests/engine/layout/LayoutFixture.h"
#include "tests/support/TempDir.h"

using engine::LayoutNodeDesc;
using engine::LayoutReader;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

class LayoutReaderTest : public layout_test::LayoutTest {};

TEST_F(LayoutReaderTest, NamesMapToOurFiles) {
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"zoo/univ_wood.csb", "zoo/univ_wood.layout.json"},
        {"nt_chic_californian.csb", "nt_chic_californian.layout.json"},
        {"ui_shell_quit", "ui_shell_quit.layout.json"},
        {"panels/shop.layout.json", "panels/shop.layout.json"},
        {"own.json", "own.json"},
        {"strange.csb.txt", "strange.csb.txt.layout.json"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LayoutReader::fileNameFor(c.name), c.file) << c.name;
}

TEST_F(LayoutReaderTest, BuildsTheTreeWithEveryCommonField) {
    Node* root = LayoutReader::createNode("basic");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "basic");
    EXPECT_EQ(root->getContentSize(), engine::Size(720, 1280));
    EXPECT_EQ(engine::getLayoutFile(root), "basic");

    Node* panel = root->getChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getLocalZOrder(), 2);
    EXPECT_EQ(panel->getPosition(), Vec2(360, 640));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->getContentSize(), engine::Size(600, 800));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), -1.0f);
    EXPECT_FLOAT_EQ(panel->getRotation(), 30.0f);
    EXPECT_EQ(panel->getOpacity(), 128);
    EXPECT_EQ(panel->getColor(), engine::Color3B(200, 100, 50));
    EXPECT_EQ(engine::getCustomProperty(panel), "560*120");

    // Type defaults stay where the file says nothing: sprites are centred, plain nodes are not.
    auto* icon = dynamic_cast<Sprite*>(panel->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(icon->getContentSize(), engine::Size(16, 16));  // the atlas frame
    EXPECT_TRUE(icon->isFlippedX());
    EXPECT_EQ(root->getChildByName("effects")->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(root->getChildByName("effects")->getGlobalZOrder(), 1.0f);

    auto* picture = dynamic_cast<Sprite*>(panel->getChildByName("picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(64, 32));  // no such frame: the file itself
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(panel->getChildByName("stretched")->getContentSize(), engine::Size(32, 8));
    EXPECT_FALSE(panel->getChildByName("hidden")->isVisible());

    // Children keep file order among equal z; negative z draws first.
    panel->sortAllChildren();
    EXPECT_EQ(panel->getChildren().front()->getName(), "under");
    EXPECT_TRUE(diagnostics().empty()) << diagnostics().report();
}

TEST_F(LayoutReaderTest, EachLoadIsAnIndependentTree) {
    Node* first = LayoutReader::createNode("basic");
    Node* second = LayoutReader::createNode("basic");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Node* panel1 = first->getChildByName("panel");
    Node* panel2 = second->getChildByName("panel");
    ASSERT_NE(panel1, panel2);
    panel1->setPosition(0, 0);
    panel1->removeChildByName("icon");
    EXPECT_EQ(panel2->getPosition(), Vec2(360, 640));
    EXPECT_NE(panel2->getChildByName("icon"), nullptr);
    // The custom property is per node too.
    EXPECT_NE(engine::getLayoutNodeInfo(panel1), engine::getLayoutNodeInfo(panel2));
}

TEST_F(LayoutReaderTest, EditorPathsReadNestedLayoutsWithOuterFieldsOnTop) {
    Node* shop = LayoutReader::createNode("panels/shop.csb");
    ASSERT_NE(shop, nullptr);
    Node* header = shop->getChildByName("header");
    ASSERT_NE(header, nullptr);
    // The nested file's content...
    EXPECT_NE(header->getChildByName("ribbon"), nullptr);
    EXPECT_NE(header->getChildByName("label"), nullptr);
    // ...under the outer name, position and custom property; fields the outer node leaves out
    // come from the nested root.
    EXPECT_EQ(header->getPosition(), Vec2(360, 1200));
    EXPECT_FLOAT_EQ(header->getScaleX(), 2.0f);
    EXPECT_EQ(engine::getCustomProperty(header), "outer");
    EXPECT_EQ(engine::getLayoutFile(header), "parts/title.csb");

    Node* footer = shop->getChildByName("footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(engine::getCustomProperty(footer), "inner");
    EXPECT_NE(footer->getChildByName("label"), nullptr);
    EXPECT_NE(footer->getChildByName("extra"), nullptr);  // outer children come after the nested ones
    EXPECT_NE(footer->getChildByName("ribbon"), header->getChildByName("ribbon"));

    // A nested file that is missing leaves a plain node of that name, and is recorded.
    Node* broken = shop->getChildByName("broken_part");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getPosition(), Vec2(1, 2));
    EXPECT_EQ(diagnostics().missingFiles(), std::vector<std::string>{"parts/nowhere.csb"});
}

TEST_F(LayoutReaderTest, ALayoutThatIncludesItselfStops) {
    Node* a = LayoutReader::createNode("cycle_a.csb");
    ASSERT_NE(a, nullptr);
    Node* b = a->getChildByName("b");
    ASSERT_NE(b, nullptr);
    Node* again = b->getChildByName("a");
    ASSERT_NE(again, nullptr);  // kept as an empty node so lookups still find the name
    EXPECT_EQ(again->getChildrenCount(), 0u);
    ASSERT_EQ(diagnostics().malformedFiles().size(), 1u);
    EXPECT_EQ(diagnostics().malformedFiles()[0], "cycle_a.csb: includes itself");
}

// A chain of layouts each nesting the next, one longer than the reader follows: the chain is
// built down to the limit, the rest stands as a plain node, and the depth is recorded once.
TEST_F(LayoutReaderTest, NestingDeeperThanTheLimitStopsAtTheLimit) {
    testsupport::TempDir dir("layout-deep");
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setSearchPaths({dir.path()});
    const int links = LayoutReader::kMaxNesting + 1;
    for (int i = 0; i < links; ++i) {
        const std::string next = R"({"type": "nested", "name": "n", "file": "deep)" + std::to_string(i + 1) + R"("})";
        ASSERT_TRUE(dir.write("deep" + std::to_string(i) + ".layout.json",
                              R"({"root": {"name": "d)" + std::to_string(i) + R"(", "children": [)" + next + "]}}"));
    }
    Node* node = LayoutReader::createNode("deep0");
    ASSERT_NE(node, nullptr);
    int depth = 0;
    while (Node* inner = node->getChildByName("n")) {
        node = inner;
        ++depth;
    }
    EXPECT_EQ(depth, LayoutReader::kMaxNesting);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    ASSERT_EQ(diagnostics().malformedFiles().size(), 1u);
    EXPECT_EQ(diagnostics().malformedFiles()[0],
              "deep" + std::to_string(LayoutReader::kMaxNesting) + ": nested too deeply");
}

// A factory that replaces its own registration while it runs finishes with the function it
// started as; the next node of that type is made by the new one.
TEST_F(LayoutReaderTest, AFactoryReplacingItselfMidBuildFinishesAsItStarted) {
    std::vector<std::string> made;
    const std::string tail(64, 'x');  // captured by value: freed with the function if it were not held
    LayoutReader::registerType("self", [&made, tail](const LayoutNodeDesc& desc) -> Node* {
        LayoutReader::registerType("self", [&made](const LayoutNodeDesc& d) -> Node* {
            made.push_back("second " + d.name);
            return Node::create();
        });
        made.push_back("first " + desc.name + " " + std::to_string(tail.size()));
        return Node::create();
    });
    Node* root = LayoutReader::createNodeFromData(
        R"({"root": {"children": [{"type": "self", "name": "a"}, {"type": "self", "name": "b"}]}})", "mem");
    LayoutReader::unregisterType("self");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(made, (std::vector<std::string>{"first a 64", "second b"}));
}

TEST_F(LayoutReaderTest, MissingAndBrokenFilesGiveNullAndAreRecorded) {
    EXPECT_EQ(LayoutReader::createNode("no/such_layout.csb"), nullptr);
    EXPECT_EQ(LayoutReader::createNode("no/such_layout.csb"), nullptr);
    EXPECT_EQ(LayoutReader::createNode(""), nullptr);
    EXPECT_EQ(LayoutReader::createNode("malformed"), nullptr);
    EXPECT_EQ(LayoutReader::createNode("icon_fx"), nullptr);  // a timeline only: nothing to build
    EXPECT_EQ(diagnostics().missingFiles(), (std::vector<std::string>{"no/such_layout.csb", ""}));
    EXPECT_EQ(diagnostics().malformedFiles(),
              (std::vector<std::string>{"malformed: not valid JSON", "icon_fx: no root node"}));
}

TEST_F(LayoutReaderTest, BadBytesGiveNullNeverACrash) {
    // Valid JSON, but nested past what a layout may be.
    std::string deep = R"({"root":)";
    for (int i = 0; i < 100; ++i) deep += R"({"children":[)";
    for (int i = 0; i < 100; ++i) deep += "]}";
    deep += "}";
    const std::string cases[] = {
        "",
        "{",
        "[]",
        "{}",
        "null",
        R"({"root": 5})",
        R"({"root": {"name": "a"}} trailing)",
        R"({"root": {"name": "a"}}{"root": {}})",
        "\xff\xfe{\"root\":{}}",
        deep,
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(LayoutReader::createNodeFromData(bytes, "bad"), nullptr) << bytes.substr(0, 60);
    EXPECT_FALSE(diagnostics().malformedFiles().empty());
}

TEST_F(LayoutReaderTest, FieldsOfTheWrongKindKeepTheirDefaults) {
    Node* root = LayoutReader::createNodeFromData(R"({"root": {
        "name": 12, "tag": "x", "position": [1], "anchor": "middle", "size": [-5, 1e999],
        "scale": [1, "2"], "rotation": null, "visible": 0, "opacity": 999, "color": [300, -4, 12.6],
        "children": [5, "text", {"type": "", "name": "child", "tag": 1e12, "z": 2.7}]}})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "");
    EXPECT_EQ(root->getTag(), Node::kInvalidTag);
    EXPECT_EQ(root->getPosition(), Vec2());
    EXPECT_EQ(root->getAnchorPoint(), Vec2());
    EXPECT_EQ(root->getContentSize(), engine::Size());
    EXPECT_FLOAT_EQ(root->getScaleY(), 1.0f);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->getOpacity(), 255);                          // clamped
    EXPECT_EQ(root->getColor(), engine::Color3B(255, 0, 13));  // clamped and rounded
    ASSERT_EQ(root->getChildrenCount(), 1u);
    Node* child = root->getChildren()[0];
    EXPECT_EQ(child->getName(), "child");
    EXPECT_EQ(child->getTag(), Node::kInvalidTag);
    EXPECT_EQ(child->getLocalZOrder(), 2);
    EXPECT_TRUE(diagnostics().empty()) << diagnostics().report();
}

TEST_F(LayoutReaderTest, RegisteredFactoriesMakeTheirTypesAndTheReaderAddsTheRest) {
    std::string seenImage;
    int seenLevel = 0;
    LayoutReader::registerType("probe", [&](const LayoutNodeDesc& desc) -> Node* {
        seenImage = desc.image;
        seenLevel = desc.integer("level", -1);
        Node* n = Sprite::create();
        if (n) n->setContentSize(engine::Size(1, 1));
        return n;
    });
    Node* root = LayoutReader::createNodeFromData(R"({"root": {"children": [
        {"type": "probe", "name": "p", "image": "atlas/red.png", "level": 4, "size": [9, 9],
         "children": [{"name": "inside"}]},
        {"type": "gizmo", "name": "g", "position": [3, 4], "children": [{"name": "kept"}]}]}})",
                                                  "mem");
    LayoutReader::unregisterType("probe");
    ASSERT_NE(root, nullptr);
    Node* p = root->getChildByName("p");
    ASSERT_NE(dynamic_cast<Sprite*>(p), nullptr);
    EXPECT_EQ(seenImage, "atlas/red.png");
    EXPECT_EQ(seenLevel, 4);
    EXPECT_EQ(p->getContentSize(), engine::Size(9, 9));  // common fields after the factory
    EXPECT_NE(p->getChildByName("inside"), nullptr);
    // Nobody makes "gizmo": a plain node holds its place, and the gap is recorded.
    Node* g = root->getChildByName("g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getPosition(), Vec2(3, 4));
    EXPECT_NE(g->getChildByName("kept"), nullptr);
    EXPECT_EQ(diagnostics().unknownTypes(), std::vector<std::string>{"mem: gizmo"});
    EXPECT_FALSE(LayoutReader::isTypeRegistered("probe"));
    EXPECT_TRUE(LayoutReader::isTypeRegistered("sprite"));
}

// Plain nodes skip the registry while "node" has its own factory; one registered in its place
// makes them from then on, explicit or by default.
TEST_F(LayoutReaderTest, AFactoryRegisteredForPlainNodesMakesThem) {
    int made = 0;
    LayoutReader::registerType("node", [&made](const LayoutNodeDesc&) -> Node* {
        ++made;
        return Sprite::create();
    });
    Node* root = LayoutReader::createNodeFromData(
        R"({"root": {"children": [{"type": "node", "name": "a"}, {"name": "b"}]}})", "mem");
    LayoutReader::registerType("node", [](const LayoutNodeDesc&) -> Node* { return Node::create(); });
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(made, 3);
    EXPECT_NE(dynamic_cast<Sprite*>(root), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(root->getChildByName("a")), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(root->getChildByName("b")), nullptr);
    EXPECT_TRUE(diagnostics().empty()) << diagnostics().report();
}

TEST_F(LayoutReaderTest, EveryKindOfNodeKeepsItsNameWhetherOrNotItsTypeIsRegistered) {
    Node* root = LayoutReader::createNode("kinds.csb");
    ASSERT_NE(root, nullptr);
    for (const char* path : {"plain", "sprite", "image", "button", "button/Text", "text", "coins", "bar", "list",
                             "blocker", "header", "header/ribbon", "sparks", "hero"}) {
        EXPECT_NE(engine::findPath(root, path), nullptr) << path;
    }
    EXPECT_EQ(engine::getCustomProperty(root->getChildByName("text")), "300*40");
    EXPECT_TRUE(diagnostics().missingChildren().empty());
}

TEST_F(LayoutReaderTest, ReadsThroughSearchPrefixes) {
    EXPECT_EQ(LayoutReader::createNode("title.csb"), nullptr);
    LayoutReader::addSearchPrefix("parts");
    Node* title = LayoutReader::createNode("title.csb");
    LayoutReader::clearSearchPrefixes();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getName(), "title_root");
}

// Bubbles are made by the hundred from a few layouts: after the first, neither the disk nor
// the parser is asked again, and a missing name stays missing without a search.
TEST_F(LayoutReaderTest, AskedAgainALayoutIsNeitherSearchedForNorParsed) {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::shared_ptr<const engine::LayoutFile> first = LayoutReader::loadFile("basic");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(LayoutReader::loadFile("no/such_layout.csb"), nullptr);
    const uint64_t probes = files.probeCount();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(LayoutReader::loadFile("basic"), first);
        Node* tree = LayoutReader::createNode("basic");
        ASSERT_NE(tree, nullptr);
        EXPECT_NE(tree->getChildByName("panel"), nullptr);
        EXPECT_EQ(LayoutReader::createNode("no/such_layout.csb"), nullptr);
    }
    EXPECT_EQ(files.probeCount(), probes);
    // A remembered miss is still reported to whoever cleared the diagnostics since.
    diagnostics().clear();
    EXPECT_EQ(LayoutReader::createNode("no/such_layout.csb"), nullptr);
    EXPECT_EQ(diagnostics().missingFiles(), (std::vector<std::string>{"no/such_layout.csb"}));

    LayoutReader::purgeCache();
    EXPECT_NE(LayoutReader::loadFile("basic"), first);
}

// A slot kept by the caller answers as the reader does, and asks again whenever the reader's
// own answer may have changed: a purge, a new search prefix, a change in FileUtils' lookups.
TEST_F(LayoutReaderTest, AKeptSlotFollowsEveryChangeOfTheLookups) {
    LayoutReader::FileSlot basic, title, broken;
    auto build = [](const char* name, LayoutReader::FileSlot& slot) {
        Node* root = LayoutReader::createNode(name, slot);
        return root ? root->getName() : std::string("null");
    };
    const std::string basicRoot = LayoutReader::createNode("basic")->getName();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(build("basic", basic), basicRoot);
        EXPECT_EQ(build("title.csb", title), "null");
        EXPECT_EQ(build("malformed", broken), "null");
    }
    EXPECT_EQ(broken.epoch, 0u);  // a damaged file is not kept: it is read and reported each time
    // Misses and damage are still reported to whoever cleared the diagnostics since.
    diagnostics().clear();
    EXPECT_EQ(build("title.csb", title), "null");
    EXPECT_EQ(build("malformed", broken), "null");
    EXPECT_EQ(diagnostics().missingFiles(), std::vector<std::string>{"title.csb"});
    EXPECT_EQ(diagnostics().malformedFiles(), std::vector<std::string>{"malformed: not valid JSON"});

    LayoutReader::addSearchPrefix("parts");
    EXPECT_EQ(build("title.csb", title), "title_root");
    LayoutReader::clearSearchPrefixes();
    EXPECT_EQ(build("title.csb", title), "null");

    const std::shared_ptr<const engine::LayoutFile> before = basic.file;
    LayoutReader::purgeCache();
    EXPECT_EQ(build("basic", basic), basicRoot);
    EXPECT_NE(basic.file, before);

    // A file written after a miss is found once FileUtils' lookups change.
    testsupport::TempDir dir("layout-slot");
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string savedWritable = files.getWritablePath();
    files.setWritablePath(dir.path());
    LayoutReader::FileSlot fetched;
    EXPECT_EQ(build("fetched", fetched), "null");
    ASSERT_TRUE(files.writeStringToFile(files.getDataFromFile("basic.layout.json"), "fetched.layout.json"));
    EXPECT_EQ(build("fetched", fetched), basicRoot);
    files.setWritablePath(savedWritable);
}

// Roots built through a slot may share what they keep of their file; every node must still
// read exactly as in a tree built without one, however the same files are nested elsewhere.
TEST_F(LayoutReaderTest, TreesBuiltThroughASlotCarryTheSameInfoAsFreshOnes) {
    struct Walk {
        static void infos(const Node* node, const std::string& path, std::vector<std::string>& out) {
            out.push_back(path + " custom=" + engine::getCustomProperty(node) +
                          " file=" + engine::getLayoutFile(node));
            for (const Node* child : node->getChildren()) infos(child, path + "/" + child->getName(), out);
        }
    };
    for (const char* name : {"basic", "parts/title.csb", "panels/shop.csb", "kinds", "icon_host"}) {
        LayoutReader::FileSlot slot;
        std::vector<std::string> fresh, first, second;
        Node* plain = LayoutReader::createNode(name);
        ASSERT_NE(plain, nullptr) << name;
        Walk::infos(plain, name, fresh);
        Node* a = LayoutReader::createNode(name, slot);
        Node* b = LayoutReader::createNode(name, slot);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_NE(b, nullptr) << name;
        Walk::infos(a, name, first);
        // A tree that nests the same files in between must not change what the others read.
        ASSERT_NE(LayoutReader::createNode("panels/shop.csb"), nullptr);
        Walk::infos(b, name, second);
        EXPECT_EQ(first, fresh);
        EXPECT_EQ(second, fresh);
        std::vector<std::string> again;
        Walk::infos(a, name, again);
        EXPECT_EQ(again, fresh);
    }
}

// A file whose root is a bare node is built through a slot without walking its description;
// the root must read as a built one, and a rewrite that gives the root fields or children
// must be built in full again.
TEST_F(LayoutReaderTest, ABareRootThroughASlotReadsAsABuiltOne) {
    testsupport::TempDir dir("layout-bare");
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string savedWritable = files.getWritablePath();
    files.setWritablePath(dir.path());
    ASSERT_TRUE(files.writeStringToFile(R"({"version": 1, "root": {"type": "node"}})", "bare.layout.json"));
    LayoutReader::FileSlot slot;
    Node* fresh = LayoutReader::createNode("bare");
    ASSERT_NE(fresh, nullptr);
    std::vector<Node*> roots;
    for (int i = 0; i < 3; ++i) roots.push_back(LayoutReader::createNode("bare", slot));
    for (Node* root : roots) {
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->typeName(), "Node");
        EXPECT_EQ(root->getName(), fresh->getName());
        EXPECT_EQ(root->getTag(), fresh->getTag());
        EXPECT_EQ(root->getChildrenCount(), 0u);
        EXPECT_EQ(root->getPosition(), fresh->getPosition());
        EXPECT_EQ(root->getContentSize().width, fresh->getContentSize().width);
        EXPECT_EQ(engine::getLayoutFile(root), "bare");
        EXPECT_EQ(engine::getCustomProperty(root), "");
        EXPECT_EQ(root->getParent(), nullptr);
    }
    EXPECT_NE(roots[1], roots[2]);
    EXPECT_EQ(roots[1]->getUserObject(), roots[2]->getUserObject());

    ASSERT_TRUE(files.writeStringToFile(
        R"({"version": 1, "root": {"type": "node", "name": "grown", "position": [3, 4], "children": [{"name": "part"}]}})",
        "bare.layout.json"));
    LayoutReader::purgeCache();  // parsed files are kept by path
    for (int i = 0; i < 2; ++i) {
        Node* grown = LayoutReader::createNode("bare", slot);
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown->getName(), "grown");
        EXPECT_EQ(grown->getPosition(), Vec2(3, 4));
        ASSERT_EQ(grown->getChildrenCount(), 1u);
        EXPECT_EQ(grown->getChildren()[0]->getName(), "part");
        EXPECT_EQ(engine::getLayoutFile(grown), "bare");
    }
    files.setWritablePath(savedWritable);
}

// A layout the game itself writes (a download) is found by a name that was missing before.
TEST_F(LayoutReaderTest, ALayoutWrittenAfterAMissIsFound) {
    testsupport::TempDir dir("layout-write");
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string savedWritable = files.getWritablePath();
    files.setWritablePath(dir.path());
    const std::string bytes = files.getDataFromFile("basic.layout.json");
    ASSERT_FALSE(bytes.empty());

    EXPECT_EQ(LayoutReader::createNode("fetched"), nullptr);
    ASSERT_TRUE(files.writeStringToFile(bytes, "fetched.layout.json"));
    Node* fetched = LayoutReader::createNode("fetched");
    files.setWritablePath(savedWritable);
    ASSERT_NE(fetched, nullptr);
    EXPECT_NE(fetched->getChildByName("panel"), nullptr);
}

}  // namespace
