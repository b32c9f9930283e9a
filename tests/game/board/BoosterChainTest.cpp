// The level start with pre-level boosters: the chain's order and times, what it takes from
// stock, the video booster that costs nothing, and the touch blocker released at the end.
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/board/BoosterChain.h"
#include "game/board/BoosterEffectLayers.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/Bubble.h"
#include "game/economy/ItemInventory.h"
#include "game/play/LayerLevelStart.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BoosterChain;
using game::GameItem;
using game::ItemInventory;
using game::LayerLevelStart;

class BoosterChainTest : public ShotCycleTest {
protected:
    void SetUp() override {
        ShotCycleTest::SetUp();
        LayerLevelStart::clearSelection();
        BoosterChain::videoBooster = -1;
        BoosterChain::guides = [this](game::LayerBoardPlay&) { guidesAt_ = clock_; };
    }
    void TearDown() override {
        BoosterChain::guides = nullptr;
        BoosterChain::videoBooster = -1;
        LayerLevelStart::clearSelection();
        ShotCycleTest::TearDown();
    }
    // A full board of plain colors, so every booster finds its bubbles.
    bool openFullBoard(int shots = 30) {
        if (!openBoard({"RRYYGGBB", "BBGGYYR", "RYGBRYGB", "YGBRYGB"}, kKeywordLevel, shots)) return false;
        step(2.0);  // the layer's own level start is over
        return layer_->touchBlocker != nullptr;
    }
    void startChain() {
        layer_->touchBlocker->setEnabled(true);
        clock_ = 0;
        guidesAt_ = -1;  // the layer's own level start has called them already
        BoosterChain::applyPreLevelBoosters(*layer_, 0);
    }
    // Steps frame by frame up to chain time `t`.
    void advanceTo(double t) {
        while (clock_ + 1e-9 < t) {
            step(1.0 / 60.0);
            clock_ += 1.0 / 60.0;
        }
    }
    std::array<int, 4> stock() const {
        std::array<int, 4> counts{};
        for (int i = 0; i < 4; ++i) counts[static_cast<size_t>(i)] = ItemInventory::itemCount(static_cast<GameItem>(3 + i));
        return counts;
    }
    void setStock(int n) {
        for (int i = 0; i < 4; ++i) {
            const auto item = static_cast<GameItem>(3 + i);
            ItemInventory::addCount(item, n - ItemInventory::itemCount(item));
        }
    }
    int extraShotBubbles() const {
        int n = 0;
        for (auto& row : layer_->board)
            for (auto& b : row)
                if (b && b->hasExtraShots()) ++n;
        return n;
    }
    int bubblesOfType(int type) const {
        int n = 0;
        for (auto& row : layer_->board)
            for (auto& b : row)
                if (b && b->type == type) ++n;
        return n;
    }

    double clock_ = 0;
    double guidesAt_ = -1;
};

TEST_F(BoosterChainTest, AllFourRunLastFirstAtTheirTimesAndTakeOneEach) {
    ASSERT_TRUE(openFullBoard(10));
    setStock(2);
    for (bool& chosen : LayerLevelStart::isSelect) chosen = true;
    startChain();

    // Chain time of each booster: D at 0.1, then C, B, A, and the end.
    const double d = 0.1, c = d + 2.0833333 + 0.1, b = c + 1.5 + 0.1, a = b + 2.6666667 + 0.1,
                 end = a + 2.2166667 + 0.1;
    struct Link {
        double at;
        std::array<int, 4> stockAfter;  // A, B, C, D
    };
    const Link links[] = {{d, {2, 2, 2, 1}}, {c, {2, 2, 1, 1}}, {b, {2, 1, 1, 1}}, {a, {1, 1, 1, 1}}};
    for (const Link& link : links) {
        advanceTo(link.at - 0.02);
        EXPECT_TRUE(layer_->touchBlocker->isEnabled()) << "before " << link.at;
        const std::array<int, 4> before = stock();
        advanceTo(link.at + 0.02);
        EXPECT_NE(stock(), before) << "nothing taken at " << link.at;
        EXPECT_EQ(stock(), link.stockAfter) << "at " << link.at;
    }
    // D's specials (types 4, 7, 8) stand on the board, C's overlays and B's shots have come.
    EXPECT_EQ(bubblesOfType(4), 1);
    EXPECT_EQ(bubblesOfType(7), 1);
    EXPECT_EQ(bubblesOfType(8), 1);
    EXPECT_EQ(extraShotBubbles(), 3);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), 13);

    advanceTo(end - 0.02);
    EXPECT_LT(guidesAt_, 0) << "guides before the chain ended";
    advanceTo(end + 0.02);
    EXPECT_NEAR(guidesAt_, end, 0.02);
    EXPECT_FALSE(layer_->touchBlocker->isEnabled());
    for (bool chosen : LayerLevelStart::isSelect) EXPECT_FALSE(chosen);
    // The lightning's board shake always ends where the board belongs.
    advanceTo(end + 1.0);
    EXPECT_EQ(layer_->boardNode->getPosition(), engine::Vec2(0, 0));
}

