// The mode-7 villain and the mirror bosses of mode 3 on fixture boards: lives lost to drops
// and to removals beside it, its moves up the board, the win when its lives are gone, and the
// hits, color changes and fall of a mirror-boss core.
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardScreen.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;

class VillainTest : public ShotCycleTest {
protected:
    void openVillainBoard(const std::vector<std::string>& picture, int lives) {
        ASSERT_NE(openBoard(picture), nullptr);
        game::LevelDataStore::mode = 7;
        layer_->villainThrow.bossTarget = lives;
        layer_->villainThrow.bossAvgJumpRows = 2;
    }
    game::MoverHooks& hooks() { return dynamic_cast<game::MoverHooks&>(cycle_->specials()); }
    int lives() const { return layer_->villainThrow.bossTarget; }
};

TEST_F(VillainTest, TwoDropsInOneShotCostOneLifeAndTheNextShotAnother) {
    openVillainBoard({"RRRRRRRR", "YYYYYYY", "BBBBBBBB"}, 3);
    layer_->villainCell = {2, 2};
    cycle_->hold.dropBubble(at(2, 2));
    EXPECT_TRUE(layer_->villainCell.isNone());  // unplaced until the next turn end
    layer_->villainCell = {4, 2};
    cycle_->hold.dropBubble(at(4, 2));
    step(0.1);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 2);
    // The next shot lands: its drops may cost another life.
    cycle_->state.villainHitThisShot = false;
    layer_->villainCell = {6, 2};
    cycle_->hold.dropBubble(at(6, 2));
    step(0.1);
    EXPECT_EQ(lives(), 1);
    EXPECT_FALSE(layer_->levelFinished);
}

TEST_F(VillainTest, HitsFromTheSidesCostALifeEachAndTheLastOneWins) {
    openVillainBoard({"RRRRRRRR", "YYYYYYY"}, 2);
    const int shots = layer_->shotsRing->bubblesLeft();
    hooks().hitVillain(0.0f, 0);
    hooks().hitVillain(0.2f, 1);
    step(0.1);
    EXPECT_EQ(lives(), 1);
    step(0.2);
    EXPECT_EQ(lives(), 0);
    // Input stops at once; the villain gives up 0.8 s later and leaves 1.5 s after that.
    EXPECT_TRUE(layer_->levelFinished);
    step(1.0);
    EXPECT_FALSE(cycle_->completion.isCompleted());
    step(2.0);
    EXPECT_TRUE(cycle_->completion.isCompleted());
    EXPECT_EQ(game::LayerBoardPlay::bottomLeftBubble, shots);
    // No life below zero.
    hooks().hitVillain(0.0f, 0);
    step(0.1);
    EXPECT_EQ(lives(), 0);
}

TEST_F(VillainTest, MovesOntoARowWithColorBubblesAndFillsItsEmptyNeighbours) {
    // Only row 1 holds color bubbles; the villain lands there whatever the draws.
    openVillainBoard({"........", ".YY.Y.."}, 3);
    for (int attempt = 0; attempt < 5; ++attempt) {
        layer_->villainCell = GridIndex::none();
        const GridIndex cell = hooks().villain.findCell();
        ASSERT_FALSE(cell.isNone());
        EXPECT_EQ(cell.row, 1);
        EXPECT_NE(letter(cell.col, cell.row), '.');
    }
    // The first placement fills every empty cell around the villain with a color bubble.
    hooks().moveVillain(0.0f);
    ASSERT_FALSE(layer_->villainCell.isNone());
    for (const GridIndex& n : layer_->neighbourCells(layer_->villainCell)) EXPECT_NE(letter(n.col, n.row), '.');
}

TEST_F(VillainTest, ADrawnRowBelowTheBoardIsClampedAndNoRowWins) {
    openVillainBoard({"RRRRRRRR", "YYYYYYY"}, 3);
    // A villain in the last row with a negative average jump draws rows below the board.
    layer_->villainCell = {0, layer_->rows - 1};
    layer_->villainThrow.bossAvgJumpRows = -20;
    const GridIndex cell = hooks().villain.findCell();
    ASSERT_FALSE(cell.isNone());
    EXPECT_TRUE(layer_->isValidCell(cell));
    // Color bubbles only in row 0, where the villain never sits: no row takes it and the
    // level is won.
    openVillainBoard({"RRRRRRRR"}, 3);
    hooks().moveVillain(0.0f);
    EXPECT_EQ(lives(), 0);
    EXPECT_TRUE(layer_->levelFinished);
    step(2.0);
    EXPECT_TRUE(cycle_->completion.isCompleted());
}

