#pragma once
// Small fixture boards for the shot cycle: a level of the wanted format is opened, then its
// cells are painted from a picture, one string per row, one character per cell:
//   . empty   R Y G B P color bubbles (red, yellow, green, blue, purple)
//   anything else is left to the test, which places its special with `put`.
// Odd rows are half a cell to the right and one cell shorter; their strings are one shorter.
#include <string>
#include <vector>

#include "game/board/ShotCycle.h"
#include "tests/game/board/BoardTestFixture.h"

namespace boardtest {

class ShotCycleTest : public BoardTest {
protected:
    static constexpr int kColumns = 8;
    static constexpr int kLevelRows = 10;
    static constexpr int kKeywordLevel = 5;  // format 1: its own score table
    static constexpr int kTextLevel = 900;   // format 0

    // Opens a level of kColumns x kLevelRows bubbles in the format of `level`, lets the level
    // start run, and paints the picture over the board (rows not given become empty).
    game::LayerBoardPlay* openBoard(const std::vector<std::string>& picture, int level = kKeywordLevel, int shots = 30);
    // Paints the picture over the open board as openBoard does, and surveys it again.
    void paint(const std::vector<std::string>& picture);
    // Puts `b` into the cell (the old bubble leaves).
    void put(game::GridIndex cell, game::Bubble* b);
    game::Bubble* at(int col, int row) const;
    // The color letter of a cell ('.' empty, '?' anything else).
    char letter(int col, int row) const;
    std::vector<std::string> picture(int rows) const;

    static engine::Vec2 shooterPosition();
    // Aims straight at `target` with the current shooter bubble made `color`, and fires
    // through the cycle. True when the shot went.
    bool shootAt(game::GridIndex target, game::BubbleColors color);
    // Fires along a path that bounces off the right wall and leaves the board at the bottom.
    bool shootOutOfTheBottom();
    // Steps in frames until the cycle gives input back (at most `seconds`).
    bool waitForTurn(double seconds = 20.0);

    game::LayerBoardPlay* layer_ = nullptr;
    game::ShotCycle* cycle_ = nullptr;
};

}  // namespace boardtest
