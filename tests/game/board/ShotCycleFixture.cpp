/*
 * Builds small boards for the shot tests and fires shots at them without going through touch
 * input. A test opens a board, which writes a level text, opens it, lets the start run and paints
 * the picture over it; it then shoots and steps until the turn is over. The layer and its cycle
 * are kept from openBoard, so that call has to come first. Shots are made by writing the layer's
 * aim fields and calling the cycle's fire().
 */
#include "tests/game/board/ShotCycleFixture.h"

#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/level/LevelDataStore.h"

namespace boardtest {

using game::Bubble;
using game::BubbleColors;
using game::GridIndex;

namespace {

// None tells paint to leave the cell as it is.
BubbleColors colorOf(char c) {
    switch (c) {
        case 'R': return BubbleColors::Red;
        case 'Y': return BubbleColors::Yellow;
        case 'G': return BubbleColors::Green;
        case 'B': return BubbleColors::Blue;
        case 'P': return BubbleColors::Purple;
        default: return BubbleColors::None;
    }
}

// Odd rows end in a 0, as they are one cell shorter: with 8 columns, row 1 reads "1 1 1 1 1 1 1
// 0".
std::string keywordLevel(int columns, int rows, int shots) {
    std::string t = "MODE 0\nLIMIT 0/" + std::to_string(shots) + "\nSTARS 0/0/3000\nRANDOMCOLOR 1/1/1/1/1/0\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) t += (c ? " " : "") + std::string(r % 2 == 1 && c == columns - 1 ? "0" : "1");
        t += '\n';
    }
    return t;
}

std::string textLevel(int columns, int rows, int shots) {
    std::string t = "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rows) + "\nL 0/" + std::to_string(shots) +
                    "\nST 0/0/3000\nSL 0\nRC 1/2/3/0\n";
    for (int y = 0; y < rows; ++y)
        for (int c = 0; c < columns; ++c) t += "B " + std::to_string(c) + "/" + std::to_string(y) + "/1/0/-1/-1/-1\n";
    return t;
}

}  // namespace

game::LayerBoardPlay* ShotCycleTest::openBoard(const std::vector<std::string>& rows, int level, int shots) {
    const bool keyword = game::LevelDataStore::formatForLevel(level) == game::LevelDataStore::kFormatKeyword;
    installLevel(level, keyword ? keywordLevel(kColumns, kLevelRows, shots) : textLevel(kColumns, kLevelRows, shots));
    layer_ = openLevel(level);
    if (!layer_) return nullptr;
    cycle_ = game::ShotCycle::of(layer_);
    step(2.0);  // the level start: shooter bubbles in place, input given
    paint(rows);
    return layer_;
}

// Cells the picture does not reach count as '.', and are emptied. A character that is no color
// letter keeps the bubble already there until the test replaces it with `put`.
void ShotCycleTest::paint(const std::vector<std::string>& rows) {
    if (!layer_) return;
    for (int r = 0; r < layer_->rows; ++r)
        for (int c = 0; c < layer_->cols; ++c) {
            const char ch = r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[static_cast<size_t>(r)].size())
                                ? rows[static_cast<size_t>(r)][static_cast<size_t>(c)]
                                : '.';
            if (ch == '.') {
                layer_->placeEmptyBubble({c, r}, true);
            } else if (const BubbleColors color = colorOf(ch); color != BubbleColors::None) {
                put({c, r}, game::ColorBubble::create(color));
            }
        }
    // Both calls wait until the whole picture is in place, so that the views and the survey
    // describe the painted board and not the level's own bubbles.
    layer_->refreshAllBubbles();
    cycle_->hold.surveyBoard();
}

void ShotCycleTest::put(GridIndex cell, Bubble* b) {
    if (!b || !layer_) return;
    layer_->boardNode->addChild(b);
    layer_->placeBubble(cell, b, true);
}

Bubble* ShotCycleTest::at(int col, int row) const { return layer_ ? layer_->bubbleAt({col, row}) : nullptr; }

// A cell with no bubble and an empty bubble both read '.'. Only the color is looked at, so a
// special bubble that reports a color shows that letter.
char ShotCycleTest::letter(int col, int row) const {
    const Bubble* b = at(col, row);
    if (!b || b->isEmpty()) return '.';
    switch (b->color()) {
        case BubbleColors::Red: return 'R';
        case BubbleColors::Yellow: return 'Y';
        case BubbleColors::Green: return 'G';
        case BubbleColors::Blue: return 'B';
        case BubbleColors::Purple: return 'P';
        default: return '?';
    }
}

// Needs an open board. Each line has the row's own width, so 8 and 7 characters alternate and the
// result compares directly with the strings given to openBoard.
std::vector<std::string> ShotCycleTest::picture(int rows) const {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < layer_->geometry.rowWidth(r); ++c) line += letter(c, r);
        out.push_back(line);
    }
    return out;
}

engine::Vec2 ShotCycleTest::shooterPosition() {
    return game::LayerBoardPlay::bottomBubblePoses.empty() ? game::LayerBoardPlay::kDefaultShooterPosition
                                                            : game::LayerBoardPlay::bottomBubblePoses[0];
}

// The path is a straight line to the target; nothing checks for bubbles in between. A shooter
// bubble that is not a ColorBubble is fired as it is, and `color` is then ignored.
bool ShotCycleTest::shootAt(GridIndex target, BubbleColors color) {
    if (!layer_ || layer_->shooterBubbles.empty()) return false;
    if (auto* current = dynamic_cast<game::ColorBubble*>(layer_->shooterBubbles.front().get())) {
        current->setColor(color);
        current->refreshView();
    }
    layer_->aimPath = {shooterPosition(), layer_->cellPosition(target)};
    layer_->aimTargetCell = target;
    // Cleared each time, since an earlier shot out of the bottom leaves it set.
    layer_->aimLeftBottom = false;
    return cycle_->fire();
}

bool ShotCycleTest::shootOutOfTheBottom() {
    if (!layer_) return false;
    layer_->aimPath = {shooterPosition(), {700, 300}, {400, -70}};
    layer_->aimTargetCell = layer_->cellAt({400, -70});
    layer_->aimLeftBottom = true;
    return cycle_->fire();
}

// The cycle is asked before each frame, so no time passes if it is already idle, and once more
// after the last frame.
bool ShotCycleTest::waitForTurn(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
        if (!cycle_->isResolving()) return true;
        step(1.0 / 60.0);
    }
    return !cycle_->isResolving();
}

}  // namespace boardtest