TEST_F(VillainTest, TurnEndOfAShotRunsTheVillainStepOnceAndGivesInputBack) {
    openVillainBoard({"RRRRRRRR", "YYYYYYY", "BBBBBBBB", "GGGGGGG"}, 3);
    hooks().moveVillain(0.0f);  // first placement, as at layer creation
    const GridIndex first = layer_->villainCell;
    ASSERT_FALSE(first.isNone());
    ASSERT_TRUE(shootAt({0, 4}, BubbleColors::Purple));
    ASSERT_TRUE(waitForTurn());
    EXPECT_FALSE(cycle_->state.modeSevenHold);
    EXPECT_FALSE(layer_->villainCell.isNone());
    EXPECT_FALSE(layer_->inputBlocked);
}

TEST_F(VillainTest, AGroupPoppedBesideTheVillainCostsALifeAndTheTurnStillEnds) {
    openVillainBoard({"RRRRRRRR", "BBBBBBB", "YY......"}, 3);
    layer_->villainCell = {2, 1};  // above the cell the shot lands in
    ASSERT_TRUE(shootAt({2, 2}, BubbleColors::Yellow));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(lives(), 2);
    EXPECT_TRUE(layer_->isValidCell(layer_->villainCell));
    EXPECT_FALSE(layer_->inputBlocked);
    EXPECT_FALSE(layer_->levelFinished);
}

class MirrorBossTest : public ShotCycleTest {
protected:
    game::BossMirrorBubble* putCore(GridIndex cell) {
        auto* core = dynamic_cast<game::BossMirrorBubble*>(game::createBubbleOfKind(46));
        put(cell, core);
        for (const GridIndex& n : layer_->neighbourCells(cell)) put(n, game::createBubbleOfKind(47));
        return core;
    }
    int partsAround(GridIndex cell) const {
        int n = 0;
        for (const GridIndex& g : layer_->neighbourCells(cell))
            if (at(g.col, g.row) && at(g.col, g.row)->type == 47) ++n;
        return n;
    }
};

TEST_F(MirrorBossTest, HitsChangeTheColorUntilTheLastOneTakesCoreAndParts) {
    ASSERT_NE(openBoard({"RRRRRRRR", "YYYYYYY", "GGGGGGGG", "RRRRRRR"}), nullptr);
    game::LevelDataStore::mode = 3;
    const GridIndex cell{3, 1};
    game::BossMirrorBubble* core = putCore(cell);
    ASSERT_NE(core, nullptr);
    core->hitsLeft = 2;
    core->mirrorColor = BubbleColors::Red;
    cycle_->specials().killMirrorBoss(core, 0.0f);
    EXPECT_EQ(core->hitsLeft, 1);
    EXPECT_NE(core->mirrorColor, BubbleColors::Red);
    for (const GridIndex& n : layer_->neighbourCells(cell))
        EXPECT_EQ(at(n.col, n.row)->color(), core->mirrorColor) << n.col << "," << n.row;
    EXPECT_EQ(at(cell.col, cell.row), core);
    EXPECT_EQ(partsAround(cell), 6);

    cycle_->specials().killMirrorBoss(core, 0.0f);
    EXPECT_EQ(core->hitsLeft, 0);
    EXPECT_TRUE(at(cell.col, cell.row)->isEmpty());
    EXPECT_EQ(partsAround(cell), 0);
    // With no core left the mode-3 target is reached.
    cycle_->hold.surveyBoard();
    EXPECT_TRUE(cycle_->mirrorBosses.empty());
    EXPECT_TRUE(layer_->levelFinished);
}

