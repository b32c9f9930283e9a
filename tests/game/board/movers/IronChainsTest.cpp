// Iron chains on fixture boards: which links a removed lock frees in which directions, where a
// chain ends, and the two codings together.
#include <gtest/gtest.h>

#include "game/bubbles/BubbleCatalogue.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::GridIndex;

class IronChainsTest : public ShotCycleTest {
protected:
    void chain(GridIndex cell, int code) { at(cell.col, cell.row)->ironChainCode = code; }
    // Which cells of row 2 still hide their color ('?') after the lock at (3, 2) went.
    std::string rowTwo() const {
        std::string out;
        for (int c = 0; c < kColumns; ++c) out += letter(c, 2);
        return out;
    }
};

TEST_F(IronChainsTest, RowLocksFreeTheirDirectionsUpToTheFirstNonLink) {
    struct Case {
        int lock;
        const char* after;
    };
    // Links at columns 0..2 and 4..6 (codes 16, 35, 38); column 7 is a plain bubble.
    for (const Case& c : {Case{19, "RRRRRRRR"}, Case{44, "???RRRRR"}, Case{47, "RRRR???R"}, Case{20, "???R???R"}}) {
        SCOPED_TRACE(c.lock);
        ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR"}), nullptr);
        const int codes[8] = {38, 35, 16, c.lock, 16, 35, 38, -1};
        for (int col = 0; col < kColumns; ++col) chain({col, 2}, codes[col]);
        ASSERT_EQ(rowTwo(), std::string("???R???R"));
        cycle_->specials().breakIronChain(at(3, 2));
        EXPECT_EQ(rowTwo(), c.after);
        EXPECT_EQ(at(3, 2)->ironChainCode, -1);
    }
}

TEST_F(IronChainsTest, AChainEndsAtAnotherKindAndLinksBeyondStayChained) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR"}), nullptr);
    chain({3, 2}, 44);
    chain({4, 2}, 16);
    put({5, 2}, game::createBubbleOfKind(10));
    chain({6, 2}, 16);
    cycle_->specials().breakIronChain(at(3, 2));
    EXPECT_EQ(letter(4, 2), 'R');
    EXPECT_EQ(letter(6, 2), '?');
    // A lock whose first neighbour is no link frees nothing; the lock itself is spent.
    chain({1, 2}, 16);
    chain({0, 2}, 47);
    cycle_->specials().breakIronChain(at(0, 2));  // to its left lies the board's edge
    EXPECT_EQ(letter(1, 2), '?');
    EXPECT_EQ(at(0, 2)->ironChainCode, -1);
}

TEST_F(IronChainsTest, DiagonalLocksWalkFromEachLinksOwnRow) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRRRRRR"}), nullptr);
    // Up-left from (3, 2): (2, 1), then from the odd row (2, 0). Down-right: (3, 3), (4, 4).
    chain({3, 2}, 20);
    for (const GridIndex& g : {GridIndex{2, 1}, GridIndex{2, 0}, GridIndex{3, 3}, GridIndex{4, 4}}) chain(g, 17);
    chain({1, 0}, 17);  // not on the line
    cycle_->specials().breakIronChain(at(3, 2));
    for (const GridIndex& g : {GridIndex{2, 1}, GridIndex{2, 0}, GridIndex{3, 3}, GridIndex{4, 4}})
        EXPECT_EQ(letter(g.col, g.row), 'R') << g.col << "," << g.row;
    EXPECT_EQ(letter(1, 0), '?');
}

TEST_F(IronChainsTest, ChainValueLocksFreeAllSixDirectionsAndBothCodingsRunTogether) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR"}), nullptr);
    game::Bubble* lock = at(3, 2);
    lock->vineChainValue = 210;
    lock->ironChainCode = 19;
    at(4, 2)->vineChainValue = 211;
    at(2, 1)->vineChainValue = 217;  // up-left
    at(3, 3)->vineChainValue = 221;  // down-right
    at(3, 1)->vineChainValue = 221;  // a down-right value up-right: not a link there
    chain({2, 2}, 16);
    cycle_->specials().breakIronChain(lock);
    EXPECT_EQ(at(4, 2)->vineChainValue, -1);
    EXPECT_EQ(at(2, 1)->vineChainValue, -1);
    EXPECT_EQ(at(3, 3)->vineChainValue, -1);
    EXPECT_EQ(at(3, 1)->vineChainValue, 221);
    EXPECT_EQ(letter(2, 2), 'R');
    EXPECT_EQ(lock->vineChainValue, -1);
    // Only color bubbles carry coding-A chains.
    game::Bubble* other = game::createBubbleOfKind(10);
    put({0, 3}, other);
    other->ironChainCode = 19;
    chain({1, 3}, 16);
    cycle_->specials().breakIronChain(other);
    EXPECT_EQ(letter(1, 3), '?');
}

}  // namespace
}  // namespace boardtest
