// The magical sale's stage celebration: what shows at each of its steps while the slots stay as
// they were stored when the panel opened, and a panel closed or removed on the way; and the
// lobby icon's sparkle travelling with its anchor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/sales/MagicalSaleFixture.h"

namespace {

using namespace magicalsaletest;

const std::vector<int> kStoredAfterStage1 = {1, 0, 0, 0};

class MagicalSaleCelebrationTest : public MagicalSalePanelTest {
protected:
    // The panel as the lobby adds it, not stepped yet.
    LayerMagicalSale* addPanel() {
        auto* panel = LayerMagicalSale::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(3165));
        return panel;
    }
    engine::Node* celebration(const LayerMagicalSale* panel) const {
        return panel->getChildByName(game::layoutName(LayerMagicalSale::kCelebrationEntry));
    }
    static long played(const char* sound) {
        const auto files = engine::AudioEngine::instance().recorder()->playedFiles();
        return std::count(files.begin(), files.end(), std::string("take/") + sound + ".ogg");
    }
    static int frameOf(const engine::Timeline* timeline) { return timeline ? timeline->getCurrentFrame() : -1; }
};

// One star on the bar and two won: the bar fills, stage 1 lights up, the burst and its "+60%"
// come over the panel, the bonus box pops and shows 60%, the finale bursts and the bar empties.
TEST_F(MagicalSaleCelebrationTest, EachStepShowsInTurnWhileTheStoredSlotsStay) {
    startRun(1000);
    storeSlots("0*1*2*0");
    engine::LayoutDiagnostics::instance().clear();
    LayerMagicalSale* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->loadFailure(), nullptr);
    ASSERT_NE(panel->stageTimeline(0), nullptr);
    ASSERT_NE(panel->stageBurst(0), nullptr);
    ASSERT_NE(panel->finaleBurst(), nullptr);
    engine::AudioEngine::instance().recorder()->clearRequests();
    EXPECT_EQ(storedSlots(), kStoredAfterStage1) << "stored before anything animates";
    double now = 0;
    auto stepTo = [&](double at) {
        step(at - now);
        now = at;
        EXPECT_EQ(storedSlots(), kStoredAfterStage1) << "at " << at << " s";
    };

    stepTo(0.25);
    EXPECT_NEAR(panel->barPercent(), 100.0f / 3, 0.01f);
    EXPECT_EQ(frameOf(panel->stageTimeline(0)), LayerMagicalSale::kStageOpenFrame);
    EXPECT_FALSE(panel->stageBurst(0)->isActive());
    EXPECT_FALSE(panel->rewardNode()->isVisible());

    stepTo(0.75);
    EXPECT_GT(panel->barPercent(), 100.0f / 3 + 1) << "the bar fills";
    EXPECT_LT(panel->barPercent(), 99.0f);

    stepTo(1.1);
    EXPECT_FLOAT_EQ(panel->barPercent(), 100.0f);
    EXPECT_EQ(played("kvx_er_bitwise"), 1);
    EXPECT_GT(frameOf(panel->stageTimeline(0)), 110);
    EXPECT_LT(frameOf(panel->stageTimeline(0)), 336);
    EXPECT_TRUE(panel->stageBurst(0)->isActive());
    EXPECT_EQ(frameOf(panel->stageTimeline(1)), LayerMagicalSale::kStageOpenFrame) << "only the completed stage";
    EXPECT_FALSE(panel->stageBurst(1)->isActive());
    EXPECT_EQ(celebration(panel), nullptr);

    stepTo(4.5);
    engine::Node* burst = celebration(panel);
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getScale(), 1.3f);
    EXPECT_EQ(burst->getPosition(), engine::Vec2(200, 640));
    auto* flourish = game::childByEntryAs<engine::Text>(burst, 1303);
    ASSERT_NE(flourish, nullptr);
    EXPECT_EQ(flourish->getString(), "+60%");
    EXPECT_FALSE(panel->rewardNode()->isVisible());

    stepTo(4.85);
    EXPECT_TRUE(panel->rewardNode()->isVisible());
    EXPECT_GE(frameOf(panel->timeline()), LayerMagicalSale::kCelebrateFirstFrame);
    EXPECT_LE(frameOf(panel->timeline()), LayerMagicalSale::kCelebrateLastFrame);
    EXPECT_EQ(panel->bonusText(), "0%");
    EXPECT_EQ(played("kvx_sti_cost"), 0);

    stepTo(5.1);
    EXPECT_EQ(panel->bonusText(), "60%");
    EXPECT_EQ(played("kvx_sti_cost"), 1);
    EXPECT_FALSE(panel->finaleBurst()->isActive());

    stepTo(5.6);
    EXPECT_TRUE(panel->finaleBurst()->isActive());
    EXPECT_FLOAT_EQ(panel->barPercent(), 0.0f);
    EXPECT_EQ(frameOf(panel->stageTimeline(0)), LayerMagicalSale::kStageDoneFrame);
    EXPECT_FALSE(panel->stageTimeline(0)->isPlaying());
    EXPECT_EQ(frameOf(panel->stageTimeline(1)), LayerMagicalSale::kStageOpenFrame);

    stepTo(6.2);
    EXPECT_EQ(celebration(panel), nullptr) << "the burst leaves after 1.55 s";
    EXPECT_EQ(played("kvx_er_bitwise"), 1);
    EXPECT_EQ(played("kvx_sti_cost"), 1);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