TEST_F(MirrorBossTest, TheRacoonHopsToTheNextCoreAndLeavesAfterTheLast) {
    ASSERT_NE(openBoard({"RRRRRRRR", "YYYYYYY", "GGGGGGGG", "RRRRRRR", "GGGGGGGG", "RRRRRRR"}), nullptr);
    game::LevelDataStore::mode = 3;
    game::BossMirrorBubble* first = putCore({2, 1});
    game::BossMirrorBubble* second = putCore({5, 4});
    layer_->racoonSkeleton = engine::SkeletonNode::create("sus_young/sus_print/racoon.skel", "sus_young/sus_print/racoon.atlas", 1.0f);
    ASSERT_NE(layer_->racoonSkeleton, nullptr);
    first->addChild(layer_->racoonSkeleton.get());
    layer_->collectTargetBubbles();
    game::PlayBoardScreen::hudOf(*layer_)->setTargetCount(2);
    first->hitsLeft = 1;
    cycle_->specials().killMirrorBoss(first, 0.0f);
    EXPECT_EQ(layer_->racoonSkeleton->getParent(), second);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 1);
    step(3.0);
    second->hitsLeft = 1;
    cycle_->specials().killMirrorBoss(second, 0.0f);
    EXPECT_EQ(layer_->racoonSkeleton->getParent(), layer_->overlayNode);
    step(3.0);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 0);
    EXPECT_TRUE(layer_->levelFinished);
}

// A mode-3 level of the level text: color rows with mirror bosses of red parts around their
// cores, in the cells given (board rows, top first).
std::string mirrorBossLevel(const std::vector<GridIndex>& cores) {
    constexpr int kCols = 8;
    constexpr int kRows = 10;
    std::vector<std::string> cells(kRows, std::string(kCols, '.'));
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < kCols - (r % 2); ++c) cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = "0123"[(r + c / 2) % 4];
    for (const GridIndex& core : cores) {
        const int odd = core.row % 2;
        const GridIndex around[6] = {{core.col - 1, core.row},          {core.col + 1, core.row},
                                     {core.col - 1 + odd, core.row - 1}, {core.col + odd, core.row - 1},
                                     {core.col - 1 + odd, core.row + 1}, {core.col + odd, core.row + 1}};
        for (const GridIndex& p : around) cells[static_cast<size_t>(p.row)][static_cast<size_t>(p.col)] = 'p';
        cells[static_cast<size_t>(core.row)][static_cast<size_t>(core.col)] = 'C';
    }
    std::string t = "M 3\nS 8/10\nL 0/30\nST 0/0/3000\nSL 0\nRC 1/2/3/0\n";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const char ch = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (ch == '.') continue;
            const std::string at = std::to_string(c) + "/" + std::to_string(kRows - 1 - r);
            if (ch == 'C') t += "B " + at + "/202/0/1/-1/-1\n";
            else if (ch == 'p') t += "B " + at + "/203/0/1/-1/-1\n";
            else t += "B " + at + "/" + std::string(1, ch) + "/0/-1/-1/-1\n";
        }
    return t;
}

class MirrorBossLevelTest : public MirrorBossTest {
protected:
    void openMirrorLevel(const std::vector<GridIndex>& cores) {
        installLevel(kTextLevel, mirrorBossLevel(cores));
        layer_ = openLevel(kTextLevel);
        ASSERT_NE(layer_, nullptr);
        cycle_ = game::ShotCycle::of(layer_);
        ASSERT_NE(cycle_, nullptr);
        step(2.0);
    }
    game::BossMirrorBubble* core(int col, int row) const { return dynamic_cast<game::BossMirrorBubble*>(at(col, row)); }
    std::vector<game::Bubble*> targets() const {
        std::vector<game::Bubble*> out;
        for (const auto& t : layer_->targetBubbles) out.push_back(t.get());
        return out;
    }
};

TEST_F(MirrorBossLevelTest, TheBuildListsTheCoresInBoardOrderAndTheRacoonSitsOnTheFirst) {
    // Given bottom core first: the list still starts with the top one.
    openMirrorLevel({{5, 4}, {2, 1}});
    ASSERT_EQ(game::LevelDataStore::mode, 3);
    ASSERT_NE(core(2, 1), nullptr);
    ASSERT_NE(core(5, 4), nullptr);
    EXPECT_EQ(targets(), (std::vector<game::Bubble*>{core(2, 1), core(5, 4)}));
    ASSERT_NE(layer_->racoonSkeleton.get(), nullptr);
    EXPECT_EQ(layer_->racoonSkeleton->getParent(), core(2, 1));
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 2);
    EXPECT_FALSE(layer_->levelFinished);

    // The shooter's best color looks for the targets among the reachable bubbles: the core
    // is one of them.
    EXPECT_FALSE(layer_->searchBestColors().empty());
}

