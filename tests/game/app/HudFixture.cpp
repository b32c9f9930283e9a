/*
 * Resets the state that outlives a single test, places layouts in the running scene and turns
 * points into touches. Failed lookups collect in global records that SetUp empties, so
 * expectEverythingFound judges the current test alone.
 */
#include "tests/game/app/HudFixture.h"

#include "engine/input/EventDispatcher.h"
#include "game/hud/NodeQuest.h"

namespace hudtest {

namespace {

unsigned fixedTargetSeed() { return 11u; }

}  // namespace

void HudTest::SetUp() {
    EconomyTest::SetUp();
    game::NodeQuest::targetSeed = fixedTargetSeed;
    engine::LayoutDiagnostics::instance().clear();
    engine::SkeletonNode::clearMissingFiles();
}

void HudTest::TearDown() {
    EconomyTest::TearDown();
    game::NodeQuest::targetSeed = fixedTargetSeed;
}

engine::Node* HudTest::placeLayout(int entry, const engine::Vec2& position) {
    engine::Node* node = engine::LayoutReader::createNode(game::layoutName(entry));
    // A layout that can't be built leaves the scene unchanged.
    if (!node) return nullptr;
    node->setPosition(position);
    runningScene()->addChild(node);
    return node;
}

void HudTest::touchAt(const engine::Vec2& point) {
    engine::EventDispatcher& dispatcher = director()->getEventDispatcher();
    dispatcher.dispatchTouchBegan(0, point);
    dispatcher.dispatchTouchEnded(0, point);
}

void HudTest::expectEverythingFound() const {
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    // gtest evaluates the streamed part only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty()) << engine::SkeletonNode::missingFiles().front();
}

}  // namespace hudtest