// On a tall screen the panel stands 80 higher, and the burst over it too.
TEST_F(MagicalSaleCelebrationTest, TheBurstRisesWithThePanelOnTallScreens) {
    startRun(1000);
    for (bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall" : "standard");
        game::setTallScreen(tall ? 1 : 0);
        storeSlots("0*1*2*0");
        LayerMagicalSale* panel = addPanel();
        ASSERT_NE(panel, nullptr);
        step(4.5);
        engine::Node* burst = celebration(panel);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getPosition(), engine::Vec2(200, tall ? 720 : 640));
        panel->removeFromParent();
    }
    game::setTallScreen(0);
}

// Stages already done rest on their completed frame, the others on the open one, and a bar
// left full by an older version completes its stage without a fill (pending stars stay).
TEST_F(MagicalSaleCelebrationTest, StagesRestOnTheirFramesAndAFullBarCompletesWithoutAFill) {
    startRun(1000);
    storeSlots("2*3*1*2");
    LayerMagicalSale* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(storedSlots(), (std::vector<int>{3, 0, 1, 2}));
    const int openingFrames[] = {LayerMagicalSale::kStageDoneFrame, LayerMagicalSale::kStageDoneFrame,
                                 LayerMagicalSale::kStageOpenFrame, LayerMagicalSale::kStageOpenFrame};
    for (int i = 0; i < LayerMagicalSale::kStages; ++i) EXPECT_EQ(frameOf(panel->stageTimeline(i)), openingFrames[i]) << i;
    step(0.6);
    EXPECT_TRUE(panel->stageTimeline(2)->isPlaying()) << "no fill first: the stage completes at 0.5 s";
    step(kSettleSeconds);
    const int settledFrames[] = {LayerMagicalSale::kStageDoneFrame, LayerMagicalSale::kStageDoneFrame,
                                 LayerMagicalSale::kStageDoneFrame, LayerMagicalSale::kStageOpenFrame};
    for (int i = 0; i < LayerMagicalSale::kStages; ++i) EXPECT_EQ(frameOf(panel->stageTimeline(i)), settledFrames[i]) << i;
    EXPECT_EQ(panel->bonusText(), "150%");
    EXPECT_EQ(storedSlots(), (std::vector<int>{3, 0, 1, 2}));
}

