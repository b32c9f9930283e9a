// The jigsaw event's layer as a player meets it over the lobby: tickets become dice at opening,
// a throw is paid at the tap while the die rolls and settles on the stored face, a throw tapped
// twice throws once, the settle opens the reward popup (or, once a run on a full picture, the
// convert popup) with the flat die standing in for the model, a new piece stays out of the
// picture until its reward is claimed, closing mid-roll keeps the throw and opens nothing, and
// the lobby icon counts the dice and opens one layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/core/Sprite3D.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/CoinCounter.h"
#include "game/events/jigsaw/JigsawEventIcon.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/base/LayoutNames.h"
#include "game/events/jigsaw/JigsawDieNotices.h"
#include "game/events/jigsaw/LayerJigsawConvert.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/events/jigsaw/LayerJigsawHelp.h"
#include "game/events/jigsaw/LayerJigsawReward.h"
#include "game/events/jigsaw/LayerJigsawShop.h"
#include "game/economy/ItemInventory.h"
#include "game/lobby/SceneLobby.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/scene/SceneBase.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::JigsawRules;
using game::LayerJigsawEvent;

// A record with the given tickets, dice and collected pieces.
std::string record(int tickets, int dice, const std::vector<int>& pieces, bool convertShown = false) {
    std::vector<int> values(Rules::kConfigSize, 0);
    values[Rules::kTicketsSlot] = tickets;
    values[Rules::kDiceSlot] = dice;
    for (int p : pieces) values[static_cast<size_t>(Rules::kFirstPieceSlot + p)] = 1;
    values[Rules::kConvertShownSlot] = convertShown ? 1 : 0;
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "*" : "") + std::to_string(values[i]);
    return text;
}

std::vector<int> allPiecesBut(int missing) {
    std::vector<int> pieces;
    for (int p = 0; p < Rules::kPieces; ++p)
        if (p != missing) pieces.push_back(p);
    return pieces;
}

class JigsawLayerTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 50000);
        Rules::resetStatics();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        engine::LayoutDiagnostics::instance().clear();
    }
    LayerJigsawEvent* openLayer(const std::string& stored) {
        store().setString(Rules::kConfigKey, stored);
        auto* layer = LayerJigsawEvent::create();
        if (layer) scene_->addChild(layer, 0, "LayerJigsawEvent");
        stepFor(0.5);
        return layer;
    }
    // The throw's draws in the order the rules take them: the face, then where a piece is sought.
    static void queueDraws(const std::vector<int>& draws) {
        game::RandomPool::numbers.assign(draws.rbegin(), draws.rend());
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    template <class T>
    T* popup(const char* name) const {
        return dynamic_cast<T*>(scene_->getChildByName(name));
    }
    // The popup's one button (its claim or its close), pressed and released.
    void pressPopupButton(game::LayerPanel* panel, int entry) {
        ASSERT_NE(panel, nullptr);
        engine::Node* button = game::childByEntry(panel->content(), entry);
        ASSERT_NE(button, nullptr);
        panel->onButtonTouch(button, engine::TouchEventType::Ended);
        stepFor(1.0);
    }
    void pressClose(LayerJigsawEvent* layer) {
        engine::Node* close = game::childByEntry(layer->content()->getChildByName("top_bar"), 5);
        ASSERT_NE(close, nullptr);
        layer->onButtonTouch(close, engine::TouchEventType::Ended);
    }
    static std::string label(const engine::Text* text) { return text ? text->getString() : "(none)"; }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    void expectNoLayoutMisses() const {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }

    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kRollAndSettle = 2.0;
    static constexpr int kClaimEntry = 77;
    static constexpr int kConvertButtonEntry = 5;
    game::SceneBase* scene_ = nullptr;
};