TEST_F(BoosterChainTest, NoBoosterReleasesTheShooterAfterOneLink) {
    ASSERT_TRUE(openFullBoard());
    const std::array<int, 4> before = stock();
    startChain();
    advanceTo(0.08);
    EXPECT_TRUE(layer_->touchBlocker->isEnabled());
    EXPECT_LT(guidesAt_, 0);
    advanceTo(0.12);
    EXPECT_NEAR(guidesAt_, 0.1, 0.02);
    EXPECT_FALSE(layer_->touchBlocker->isEnabled());
    EXPECT_EQ(stock(), before);
}

TEST_F(BoosterChainTest, VideoBoosterRunsWithoutTakingStock) {
    struct Case {
        int video;
        int overlays;  // C: extra-shot overlays
        int shots;     // B: shots added
    };
    for (const Case& cs : {Case{5, 3, 0}, Case{4, 0, 3}, Case{9, 0, 0}}) {
        SCOPED_TRACE(cs.video);
        ASSERT_TRUE(openFullBoard(10));
        setStock(2);
        BoosterChain::videoBooster = cs.video;
        startChain();
        advanceTo(6.0);
        EXPECT_EQ(stock(), (std::array<int, 4>{2, 2, 2, 2})) << "the video paid for it";
        EXPECT_EQ(extraShotBubbles(), cs.overlays);
        EXPECT_EQ(layer_->shotsRing->bubblesLeft(), 10 + cs.shots);
        EXPECT_EQ(BoosterChain::videoBooster, -1);
        EXPECT_FALSE(layer_->touchBlocker->isEnabled());
        EXPECT_GE(guidesAt_, 0);
        guidesAt_ = -1;
    }
}

TEST_F(BoosterChainTest, ChosenBoosterWithoutStockTakesNothingAndStillRuns) {
    ASSERT_TRUE(openFullBoard());
    setStock(0);
    LayerLevelStart::isSelect[2] = true;
    startChain();
    advanceTo(3.0);
    EXPECT_EQ(stock(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(extraShotBubbles(), 3);
    EXPECT_EQ(layer_->getChildByName(BoosterChain::kOverlayLayerName), nullptr) << "effect layer left behind";
}

TEST_F(BoosterChainTest, BoardWithTooFewPlainBubblesSkipsTheMissingOnes) {
    ASSERT_TRUE(openBoard({"R......."}, kKeywordLevel, 10));
    step(1.0);
    ASSERT_NE(layer_->touchBlocker, nullptr);
    LayerLevelStart::isSelect[3] = true;  // three specials, one bubble
    LayerLevelStart::isSelect[2] = true;  // three overlays, no bubble left for them
    startChain();
    advanceTo(6.0);
    EXPECT_EQ(bubblesOfType(4), 1);
    EXPECT_EQ(extraShotBubbles(), 0);
    for (const auto& child : layer_->getChildren())
        EXPECT_EQ(dynamic_cast<game::LayerPreLevelBoosterFly*>(child), nullptr) << "fly layer left behind";
    EXPECT_EQ(layer_->getChildByName(BoosterChain::kOverlayLayerName), nullptr);
}

}  // namespace
}  // namespace boardtest