// Closed by its button or taken away with the scene at any step: the steps left do not run on
// the closing panel, nothing is left behind, and the next opening shows the stage once, the bar
// counted once.
TEST_F(MagicalSaleCelebrationTest, ClosingMidCelebrationCountsTheBarOnce) {
    struct Case {
        double closeAt;
        bool byButton;  // else removed at once
    };
    const Case cases[] = {{0.7, true}, {2.0, true}, {4.5, true}, {4.74, true}, {5.0, true},
                          {0.7, false}, {4.5, false}, {5.2, false}};
    startRun(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.closeAt) + (c.byButton ? " button" : " removed"));
        storeSlots("0*1*2*0");
        LayerMagicalSale* panel = addPanel();
        ASSERT_NE(panel, nullptr);
        step(c.closeAt);
        if (c.byButton) {
            tapTag(panel->content(), game::LayerPanel::kCloseTag);
            step(0.1);  // past the reward step of 4.77 s for the close at 4.74 s
            EXPECT_GE(frameOf(panel->timeline()), 160) << "the panel keeps closing";
            EXPECT_EQ(celebration(panel) != nullptr, c.closeAt > 4.34 && c.closeAt < 5.88);
        } else {
            panel->removeFromParent();
        }
        step(kSettleSeconds);
        EXPECT_EQ(scene_->getChildByName(game::layoutName(3165)), nullptr);
        EXPECT_EQ(storedSlots(), kStoredAfterStage1);

        LayerMagicalSale* again = openPanel();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->bonusText(), "60%");
        EXPECT_FLOAT_EQ(again->barPercent(), 0.0f);
        EXPECT_EQ(frameOf(again->stageTimeline(0)), LayerMagicalSale::kStageDoneFrame);
        EXPECT_EQ(frameOf(again->stageTimeline(1)), LayerMagicalSale::kStageOpenFrame);
        EXPECT_EQ(storedSlots(), kStoredAfterStage1);
        again->removeFromParent();
    }
}

// A bundle delivered while a stage celebrates starts the stages again: the panel shows stage 0
// at once and the celebration's later steps do not bring the old stage back.
TEST_F(MagicalSaleCelebrationTest, ABundleDeliveredMidCelebrationLeavesThePanelOnStageZero) {
    startRun(1000);
    storeSlots("0*1*2*0");
    LayerMagicalSale* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    step(2.0);
    game::onHostItemBought(kProduct);
    step(2.5);
    EXPECT_EQ(celebration(panel), nullptr);
    step(kSettleSeconds);
    expectBundleGranted(1);
    EXPECT_EQ(storedSlots(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(panel->bonusText(), "0%");
    EXPECT_FALSE(panel->rewardNode()->isVisible());
    EXPECT_FALSE(panel->finaleBurst()->isActive());
    EXPECT_EQ(frameOf(panel->stageTimeline(0)), LayerMagicalSale::kStageOpenFrame);
    EXPECT_EQ(frameOf(panel->timeline()), 20) << "the panel rests opened, no celebration range";
}

// The sparkle sits in the button's holder and takes the anchor's place and visibility every
// frame, while the icon's looping timeline carries the anchor around the icon.
TEST_F(MagicalSaleTest, TheIconsSparkleFollowsItsAnchorEveryFrame) {
    startRun(5000);
    storeSlots("0*0*0*0");
    game::SceneLobby* lobby = enterLobby(0.5);
    ASSERT_NE(lobby, nullptr);
    game::MagicalSaleIcon* icon = iconOf(lobby);
    ASSERT_NE(icon, nullptr);
    engine::ParticleSystem* sparkle = icon->sparkle();
    engine::Node* anchor = icon->sparkleAnchor();
    ASSERT_NE(sparkle, nullptr);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(sparkle->getParent(), game::childByEntry(icon->button(), game::MagicalSaleIcon::kSparkleHolderEntry));
    EXPECT_GT(sparkle->getParticleCount(), 0);

    std::vector<engine::Vec2> path;
    for (int frame = 0; frame < game::MagicalSaleIcon::kLoopLastFrame; ++frame) {
        director()->stepFrames(1);
        ASSERT_EQ(sparkle->getPosition(), anchor->getPosition()) << "frame " << frame;
        if (frame % 45 == 0) path.push_back(anchor->getPosition());
    }
    ASSERT_EQ(path.size(), 4u);
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_GT(path[i].distance(path[i - 1]), 30.0f) << "the anchor travels around the icon";

    for (bool shown : {false, true, false}) {
        anchor->setVisible(shown);
        director()->stepFrames(1);
        EXPECT_EQ(sparkle->isVisible(), shown);
        EXPECT_EQ(sparkle->getPosition(), anchor->getPosition());
    }
}

}  // namespace