TEST_F(JigsawLayerTest, OpeningTurnsEachTenTicketsIntoTwoDiceAndShowsTheStoredPicture) {
    LayerJigsawEvent* layer = openLayer(record(25, 1, {0, 5, 6, 7, 8}));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Rules::diceCount(), 5);
    EXPECT_EQ(Rules::ticketCount(), 5);
    EXPECT_EQ(label(layer->diceLabel()), "5");
    EXPECT_EQ(label(layer->ticketsLabel()), "5/10");
    for (int p = 0; p < Rules::kPieces; ++p) EXPECT_EQ(shown(layer->piece(p)), p == 0 || (p >= 5 && p <= 8)) << p;
    EXPECT_TRUE(shown(layer->milestoneDone(0)));
    EXPECT_FALSE(shown(layer->milestoneDone(1)));
    EXPECT_TRUE(shown(layer->modelDie()));
    EXPECT_FALSE(shown(layer->flatDie()));
    expectNoLayoutMisses();
}

TEST_F(JigsawLayerTest, AThrowTappedTwiceThrowsOncePaysAtOnceAndSettlesOnTheStoredFace) {
    LayerJigsawEvent* layer = openLayer(record(0, 2, {}));
    ASSERT_NE(layer, nullptr);
    const int coins = game::CoinCounter::count();
    queueDraws({1, 1});
    doubleTapTag(layer, LayerJigsawEvent::kThrowTag);
    EXPECT_EQ(Rules::diceCount(), 1);
    EXPECT_EQ(game::CoinCounter::count(), coins + Rules::kFaceCoins) << "paid at the tap";
    EXPECT_TRUE(layer->isRolling());
    EXPECT_FALSE(layer->throwButton()->isEnabled());
    stepFor(0.7);
    EXPECT_EQ(popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName), nullptr) << "no popup mid-roll";
    stepFor(kRollAndSettle);
    EXPECT_FALSE(layer->isRolling());
    EXPECT_EQ(layer->modelDie()->getRotation3D(), Rules::face(1).rotation);
    auto* reward = popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->shownItem(), game::GameItem::coins);
    // The model draws over popups, so the flat die shows the face while the popup is up.
    EXPECT_FALSE(shown(layer->modelDie()));
    EXPECT_TRUE(shown(layer->flatDie()));
    pressPopupButton(reward, kClaimEntry);
    EXPECT_EQ(popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName), nullptr);
    EXPECT_TRUE(shown(layer->modelDie()));
    EXPECT_FALSE(shown(layer->flatDie()));
    EXPECT_EQ(game::CoinCounter::count(), coins + Rules::kFaceCoins) << "the claim only shows the coins";
    EXPECT_TRUE(layer->throwButton()->isEnabled());
    expectNoLayoutMisses();
}

// The last missing piece: the reward popup shows it, the picture keeps its place empty until the
// claim, and then the piece flies in and the last chest is reached.
TEST_F(JigsawLayerTest, AThrowThatCompletesThePictureShowsThePieceOnlyOnceItsRewardIsClaimed) {
    LayerJigsawEvent* layer = openLayer(record(0, 1, allPiecesBut(9)));
    ASSERT_NE(layer, nullptr);
    queueDraws({4, 3});
    tapTag(layer, LayerJigsawEvent::kThrowTag);
    EXPECT_TRUE(Rules::hasPiece(9)) << "stored at the tap";
    stepFor(kRollAndSettle);
    auto* reward = popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->shownItem(), game::GameItem::jigsawPiece);
    EXPECT_EQ(layer->pendingPiece(), 9);
    EXPECT_FALSE(shown(layer->piece(9)));
    EXPECT_FALSE(shown(layer->milestoneDone(2)));
    pressPopupButton(reward, kClaimEntry);
    EXPECT_EQ(layer->pendingPiece(), Rules::kNoPiece);
    EXPECT_TRUE(shown(layer->piece(9)));
    EXPECT_FLOAT_EQ(layer->piece(9)->getScale(), 1.0f);
    EXPECT_TRUE(shown(layer->milestoneDone(2)));
    EXPECT_EQ(Rules::collectedPieceCount(), 16);
    // The whole picture's reward, paid with the throw, flies in over a flat die.
    const auto& kids = scene_->getChildren();
    EXPECT_EQ(std::count_if(kids.begin(), kids.end(), [](engine::Node* n) { return dynamic_cast<game::LayerRewardFlyIn*>(n) != nullptr; }),
              1);
    EXPECT_FALSE(shown(layer->modelDie()));
    const int wilds = game::ItemInventory::itemCount(game::GameItem::wildBubble);
    stepFor(5.0);
    EXPECT_TRUE(shown(layer->modelDie()));
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::wildBubble), wilds) << "the popup only shows";
}

