// The layers the board adds over itself for one effect: the guide tip (hidden until shown, its
// pointer on the asked point on every screen), the elves flight and the lightning shake, which
// tidy up after themselves and die with their board in the middle of their effect.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/AudioEngine.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/board/BoosterChain.h"
#include "game/board/BoosterEffectLayers.h"
#include "game/board/LayerGuideTip.h"
#include "game/play/LayerLevelStart.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::LayerElvesEffect;
using game::LayerGuideTip;
using game::LayerLightningEffect;

class EffectLayersTest : public ShotCycleTest {
protected:
    void TearDown() override {
        game::setTallScreen(0);
        game::LayerLevelStart::clearSelection();
        ShotCycleTest::TearDown();
    }
    static int timesPlayed(const std::string& sound) {
        const auto& seen = engine::AudioEngine::instance().recorded();
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const engine::AudioRequest& r) {
            return r.kind == engine::AudioRequest::Kind::Play && r.file == "take/" + sound + ".ogg";
        }));
    }
    static int childrenNamed(const engine::Node* parent, const std::string& name) {
        int n = 0;
        for (const auto& child : parent->getChildren())
            if (child->getName() == name) ++n;
        return n;
    }
};

TEST_F(EffectLayersTest, GuideTipHidesUntilShownAndPointsAtTheAskedPointOnEveryScreen) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall screen" : "ordinary screen");
        game::setTallScreen(tall ? 1 : 0);
        LayerGuideTip* tip = LayerGuideTip::create();
        ASSERT_NE(tip, nullptr);
        layer_->addChild(tip);
        ASSERT_NE(tip->layout(), nullptr);
        ASSERT_NE(tip->label(), nullptr);
        ASSERT_NE(tip->pointer(), nullptr);
        EXPECT_FALSE(tip->isVisible());
        EXPECT_FLOAT_EQ(tip->layout()->getPositionY(), tall ? 80.0f : 0.0f);
        EXPECT_EQ(tip->pointer()->getPosition(), engine::Vec2(0, 0));

        tip->show("Aim here", 1, 850);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->label()->getString(), "Aim here");
        EXPECT_FLOAT_EQ(tip->textBox()->getPositionY(), 850.0f);

        const engine::Vec2 asked(200, 500);
        tip->setPointerPosition(asked);
        EXPECT_EQ(tip->pointer()->getPosition(), engine::Vec2(200, tall ? 420.0f : 500.0f));
        // Lowered by as much as the layout was lifted: it lands on the point either way.
        const engine::Vec2 landed = layer_->convertToNodeSpace(tip->pointer()->getWorldPosition());
        EXPECT_NEAR(landed.x, asked.x, 1e-3f);
        EXPECT_NEAR(landed.y, asked.y, 1e-3f);
        tip->removeFromParent();
    }
}

TEST_F(EffectLayersTest, ElvesFlyToTheirTargetsShrinkingAndLeaveNothingBehind) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    game::setTallScreen(1);
    LayerElvesEffect* elves = LayerElvesEffect::create();
    ASSERT_NE(elves, nullptr);
    engine::RefPtr<LayerElvesEffect> held(elves);
    layer_->addChild(elves);
    const size_t before = elves->getChildren().size();
    const engine::Vec2 start = elves->startPoint();
    const int fair = timesPlayed("kvx_reg_fair");
    const int bursts = timesPlayed("kvx_box_noisy");

    // One target on each side of the start: both curves end on their target.
    const engine::Vec2 targets[2] = {start + engine::Vec2(250, 700), start + engine::Vec2(-250, 700)};
    for (const engine::Vec2& target : targets) elves->playAt(target);
    ASSERT_EQ(childrenNamed(elves, LayerElvesEffect::kSkeletonName), 2);
    engine::Node* first = elves->getChildByName(LayerElvesEffect::kSkeletonName);
    EXPECT_EQ(first->getPosition(), start);
    EXPECT_FLOAT_EQ(first->getScale(), 0.6f);

    step(0.5);
    EXPECT_LT(first->getScale(), 0.6f);
    EXPECT_GT(first->getScale(), 0.2f);
    EXPECT_EQ(timesPlayed("kvx_box_noisy"), bursts) << "arrived early";
    step(0.55);
    EXPECT_EQ(timesPlayed("kvx_box_noisy"), bursts + 2) << "one burst per flight";
    EXPECT_EQ(timesPlayed("kvx_reg_fair"), fair + 1);
    step(1.0);
    EXPECT_EQ(childrenNamed(elves, LayerElvesEffect::kSkeletonName), 0);
    EXPECT_EQ(elves->getChildren().size(), before) << "the streaks, the elves and the bursts remove themselves";
    EXPECT_EQ(held->getParent(), layer_) << "the caller removes the layer";
}

TEST_F(EffectLayersTest, LightningShakeEndsWithTheBoardInPlace) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    ASSERT_NE(layer_->boardNode, nullptr);
    LayerLightningEffect* lightning = LayerLightningEffect::create();
    ASSERT_NE(lightning, nullptr);
    layer_->addChild(lightning);
    const size_t before = lightning->getChildren().size();
    lightning->strikeAt({360, 700});
    bool moved = false;
    for (int frame = 0; frame < 90; ++frame) {
        step(1.0 / 60.0);
        moved = moved || layer_->boardNode->getPosition() != engine::Vec2(0, 0);
    }
    EXPECT_TRUE(moved) << "the board shakes";
    step(1.2);  // 31 rounds of 1/12 s in all
    EXPECT_EQ(layer_->boardNode->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(lightning->getChildren().size(), before) << "the strike and the shaker remove themselves";
}

TEST_F(EffectLayersTest, BoardRemovedInTheMiddleOfEveryEffectTakesItsLayersAlong) {
    // All four pre-level boosters: specials, elves, shots and lightning at once on one board.
    ASSERT_TRUE(openBoard({"RRYYGGBB", "BBGGYYR", "RYGBRYGB", "YGBRYGB"}, kKeywordLevel, 10));
    step(2.0);
    game::BoosterChain::placeBoosterSpecials(*layer_);
    game::BoosterChain::addExtraShotBubbles(*layer_, 3);
    game::BoosterChain::addShooterBubbles(*layer_, 5);
    game::BoosterChain::strikeLightning(*layer_, 3);
    LayerGuideTip* tip = layer_->guideTip;
    ASSERT_NE(tip, nullptr);
    tip->show("Aim here", 1, 850);
    step(1.2);  // every effect is in flight
    engine::RefPtr<engine::Node> board(layer_);
    layer_->removeFromParent();
    layer_ = nullptr;
    board = nullptr;  // the board and every layer on it go now
    EXPECT_EQ(game::LayerBoardPlay::instance, nullptr);
    step(5.0);  // nothing pending may reach the freed board
}

}  // namespace
}  // namespace boardtest
