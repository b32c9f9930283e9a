#pragma once
// Fixture boards for the special bubbles: the picture of ShotCycleTest with letters for the
// specials, and a picture of the marks a handler left ('.' unmarked, else the mark kind as one
// hex digit, so 'c' is kind 12, 'd' 13, 'e' 14).
//
// Special letters: b bomb, f big bomb, r rainbow, w row line, g column, > < / \ direction
// bubbles (90, -90, 30, -30), k rocket (angle 0), o bottle, v volcano, V tall volcano, e bee,
// m broom, x glass, u cauldron, O black hole, @ absorb bomb, K color lock (red), - bamboo
// (angle 0), l leaf, p a plain prop (kind 10), h a red bubble under the hive, c a red
// bubble under the comb, T a rotator turned along its row.
#include <functional>
#include <string>
#include <vector>

#include "game/board/ShotCycleHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {

struct DelayAt {
    int col, row;
    float delay;
};

struct MarkCase;

class SpecialsTest : public ShotCycleTest {
protected:
    // A board of `rows` full red rows, and the same picture with one row replaced.
    static std::vector<std::string> redRows(int rows);
    static std::vector<std::string> withRow(std::vector<std::string> board, int row, const std::string& line);

    // Opens the picture and puts the specials of its letters; the survey runs afterwards.
    game::LayerBoardPlay* openSpecials(const std::vector<std::string>& picture);
    std::vector<std::string> marks(int rows) const;
    game::ShotCycleHooks& hooks() const { return cycle_->specials(); }
    // Checks the delays of the listed cells.
    void expectDelays(const std::vector<DelayAt>& delays) const;
    // Closes the level of the case before the next one opens.
    void closeBoard();
    // Opens each case's board, runs it and checks its marks and delays.
    void runCases(const std::vector<MarkCase>& cases);
};

// One row of a handler table: the board, what the case does to it, the marks it expects and
// the delays of some cells.
struct MarkCase {
    const char* name;
    std::vector<std::string> board;
    std::function<void()> run;
    std::vector<std::string> marks;
    std::vector<DelayAt> delays;
};

}  // namespace boardtest