// A piece's reward claimed after the layer went (the lobby took it away): the piece was stored
// with the throw, and the claim finds the layer it holds, not a freed one.
TEST_F(JigsawLayerTest, APieceClaimedAfterTheLayerWentIsKept) {
    LayerJigsawEvent* layer = openLayer(record(0, 1, {}));
    ASSERT_NE(layer, nullptr);
    queueDraws({5, 2});
    tapTag(layer, LayerJigsawEvent::kThrowTag);
    stepFor(kRollAndSettle);
    auto* reward = popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    scene_->removeChild(layer);
    pressPopupButton(reward, kClaimEntry);
    EXPECT_TRUE(Rules::hasPiece(2));
    EXPECT_EQ(Rules::collectedPieceCount(), 1);
}

TEST_F(JigsawLayerTest, APieceFaceOnAFullPictureConvertsOnceThenPaysCoins) {
    LayerJigsawEvent* layer = openLayer(record(0, 2, allPiecesBut(-1)));
    ASSERT_NE(layer, nullptr);
    const int coins = game::CoinCounter::count();
    queueDraws({5, 0, 4, 0});
    tapTag(layer, LayerJigsawEvent::kThrowTag);
    stepFor(kRollAndSettle);
    auto* convert = popup<game::LayerJigsawConvert>(game::LayerJigsawConvert::kNodeName);
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(convert->shownCoins(), Rules::kFaceCoins);
    EXPECT_EQ(popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName), nullptr);
    pressPopupButton(convert, kConvertButtonEntry);

    tapTag(layer, LayerJigsawEvent::kThrowTag);
    stepFor(kRollAndSettle);
    EXPECT_EQ(popup<game::LayerJigsawConvert>(game::LayerJigsawConvert::kNodeName), nullptr);
    auto* reward = popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->shownItem(), game::GameItem::coins);
    EXPECT_EQ(reward->shownAmount(), Rules::kFaceCoins);
    EXPECT_EQ(game::CoinCounter::count(), coins + 2 * Rules::kFaceCoins);
    EXPECT_EQ(Rules::collectedPieceCount(), 16);
    // The flat die shows the coins face the reward stands for.
    EXPECT_EQ(Rules::rewardIndex(), Rules::kCoinsFace);
}

TEST_F(JigsawLayerTest, ClosingMidRollKeepsTheThrowOpensNoPopupAndLetsTheLobbyGoOn) {
    LayerJigsawEvent* layer = openLayer(record(0, 2, {}));
    ASSERT_NE(layer, nullptr);
    economytest::NotificationLog log({game::notify::kCheckShowLayer});
    queueDraws({0, 0});
    tapTag(layer, LayerJigsawEvent::kThrowTag);
    stepFor(0.5);
    pressClose(layer);
    pressClose(layer);
    stepFor(kRollAndSettle);
    EXPECT_EQ(scene_->getChildByName("LayerJigsawEvent"), nullptr);
    EXPECT_EQ(popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName), nullptr);
    EXPECT_EQ(Rules::diceCount(), 1);
    EXPECT_EQ(Rules::lastFace(), 0);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
}

