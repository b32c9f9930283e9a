// Actions and nodes live in recycled blocks: a block handed back must come out as a fresh
// object, with nothing of the one that used it before.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/BlockMemory.h"
#include "engine/core/Sprite.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;

namespace {

class BlockMemoryTest : public action_test::ActionTest {};

TEST_F(BlockMemoryTest, ABlockThatCameBackHoldsAFreshAction) {
    Node* n = addNode();
    Sequence* used = Sequence::create(MoveBy::create(0.1, Vec2(5, 0)), DelayTime::create(0.1), DelayTime::create(0.1));
    used->setTag(9);
    n->runAction(used);
    step(0.5);
    step(0.1);  // the finished sequence and its children are let go at the end of their frame
    const size_t kept = block_memory::keptBlocks();

    Sequence* fresh = Sequence::create(MoveBy::create(0.2, Vec2(0, 10)));
    EXPECT_EQ(fresh->getTag(), Action::kInvalidTag);
    EXPECT_EQ(fresh->getTarget(), nullptr);
    EXPECT_EQ(fresh->size(), 1u);
    EXPECT_DOUBLE_EQ(fresh->getDuration(), 0.2);
    EXPECT_FALSE(fresh->isDone());
    if (kept > 0) {
        EXPECT_LT(block_memory::keptBlocks(), kept);  // built from blocks that came back
    }
    n->runAction(fresh);
    step(0.2);
    EXPECT_EQ(n->getPosition(), Vec2(5, 10));
}

TEST_F(BlockMemoryTest, ABlockThatCameBackHoldsAFreshNode) {
    const void* usedBlock = nullptr;
    {
        RefPtr<Sprite> used(Sprite::create());
        ASSERT_TRUE(used);
        usedBlock = used.get();
        used->setPosition(Vec2(40, 50));
        used->setScale(3.0f);
        used->setRotation(30.0f);
        used->setOpacity(7);
        used->setVisible(false);
        used->setTag(12);
        used->setName("used");
        used->addChild(Node::create());
        used->runAction(MoveBy::create(1.0, Vec2(5, 0)));
        scene()->addChild(used.get());
        step(0.1);
        used->removeFromParent();
    }
    step(0.1);  // what the frame let go of is freed at its end

    Sprite* fresh = Sprite::create();
    ASSERT_NE(fresh, nullptr);
    if (block_memory::keptBlocks() > 0) {
        EXPECT_EQ(static_cast<const void*>(fresh), usedBlock);  // the same block, made anew
    }
    EXPECT_EQ(fresh->getPosition(), Vec2());
    EXPECT_FLOAT_EQ(fresh->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(fresh->getRotation(), 0.0f);
    EXPECT_EQ(fresh->getOpacity(), 255);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->getTag(), Node::kInvalidTag);
    EXPECT_TRUE(fresh->getName().empty());
    EXPECT_EQ(fresh->getChildrenCount(), 0u);
    EXPECT_EQ(fresh->getParent(), nullptr);
    EXPECT_EQ(fresh->getNumberOfRunningActions(), 0u);
}

TEST_F(BlockMemoryTest, BlocksGoBackToRequestsOfTheirSizeOnly) {
    void* small = block_memory::take(40);
    ASSERT_NE(small, nullptr);
    block_memory::give(small, 40);
    if (block_memory::keptBlocks() == 0) GTEST_SKIP() << "blocks are not kept in this build";
    void* other = block_memory::take(200);
    EXPECT_NE(other, small);
    void* again = block_memory::take(33);  // rounds to the same size as 40
    EXPECT_EQ(again, small);
    block_memory::give(again, 33);
    block_memory::give(other, 200);
    void* large = block_memory::take(4096);
    const size_t kept = block_memory::keptBlocks();
    block_memory::give(large, 4096);
    EXPECT_EQ(block_memory::keptBlocks(), kept);  // too large to keep
}

// Nodes start on a cache line, fresh or made in a block that came back, and a block of either
// kind goes back only to requests of its own kind.
TEST_F(BlockMemoryTest, NodesStartOnACacheLineAndTheirBlocksStayApart) {
    const auto onLine = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 64 == 0; };
    for (int round = 0; round < 2; ++round) {
        std::vector<RefPtr<Node>> nodes;
        for (int i = 0; i < 8; ++i) {
            nodes.emplace_back(Node::create());
            nodes.emplace_back(Sprite::create());
        }
        for (const RefPtr<Node>& n : nodes) EXPECT_TRUE(onLine(n.get())) << "round " << round;
    }  // the first round's blocks come back for the second

    void* plain = block_memory::take(384);
    void* line = block_memory::takeLine(384);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(onLine(line));
    block_memory::giveLine(line, 384);
    block_memory::give(plain, 384);  // the newest block given back, of the same size
    void* lineAgain = block_memory::takeLine(384);
    void* plainAgain = block_memory::take(384);
    EXPECT_TRUE(onLine(lineAgain));
    EXPECT_NE(lineAgain, plain);
    EXPECT_NE(plainAgain, line);
    block_memory::giveLine(lineAgain, 384);
    block_memory::give(plainAgain, 384);
}

TEST_F(BlockMemoryTest, WhatIsKeptStaysBoundedWhateverTheMixOfSizes) {
    // A scene that frees thousands of large objects of many sizes must not leave them all kept.
    constexpr std::size_t kSmallest = 768, kLargest = 1024, kPerSize = 400;
    std::vector<std::pair<void*, std::size_t>> blocks;
    for (std::size_t size = kSmallest; size <= kLargest; size += 16)
        for (std::size_t i = 0; i < kPerSize; ++i) blocks.emplace_back(block_memory::take(size), size);
    const std::size_t before = block_memory::keptBlocks();
    for (auto& [block, size] : blocks) block_memory::give(block, size);
    const std::size_t added = block_memory::keptBlocks() - before;
    EXPECT_LE(added * kSmallest, 2u * 1024 * 1024);  // the kept blocks' bytes stay within the bound
    for (std::size_t size = kSmallest; size <= kLargest; size += 16) {
        void* again = block_memory::take(size);  // still served, kept or not
        EXPECT_NE(again, nullptr);
        block_memory::give(again, size);
    }
}

}  // namespace
