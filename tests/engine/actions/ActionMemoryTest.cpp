// Actions live in recycled blocks: a block handed back must come out as a fresh action, with
// nothing of the one that used it before.
#include <gtest/gtest.h>

#include "engine/actions/ActionMemory.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

class ActionMemoryTest : public action_test::ActionTest {};

TEST_F(ActionMemoryTest, ABlockThatCameBackHoldsAFreshAction) {
    Node* n = addNode();
    Sequence* used = Sequence::create(MoveBy::create(0.1, Vec2(5, 0)), DelayTime::create(0.1), DelayTime::create(0.1));
    used->setTag(9);
    n->runAction(used);
    step(0.5);
    step(0.1);  // the finished sequence and its children are let go at the end of their frame
    const size_t kept = action_memory::keptBlocks();

    Sequence* fresh = Sequence::create(MoveBy::create(0.2, Vec2(0, 10)));
    EXPECT_EQ(fresh->getTag(), Action::kInvalidTag);
    EXPECT_EQ(fresh->getTarget(), nullptr);
    EXPECT_EQ(fresh->size(), 1u);
    EXPECT_DOUBLE_EQ(fresh->getDuration(), 0.2);
    EXPECT_FALSE(fresh->isDone());
    if (kept > 0) {
        EXPECT_LT(action_memory::keptBlocks(), kept);  // built from blocks that came back
    }
    n->runAction(fresh);
    step(0.2);
    EXPECT_EQ(n->getPosition(), Vec2(5, 10));
}

TEST_F(ActionMemoryTest, BlocksGoBackToRequestsOfTheirSizeOnly) {
    void* small = action_memory::take(40);
    ASSERT_NE(small, nullptr);
    action_memory::give(small, 40);
    if (action_memory::keptBlocks() == 0) GTEST_SKIP() << "blocks are not kept in this build";
    void* other = action_memory::take(200);
    EXPECT_NE(other, small);
    void* again = action_memory::take(33);  // rounds to the same size as 40
    EXPECT_EQ(again, small);
    action_memory::give(again, 33);
    action_memory::give(other, 200);
    void* large = action_memory::take(4096);
    const size_t kept = action_memory::keptBlocks();
    action_memory::give(large, 4096);
    EXPECT_EQ(action_memory::keptBlocks(), kept);  // too large to keep
}

}  // namespace