TEST_F(MirrorBossLevelTest, TheRacoonFollowsTheCoresThatStandAndTheLastFallWins) {
    openMirrorLevel({{2, 1}, {5, 1}, {3, 4}});
    game::BossMirrorBubble* first = core(2, 1);
    game::BossMirrorBubble* second = core(5, 1);
    game::BossMirrorBubble* third = core(3, 4);
    ASSERT_TRUE(first && second && third);
    ASSERT_EQ(layer_->targetBubbles.size(), 3u);
    engine::SkeletonNode* racoon = layer_->racoonSkeleton.get();
    ASSERT_NE(racoon, nullptr);

    // A core the racoon does not sit on drops: it leaves the targets, the racoon stays.
    cycle_->hold.dropBubble(second);
    EXPECT_EQ(targets(), (std::vector<game::Bubble*>{first, third}));
    EXPECT_EQ(racoon->getParent(), first);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 2);
    step(3.0);

    // Its own core loses its last life: the racoon hops on to the next core still standing
    // and lands on it after the delay and the jump.
    first->hitsLeft = 1;
    cycle_->specials().killMirrorBoss(first, 0.0f);
    EXPECT_EQ(targets(), (std::vector<game::Bubble*>{third}));
    EXPECT_EQ(racoon->getParent(), third);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 1);
    EXPECT_NE(racoon->getPosition(), engine::Vec2(0.0f, 0.0f));
    step(1.5);
    EXPECT_NEAR(racoon->getPosition().x, 0.0f, 1e-3);
    EXPECT_NEAR(racoon->getPosition().y, 0.0f, 1e-3);
    step(3.0);
    EXPECT_FALSE(layer_->levelFinished);

    // The last core falls: the racoon leaves for the effect node and the level is won.
    third->hitsLeft = 1;
    cycle_->specials().killMirrorBoss(third, 0.0f);
    EXPECT_TRUE(layer_->targetBubbles.empty());
    EXPECT_EQ(racoon->getParent(), layer_->overlayNode);
    step(3.0);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 0);
    EXPECT_TRUE(layer_->levelFinished);
}

TEST_F(MirrorBossLevelTest, ACoreTakenOffTheBoardAnotherWayNeverLeavesADanglingRacoon) {
    openMirrorLevel({{2, 1}, {5, 4}});
    game::BossMirrorBubble* first = core(2, 1);
    game::BossMirrorBubble* second = core(5, 4);
    ASSERT_TRUE(first && second);
    // The racoon's core is replaced outright (no hit, no drop): the racoon goes with it, and
    // the next hit on the other core, which plays on the racoon, still finds it alive.
    put({2, 1}, game::ColorBubble::create(BubbleColors::Red));
    step(0.1);
    ASSERT_NE(layer_->racoonSkeleton.get(), nullptr);
    second->hitsLeft = 2;
    cycle_->specials().killMirrorBoss(second, 0.0f);
    step(1.0);
    EXPECT_EQ(second->hitsLeft, 1);
    second->hitsLeft = 1;
    cycle_->specials().killMirrorBoss(second, 0.0f);
    EXPECT_TRUE(layer_->targetBubbles.empty());
    step(3.0);
    EXPECT_TRUE(layer_->levelFinished);
}

TEST_F(MirrorBossTest, ADroppedCoreOrGearFallsItsOwnWayOtherBubblesDoNot) {
    ASSERT_NE(openBoard({"RRRRRRRR"}), nullptr);
    put({1, 2}, game::createBubbleOfKind(46));
    put({4, 2}, game::createBubbleOfKind(36));
    auto& hooks = cycle_->specials();
    // No racoon and no other core: the racoon step is skipped safely.
    EXPECT_TRUE(hooks.dropSpecialBubble(at(1, 2)));
    EXPECT_TRUE(hooks.dropSpecialBubble(at(4, 2)));
    EXPECT_FALSE(hooks.dropSpecialBubble(at(0, 0)));
    step(2.0);
}

}  // namespace
}  // namespace boardtest