TEST_F(JigsawLayerTest, TheHelpAndTheShopOpenOnceEachOverTheFlatDie) {
    LayerJigsawEvent* layer = openLayer(record(0, 2, {}));
    ASSERT_NE(layer, nullptr);
    const struct {
        int tag;
        std::string name;
    } cases[] = {{LayerJigsawEvent::kHelpTag, game::LayerJigsawHelp::kNodeName},
                 {LayerJigsawEvent::kShopTag, game::layoutName(game::LayerJigsawShop::kNodeNameEntry)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubleTapTag(layer, c.tag);
        step(0.5);
        const auto& kids = scene_->getChildren();
        EXPECT_EQ(std::count_if(kids.begin(), kids.end(), [&c](engine::Node* n) { return n->getName() == c.name; }), 1);
        EXPECT_FALSE(shown(layer->modelDie()));
        EXPECT_TRUE(shown(layer->flatDie()));
        scene_->removeChildByName(c.name);
        engine::NotificationCenter::instance().post(game::kShowModelDie);
    }
}

// The guide's steps on the throw button count in the record: the second once the layer has
// opened with a die in hand, the third when the model die comes back; none without a die.
TEST_F(JigsawLayerTest, TheGuideStepsOnTheThrowButtonCountInTheRecord) {
    auto* guide = game::LayerTutorialGuide::create();
    ASSERT_NE(guide, nullptr);
    scene_->addChild(guide, 100);
    for (const int dice : {0, 2}) {
        SCOPED_TRACE(std::to_string(dice) + " dice");
        std::string stored = record(0, dice, {});
        stored.back() = '1';
        LayerJigsawEvent* layer = openLayer(stored);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(Rules::guideStep(), dice > 0 ? 2 : 1);
        engine::NotificationCenter::instance().post(game::kShowModelDie);
        EXPECT_EQ(Rules::guideStep(), dice > 0 ? 3 : 1);
        scene_->removeChild(layer);
    }
}

TEST_F(JigsawLayerTest, AMilestoneChestShowsItsRewardsForAWhile) {
    LayerJigsawEvent* layer = openLayer(record(0, 2, {}));
    ASSERT_NE(layer, nullptr);
    const size_t shown[] = {2, 3, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("chest " + std::to_string(k));
        engine::Node* tip = layer->milestoneTip(k);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getChildren().size(), shown[k]);
        EXPECT_FLOAT_EQ(tip->getScale(), 0.0f);
        tapTag(layer, LayerJigsawEvent::kFirstMilestoneTag + k);
        stepFor(0.5);
        EXPECT_FLOAT_EQ(tip->getScale(), 1.0f);
        stepFor(2.0);
        EXPECT_FLOAT_EQ(tip->getScale(), 0.0f);
    }
}

TEST_F(JigsawLayerTest, NoDieLeftThrowsNothing) {
    LayerJigsawEvent* layer = openLayer(record(9, 0, {}));
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->throwButton()->isEnabled());
    queueDraws({1});
    layer->onButtonTouch(layer->throwButton(), engine::TouchEventType::Ended);
    stepFor(kRollAndSettle);
    EXPECT_FALSE(layer->isRolling());
    EXPECT_EQ(popup<game::LayerJigsawReward>(game::LayerJigsawReward::kNodeName), nullptr);
    EXPECT_EQ(Rules::lastFace(), 0);
}

TEST_F(JigsawLayerTest, TheLobbyIconCountsTwoDicePerTenTicketsAndOpensOneLayer) {
    struct Case {
        int tickets, dice;
        const char* badge;  // nullptr: hidden
    };
    const Case cases[] = {{23, 0, "4"}, {9, 0, nullptr}, {0, 1, "1"}, {15, 3, "5"}};
    game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    ASSERT_NE(lobby, nullptr);
    run(lobby);
    step(0.5);
    auto* icon = dynamic_cast<game::JigsawEventIcon*>(lobby->getChildByName(game::JigsawEventIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->badge(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.dice) + " dice");
        store().setString(Rules::kConfigKey, record(c.tickets, c.dice, {}));
        step(1.0);
        EXPECT_EQ(icon->badge()->isVisible(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(label(game::textChild(icon->badge())), c.badge);
        }
    }
    auto layers = [lobby] {
        const auto& kids = lobby->getChildren();
        return std::count_if(kids.begin(), kids.end(), [](engine::Node* n) { return dynamic_cast<LayerJigsawEvent*>(n) != nullptr; });
    };
    for (int i = 0; i < 2; ++i) icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
    step(0.5);
    EXPECT_EQ(layers(), 1);
    // The arrival, while the layer is up, only marks the run shown.
    const game::FeatureDescriptor* jigsaw = game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::jigsaw));
    ASSERT_NE(jigsaw, nullptr);
    ASSERT_EQ(jigsaw->arrivals.size(), 1u);
    EXPECT_TRUE(jigsaw->shouldShow());
    jigsaw->arrivals[0].open(*lobby);
    step(0.5);
    EXPECT_EQ(layers(), 1);
    EXPECT_FALSE(jigsaw->shouldShow());
}

}  // namespace
