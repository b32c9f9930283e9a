// The aim preview kept from one touch move to the next: its marks and highlights must be those
// a fresh preview gives, and must never reach the shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;

// Every cell's mark delay, and whether it shows a highlight.
struct MarkPicture {
    std::vector<float> delays;
    std::vector<bool> highlights;
    bool operator==(const MarkPicture&) const = default;
};

const std::vector<std::string> kBoard = {"BBBRRBBB", "GBRRRBG", "GGYRRYGG"};

class AimPreviewTest : public ShotCycleTest {
protected:
    MarkPicture marks() const {
        MarkPicture p;
        const std::string highlight = game::layoutName(1752);
        for (const auto& row : layer_->board)
            for (const auto& b : row) {
                p.delays.push_back(b ? b->markDistance : -9.0f);
                p.highlights.push_back(b && b->viewRoot && b->viewRoot->getChildByName(highlight));
            }
        return p;
    }
    void makeShooter(BubbleColors color) {
        if (auto* current = dynamic_cast<game::ColorBubble*>(layer_->shooterBubbles.front().get())) {
            current->setColor(color);
            current->refreshView();
        }
    }
    // The preview of `offset` computed afresh: an invalid aim first forgets what was kept.
    int freshPreview(engine::Vec2 offset) {
        layer_->updateAimDisplay({0, -10});
        return layer_->updateAimDisplay(offset);
    }
    // Opens the board, makes the shooter red, drags through `moves` and lets go at the last.
    std::vector<std::string> playDrag(const std::vector<engine::Vec2>& moves) {
        if (!openBoard(kBoard)) return {};
        makeShooter(BubbleColors::Red);
        engine::EventDispatcher& touches = director()->getEventDispatcher();
        touches.dispatchTouchBegan(0, shooterPosition() + moves.front());
        for (size_t i = 1; i < moves.size(); ++i) touches.dispatchTouchMoved(0, shooterPosition() + moves[i]);
        touches.dispatchTouchEnded(0, shooterPosition() + moves.back());
        if (!waitForTurn()) return {};
        return picture(layer_->rows);
    }
};

constexpr engine::Vec2 kAtRedGroup{0, 400};
constexpr engine::Vec2 kAtRedGroupNudged{1, 400};
constexpr engine::Vec2 kElsewhere{250, 300};

TEST_F(AimPreviewTest, AimMovedAroundThenShotEqualsOneAimAndShot) {
    const std::vector<std::string> once = playDrag({kAtRedGroupNudged});
    ASSERT_FALSE(once.empty());
    auto reds = [](const std::vector<std::string>& rows) {
        int n = 0;
        for (const std::string& row : rows)
            for (char ch : row) n += ch == 'R';
        return n;
    };
    ASSERT_LT(reds(once), reds(kBoard));  // the shot took a red group
    const std::vector<std::string> dragged =
        playDrag({kElsewhere, kAtRedGroup, {-300, 200}, kAtRedGroup, kAtRedGroupNudged});
    EXPECT_EQ(dragged, once);
}

