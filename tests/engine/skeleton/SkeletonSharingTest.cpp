// Nodes made from one skeleton file share its description, each with a pose of its own; the
// shared description is read again only when the files may have changed, and a file that
// gave none is remembered as giving none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/FileChanges.h"
#include "tests/support/ResourceFolder.h"

namespace {

using engine::FileUtils;
using engine::SkeletonDataCache;
using engine::SkeletonNode;

// An arm that the "wave" animation turns, and a skin that swaps the hand's picture.
const char* const kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 20}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
  "skins": {
    "default": {"hand": {"hand": {"image": "arm/hand.png", "width": 10, "height": 10}}},
    "gold": {"hand": {"hand": {"image": "arm/gold.png", "width": 10, "height": 10}}}
  },
  "animations": [{"name": "wave", "duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}}]
})";

// The same rig with one more animation, so a node tells which of the two it was read from.
const char* const kArmWithBow = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 20}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
  "animations": [{"name": "wave", "duration": 1}, {"name": "bow", "duration": 2}]
})";

class SkeletonSharingTest : public test_support::SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        SkeletonNode::clearMissingFiles();
        engine::EngineLog::instance().clear();
    }
    void TearDown() override {
        SkeletonNode::clearMissingFiles();
        engine::EngineLog::instance().clear();
        SkeletonTest::TearDown();
    }

    SkeletonNode* make(const std::string& file) {
        SkeletonNode* node = SkeletonNode::create(file, "");
        scene()->addChild(node);
        return node;
    }
    static bool logged(const std::string& text) {
        const auto lines = engine::EngineLog::instance().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    testsupport::TempDir first_{"skeleton-share-a"};
    testsupport::TempDir second_{"skeleton-share-b"};
    // The files of a test are the only ones found while it runs.
    testsupport::ResourceFolder folder_{first_.path()};
};

TEST_F(SkeletonSharingTest, NodesOfOneFileShareTheDescriptionButNotTheirPoses) {
    ASSERT_TRUE(first_.write("arm.skel", kArm));
    picture("arm/hand.png", 10, 10);
    picture("arm/gold.png", 10, 10);
    SkeletonNode* waving = make("arm.skel");
    SkeletonNode* still = make("arm.skel");
    ASSERT_FALSE(waving->isDescriptionMissing());
    EXPECT_EQ(&waving->getSkeletonData(), &still->getSkeletonData());

    waving->setAnimation(0, "wave", false);
    ASSERT_TRUE(waving->setSkin("gold"));
    stepFrames(60);

    EXPECT_NEAR(bone(waving, "arm").rotation, 90, 1e-2);
    EXPECT_NEAR(bone(still, "arm").rotation, 0, 1e-2);
    EXPECT_EQ(still->getCurrentAnimationName(), "");
    EXPECT_EQ(still->getSkin(), "");
    EXPECT_EQ(waving->getPose().attachment(0)->data.image, "arm/gold.png");
    EXPECT_EQ(still->getPose().attachment(0)->data.image, "arm/hand.png");
    // The still node's setup pose is what a fresh node of the file shows.
    EXPECT_NEAR(bone(make("arm.skel"), "arm").x, 20, 1e-3);
}

// A rewritten file is read again only once something says the files may have changed.
TEST_F(SkeletonSharingTest, TheDescriptionIsReadAgainAfterAPurgeOrAChangeOfWhereFilesAre) {
    for (const testsupport::FileChange& c : testsupport::fileChanges(&SkeletonDataCache::purge)) {
        SCOPED_TRACE(c.label);
        FileUtils::instance().setDefaultResourceRoot(first_.path());
        FileUtils::instance().setSearchPaths({});
        ASSERT_TRUE(first_.write("arm.skel", kArm));
        ASSERT_TRUE(second_.write("arm.skel", kArm));
        EXPECT_EQ(make("arm.skel")->getAnimationCount(), 1);

        // Behind FileUtils' back, as a tool or a download would.
        ASSERT_TRUE(first_.write("arm.skel", kArmWithBow));
        ASSERT_TRUE(second_.write("arm.skel", kArmWithBow));
        EXPECT_EQ(make("arm.skel")->getAnimationCount(), 1) << "read again without a reason";

        c.change(second_.path());
        EXPECT_EQ(make("arm.skel")->getAnimationCount(), 2);
    }
}

// A file that gives no description is not taken for one, is not looked for again on every
// node, is still reported as a fresh read would report it, and is read once it may be there.
TEST_F(SkeletonSharingTest, AFileWithoutADescriptionIsRememberedAsSuchUntilFilesChange) {
    struct Case {
        const char* label;
        const char* bytes;  // null: no file
        const char* reason;
    } cases[] = {
        {"missing", nullptr, "missing"},
        {"not JSON", "{\"bones\": [", "unreadable"},
        {"not an object", "[1, 2]", "unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string file = first_.file(std::string(c.label) + ".skel");  // absolute: probed each time
        if (c.bytes) {
            ASSERT_TRUE(first_.write(std::string(c.label) + ".skel", c.bytes));
        }
        EXPECT_TRUE(make(file)->isDescriptionMissing());
        EXPECT_TRUE(logged("asset skeleton " + file + ": " + c.reason));

        engine::EngineLog::instance().clear();
        SkeletonNode::clearMissingFiles();
        const uint64_t probes = FileUtils::instance().probeCount();
        SkeletonNode* again = make(file);
        EXPECT_EQ(FileUtils::instance().probeCount(), probes) << "looked for again";
        EXPECT_TRUE(again->isDescriptionMissing());
        EXPECT_TRUE(logged("asset skeleton " + file + ": " + c.reason));
        EXPECT_EQ(SkeletonNode::missingFiles(), std::vector<std::string>{file});

        ASSERT_TRUE(first_.write(std::string(c.label) + ".skel", kArm));
        FileUtils::instance().purgeCachedPaths();
        SkeletonNode* found = make(file);
        EXPECT_FALSE(found->isDescriptionMissing());
        EXPECT_EQ(found->getAnimationCount(), 1);
    }
}

// A node keeps the description it was made with, whatever the cache forgets meanwhile.
TEST_F(SkeletonSharingTest, ANodeKeepsItsDescriptionAfterTheCacheForgetsIt) {
    ASSERT_TRUE(first_.write("arm.skel", kArm));
    picture("arm/hand.png", 10, 10);
    SkeletonNode* node = make("arm.skel");
    ASSERT_TRUE(first_.write("arm.skel", "not a description"));
    SkeletonDataCache::purge();
    FileUtils::instance().setDefaultResourceRoot(second_.path());
    ASSERT_EQ(SkeletonDataCache::size(), 0u);
    EXPECT_TRUE(make("arm.skel")->isDescriptionMissing());

    node->setAnimation(0, "wave", false);
    stepFrames(60);
    EXPECT_EQ(node->getAnimationName(0), "wave");
    EXPECT_NEAR(bone(node, "arm").rotation, 90, 1e-2);
    const auto& commands = drawFrame();
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                            [](const engine::DrawCommand& c) { return !c.vertices().empty(); }));
}

}  // namespace
