/*
 * Turns a picture of letters into a board, runs a special's handler on it and compares the marks
 * it left. The base fixture opens the picture first, then the special bubbles are laid over it,
 * old marks are cleared and the board is surveyed. The table runner repeats that for each case,
 * reads the marks and delays back from the layer and closes the board. The layer and cycle
 * pointers are shared by these steps and are usable only between opening and closing.
 */
#include "tests/game/board/specials/SpecialsFixture.h"

#include <gtest/gtest.h>

#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/ColorChangingBubbles.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/TurningBubbles.h"
#include "game/level/BubbleTopKind.h"

namespace boardtest {

using game::Bubble;
using game::BubbleColors;

namespace {

Bubble* colorWithTop(game::BubbleTopKind kind) {
    Bubble* b = game::ColorBubble::create(BubbleColors::Red);
    if (b) b->setTop(kind, true);
    return b;
}

// Letters without a special, such as R or a dot, give null, and openSpecials then leaves the cell
// as openBoard filled it.
Bubble* specialFor(char ch) {
    switch (ch) {
        case 'b': return game::createBubbleOfKind(3);
        case 'f': return game::createBubbleOfKind(4);
        case 'r': return game::createBubbleOfKind(6);
        case 'w': return game::createBubbleOfKind(7);
        case 'g': return game::createBubbleOfKind(8);
        case '>': return game::DirectionBubble::create(90);
        case '<': return game::DirectionBubble::create(-90);
        case '/': return game::DirectionBubble::create(30);
        case '\\': return game::DirectionBubble::create(-30);
        case 'k': return game::DirectionalBlastBubble::create(0);
        case 'o': return game::createBubbleOfKind(14);
        case 'v': return game::BubbleType44::create(1);
        case 'V': return game::BubbleType44::create(3);
        case 'e': return game::createBubbleOfKind(66);
        case 'm': return game::createBubbleOfKind(67);
        case 'x': return game::createBubbleOfKind(40);
        case 'u': return game::createBubbleOfKind(61);
        case 'O': return game::createBubbleOfKind(58);
        case '@': return game::createBubbleOfKind(63);
        case 'K': return game::ColorChangeBubbleKind39::create(BubbleColors::Red);
        case '-': return game::CrackBubble::create(0, 0);
        case 'l': return game::createBubbleOfKind(16);
        case 'p': return game::createBubbleOfKind(10);
        case 'h': return colorWithTop(game::BubbleTopKind::BeeCells);
        case 'c': return colorWithTop(game::BubbleTopKind::BeeCell);
        case 'T': return game::RotatorBubble::create(0, 1);
        default: return nullptr;
    }
}

}  // namespace

// Even rows hold 8 bubbles and odd rows 7, matching the staggered grid: redRows(5) gives 8 + 7 + 8
// + 7 + 8 = 38 bubbles.
std::vector<std::string> SpecialsTest::redRows(int rows) {
    std::vector<std::string> board;
    for (int r = 0; r < rows; ++r) board.emplace_back(r % 2 == 0 ? "RRRRRRRR" : "RRRRRRR");
    return board;
}

// The board is taken by value, so the caller's picture stays as it was and can serve several
// cases. A row outside the picture returns the copy unchanged.
std::vector<std::string> SpecialsTest::withRow(std::vector<std::string> board, int row, const std::string& line) {
    if (row >= 0 && static_cast<size_t>(row) < board.size()) board[static_cast<size_t>(row)] = line;
    return board;
}

game::LayerBoardPlay* SpecialsTest::openSpecials(const std::vector<std::string>& picture) {
    if (!openBoard(picture)) return nullptr;
    for (size_t r = 0; r < picture.size(); ++r)
        for (size_t c = 0; c < picture[r].size(); ++c)
            if (Bubble* b = specialFor(picture[r][c])) put({static_cast<int>(c), static_cast<int>(r)}, b);
    // Marks are cleared after the last put, so what marks() reads later comes from the case
    // itself.
    layer_->clearAllMarks();
    cycle_->hold.surveyBoard();
    return layer_;
}

// A negative markDistance counts as unmarked whatever markKind says, so both -1 and the reserved
// value -2 print as a dot.
std::vector<std::string> SpecialsTest::marks(int rows) const {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < layer_->geometry.rowWidth(r); ++c) {
            const Bubble* b = layer_->bubbleAt({c, r});
            if (!b || b->markDistance < 0) line += '.';
            else line += "0123456789abcdef"[b->markKind & 15];
        }
        out.push_back(line);
    }
    return out;
}

// An expected delay of -1 states that the cell holds a bubble that was not marked. The tolerance
// absorbs the rounding of summed float steps.
void SpecialsTest::expectDelays(const std::vector<DelayAt>& delays) const {
    for (const DelayAt& d : delays) {
        SCOPED_TRACE(testing::Message() << "cell " << d.col << "," << d.row);
        const Bubble* b = layer_->bubbleAt({d.col, d.row});
        // A failed assertion leaves this function only, so the remaining delays of the case are
        // skipped while runCases goes on.
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->markDistance, d.delay, 1e-4);
    }
}

void SpecialsTest::runCases(const std::vector<MarkCase>& cases) {
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // If a board fails to open, the loop ends here and the later cases do not run.
        ASSERT_NE(openSpecials(c.board), nullptr);
        // A fatal assertion inside the lambda returns from the lambda alone; the checks below
        // still run.
        c.run();
        // The length of the expected list decides how many rows are compared, so an empty list
        // checks no marks at all.
        EXPECT_EQ(marks(static_cast<int>(c.marks.size())), c.marks);
        expectDelays(c.delays);
        closeBoard();
    }
}

// The layer leaves its parent before the pointers are dropped. It may be called with no board
// open, since a null layer is skipped.
void SpecialsTest::closeBoard() {
    if (layer_) layer_->removeFromParent();
    layer_ = nullptr;
    cycle_ = nullptr;
}

}  // namespace boardtest