TEST_F(AimPreviewTest, KeptPreviewEqualsAFreshOneAfterMovesAndBoardChanges) {
    ASSERT_NE(openBoard(kBoard), nullptr);
    makeShooter(BubbleColors::Red);
    const int first = layer_->updateAimDisplay(kAtRedGroup);
    const GridIndex target = layer_->aimTargetCell;
    ASSERT_TRUE(layer_->isValidCell(target));
    const MarkPicture aimed = marks();
    // The same cell again, and back to it from elsewhere: the same marks and answer.
    EXPECT_EQ(layer_->updateAimDisplay(kAtRedGroupNudged), first);
    EXPECT_EQ(layer_->aimTargetCell, target);
    EXPECT_EQ(marks(), aimed);
    layer_->updateAimDisplay(kElsewhere);
    const MarkPicture elsewhere = marks();
    EXPECT_EQ(layer_->updateAimDisplay(kAtRedGroup), first);
    EXPECT_EQ(marks(), aimed);
    EXPECT_EQ(freshPreview(kElsewhere), layer_->updateAimDisplay(kElsewhere));
    EXPECT_EQ(marks(), elsewhere);
    layer_->updateAimDisplay(kAtRedGroup);

    // A bubble of the group goes under the unchanged aim (as a timed special takes one): the
    // preview follows the board.
    bool removed = false;
    for (int r = 0; r < layer_->rows && !removed; ++r)
        for (int c = 0; c < layer_->cols && !removed; ++c)
            if (at(c, r)->markDistance > 0 && !at(c, r)->isEmpty()) {
                layer_->placeEmptyBubble({c, r}, true);
                removed = true;
            }
    ASSERT_TRUE(removed);
    const int afterChange = layer_->updateAimDisplay(kAtRedGroup);
    const MarkPicture changed = marks();
    EXPECT_NE(changed, aimed);
    EXPECT_EQ(freshPreview(kAtRedGroup), afterChange);
    EXPECT_EQ(marks(), changed);
}

// A highlight drawn by someone else while the preview was kept (a mark set and redrawn, then
// dropped without a redraw) goes at the next move, as a redraw of the whole board takes it.
TEST_F(AimPreviewTest, HighlightDrawnElsewhereGoesAtTheNextMove) {
    ASSERT_NE(openBoard(kBoard), nullptr);
    makeShooter(BubbleColors::Red);
    layer_->updateAimDisplay(kAtRedGroup);
    game::Bubble* other = at(7, 0);
    ASSERT_LT(other->markDistance, 0.0f);
    other->markDistance = 2;
    other->refreshMarkOverlay();
    other->markDistance = -1;
    layer_->updateAimDisplay(kElsewhere);
    const MarkPicture moved = marks();
    freshPreview(kElsewhere);
    EXPECT_EQ(moved, marks());
    if (other->markDistance < 0) {
        EXPECT_FALSE(moved.highlights[7]);
    }
}

// A sweep over the board from one target cell to the next, through plain groups and next to a
// special whose reaction marks it: after every move the marks, highlights and answer are those
// a fresh preview of the same aim gives (the marks kept from the move before never linger).
TEST_F(AimPreviewTest, SweepAcrossTargetsMatchesAFreshPreviewAtEveryMove) {
    const std::vector<std::string> board = {"RRGGBBYY", "RGGBBYY", "YYRRGGBB", "BBYRRGG", "GGBBYYRR"};
    ASSERT_NE(openBoard(board), nullptr);
    makeShooter(BubbleColors::Red);
    put({3, 4}, game::createBubbleOfKind(game::BubbleKind::kBroom));
    layer_->noteBoardChanged();
    std::vector<engine::Vec2> sweep;
    for (int x = -300; x <= 300; x += 50) sweep.push_back({static_cast<float>(x), 300});
    for (int x = 300; x >= -300; x -= 75) sweep.push_back({static_cast<float>(x), 420});
    struct Seen {
        int answer;
        MarkPicture marks;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> swept, fresh;
    for (const engine::Vec2& aim : sweep) {
        const int answer = layer_->updateAimDisplay(aim);
        swept.push_back({answer, marks()});
    }
    for (const engine::Vec2& aim : sweep) {
        const int answer = freshPreview(aim);
        fresh.push_back({answer, marks()});
    }
    ASSERT_EQ(swept.size(), fresh.size());
    int marking = 0;
    for (size_t i = 0; i < swept.size(); ++i) {
        EXPECT_EQ(swept[i], fresh[i]) << "move " << i;
        if (std::count_if(fresh[i].marks.delays.begin(), fresh[i].marks.delays.end(), [](float d) { return d >= 0; }))
            ++marking;
    }
    // The sweep goes through marking and unmarking targets both.
    EXPECT_GT(marking, 2);
    EXPECT_LT(marking, static_cast<int>(sweep.size()));
}

}  // namespace
}  // namespace boardtest
