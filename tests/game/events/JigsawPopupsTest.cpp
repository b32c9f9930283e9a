// The jigsaw event's popups as a player meets them over the lobby: the shop's packs and what a
// buy asks of the host, the help, and how each hands the 3-D die back when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "dev/bot/PanelAnswer.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawDieNotices.h"
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/LayerJigsawComplete.h"
#include "game/events/jigsaw/LayerJigsawConvert.h"
#include "game/events/jigsaw/LayerJigsawHelp.h"
#include "game/events/jigsaw/LayerJigsawReward.h"
#include "game/events/jigsaw/LayerJigsawShop.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::GameItem;
using game::LayerJigsawHelp;
using game::LayerJigsawShop;

class JigsawPopupsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        engine::LayoutDiagnostics::instance().clear();
    }
    template <class T>
    T* open(const std::string& name) {
        T* popup = T::create();
        if (popup) scene_->addChild(popup, 0, name);
        step(0.5);
        return popup;
    }
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    static std::string label(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    engine::Node* pack(LayerJigsawShop* shop, int k) const {
        return shop->content()->getChildByName(game::layoutName(1044) + std::to_string(k));
    }
    void expectNoLayoutMisses() const {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(JigsawPopupsTest, TheShopShowsEachPackAndAsksTheHostForItOncePerTap) {
    struct Case {
        int tag;
        int product;
        const char* price;
        const char* dice;
        size_t goods;  // coins and items
    };
    const Case cases[] = {{1, 37, "$4.99", "x3", 2}, {2, 38, "$9.99", "x6", 2}, {3, 39, "$19.99", "x10", 3}};
    auto* shop = open<LayerJigsawShop>(game::layoutName(LayerJigsawShop::kNodeNameEntry));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->content(), nullptr);
    expectNoLayoutMisses();
    for (const Case& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.tag));
        engine::Node* node = pack(shop, c.tag - 1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(label(game::textChild(shop->buyButton(c.tag - 1))), c.price);
        EXPECT_EQ(label(game::textChild(node->getChildByName("dice"))), c.dice);
        EXPECT_EQ(node->getChildByName("goods")->getChildrenCount(), c.goods);
        EXPECT_EQ(label(game::childByEntry(node, 1019)), game::localizedString(LayerJigsawShop::kCaptionRow));

        // A double tap is one purchase; a tap after the pause is another, and the shop stays.
        doubleTapTag(shop, c.tag);
        EXPECT_EQ(sent(game::purchaseMessage(c.product)), 1);
        step(LayerJigsawShop::kBuyRepeatSeconds + 0.1);
        tapTag(shop, c.tag);
        EXPECT_EQ(sent(game::purchaseMessage(c.product)), 2);
        step(LayerJigsawShop::kBuyRepeatSeconds + 0.1);
        EXPECT_EQ(shop->getParent(), scene_);
    }
}

// Each closes once on a double tap and gives the event layer its 3-D die back just before it goes.
TEST_F(JigsawPopupsTest, TheShopAndTheHelpCloseOnceAndGiveTheDieBack) {
    auto openShop = [this]() -> game::LayerPanel* {
        return open<LayerJigsawShop>(game::layoutName(LayerJigsawShop::kNodeNameEntry));
    };
    auto openHelp = [this]() -> game::LayerPanel* { return open<LayerJigsawHelp>(LayerJigsawHelp::kNodeName); };
    for (auto [name, opener] : {std::pair<const char*, std::function<game::LayerPanel*()>>{"shop", openShop},
                                {"help", openHelp}}) {
        SCOPED_TRACE(name);
        game::LayerPanel* popup = opener();
        ASSERT_NE(popup, nullptr);
        // Held here too: it is asked where it went after it removed itself.
        const engine::RefPtr<engine::Node> heldPopup(popup);
        expectNoLayoutMisses();
        economytest::NotificationLog log({game::kShowModelDie, game::kShowFlatDie});
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        EXPECT_EQ(log.count(game::kShowModelDie), 0) << "not before the closing frames";
        step(0.2);
        EXPECT_EQ(popup->getParent(), scene_);
        step(0.3);
        EXPECT_EQ(log.count(game::kShowModelDie), 1);
        EXPECT_EQ(log.count(game::kShowFlatDie), 0);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(JigsawPopupsTest, TheHelpShowsItsTitleAndThreeLines) {
    auto* help = open<LayerJigsawHelp>(LayerJigsawHelp::kNodeName);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->content(), nullptr);
    EXPECT_EQ(label(game::textChild(game::childByEntry(help->content(), 22))),
              game::localizedString(LayerJigsawHelp::kTitleRow));
    for (int k = 0; k < LayerJigsawHelp::kLines; ++k) {
        const std::string line = label(game::textChild(game::childByEntry(help->content(), 87 + k)));
        EXPECT_FALSE(line.empty()) << k;
        EXPECT_NE(line, "(none)") << k;
    }
}

}  // namespace

namespace {

using game::JigsawRules;
using game::LayerJigsawConvert;
using game::LayerJigsawReward;

// Three dice in hand unless said otherwise, no piece yet, the convert popup not shown.
std::string record(int dice, int pieces, int convertShown = 0) {
    std::string text = "0*" + std::to_string(dice) + "*0";
    for (int p = 0; p < 16; ++p) text += p < pieces ? "*1" : "*0";
    return text + "*" + std::to_string(convertShown) + "*0";
}

class JigsawRewardPopupTest : public JigsawPopupsTest {
protected:
    void SetUp() override {
        JigsawPopupsTest::SetUp();
        setStored(game::CoinCounter::kBalanceKey, 5000);
        JigsawRules::resetStatics();
    }
    // The throw of `face`, stored as the game makes it.
    JigsawRules::Throw throwFace(int face) {
        std::vector<int> draws = {face, 0};
        size_t next = 0;
        return JigsawRules::throwDie([&] { return next < draws.size() ? draws[next++] : 0; });
    }
    LayerJigsawReward* openReward(const JigsawRules::Throw& paid) {
        auto* popup = LayerJigsawReward::create(paid, [this] { ++piecesClaimed_; });
        if (popup) scene_->addChild(popup, 0, LayerJigsawReward::kNodeName);
        step(0.7);
        return popup;
    }
    int count(GameItem item) const { return game::ItemInventory::itemCount(item); }

    int piecesClaimed_ = 0;
};

// The throw pays; the popup shows that and the claim adds nothing to it, whatever the face.
TEST_F(JigsawRewardPopupTest, TheClaimShowsWhatTheThrowPaidAndPaysNothingMore) {
    struct Case {
        int face;
        int pieces;  // collected before the throw
        GameItem shown;
        int amount;
        int piecesHandedToTheLayer;
    };
    const Case cases[] = {
        {0, 0, GameItem::preLevelBoosterD, 1, 0}, {1, 0, GameItem::coins, 2000, 0},
        {2, 0, GameItem::preLevelBoosterA, 1, 0}, {3, 0, GameItem::preLevelBoosterB, 1, 0},
        {4, 10, GameItem::jigsawPiece, 1, 1},     {5, 15, GameItem::jigsawPiece, 1, 1},
        // A full picture whose convert popup was shown: the coins face's reward instead.
        {4, 16, GameItem::coins, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("face " + std::to_string(c.face) + " on " + std::to_string(c.pieces) + " pieces");
        store().setString(JigsawRules::kConfigKey, record(3, c.pieces, 1));
        piecesClaimed_ = 0;
        const JigsawRules::Throw paid = throwFace(c.face);
        ASSERT_EQ(paid.outcome, JigsawRules::ThrowOutcome::reward);
        const int coins = game::CoinCounter::count();
        const int shownItems = count(c.shown);
        const int pieces = JigsawRules::collectedPieceCount();

        LayerJigsawReward* popup = openReward(paid);
        ASSERT_NE(popup, nullptr);
        // Held here too: it is asked where it went after it removed itself.
        const engine::RefPtr<engine::Node> heldPopup(popup);
        expectNoLayoutMisses();
        EXPECT_EQ(popup->shownItem(), c.shown);
        EXPECT_EQ(popup->shownAmount(), c.amount);
        EXPECT_NE(popup->rewardIcon(), nullptr);
        economytest::NotificationLog log({game::kShowModelDie, game::kShowFlatDie});
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        step(3.0);  // the flights land, the popup is gone
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(piecesClaimed_, c.piecesHandedToTheLayer);
        EXPECT_EQ(game::CoinCounter::count(), coins);
        EXPECT_EQ(game::CoinCounter::shownCount(), coins);
        if (c.shown != GameItem::coins) {
            EXPECT_EQ(count(c.shown), shownItems);
        }
        EXPECT_EQ(JigsawRules::collectedPieceCount(), pieces);
        EXPECT_EQ(log.count(game::kShowModelDie), 1);
        EXPECT_EQ(log.count(game::kShowFlatDie), 0) << "dice are left: no shop";
        EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerJigsawShop::kNodeNameEntry)), nullptr);
    }
}

// With no event layer to take it (the popup's parent holds none), a claimed piece is still in the
// picture: the throw stored it.
TEST_F(JigsawRewardPopupTest, APieceClaimedWithNoLayerToShowItStaysCollected) {
    store().setString(JigsawRules::kConfigKey, record(3, 10));
    const JigsawRules::Throw paid = throwFace(4);
    ASSERT_EQ(paid.item, GameItem::jigsawPiece);
    auto* popup = LayerJigsawReward::create(paid, nullptr);
    ASSERT_NE(popup, nullptr);
    // Held here too: it is asked where it went after it removed itself.
    const engine::RefPtr<engine::Node> heldPopup(popup);
    scene_->addChild(popup, 0, LayerJigsawReward::kNodeName);
    step(0.7);
    doubleTapTag(popup, game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(JigsawRules::collectedPieceCount(), 11);
}

// Closing the reward of the last die opens the shop over the layer, once, after the popup.
TEST_F(JigsawRewardPopupTest, TheRewardOfTheLastDieOpensTheShopOnceItHasGone) {
    for (bool shopOpen : {false, true}) {
        SCOPED_TRACE(shopOpen ? "a shop open already" : "no shop open");
        for (engine::Node* node : std::vector<engine::Node*>(scene_->getChildren().begin(), scene_->getChildren().end()))
            if (dynamic_cast<LayerJigsawShop*>(node)) node->removeFromParent();
        if (shopOpen) open<LayerJigsawShop>(game::layoutName(LayerJigsawShop::kNodeNameEntry));
        store().setString(JigsawRules::kConfigKey, record(1, 0));
        LayerJigsawReward* popup = openReward(throwFace(2));
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(JigsawRules::diceCount(), 0);
        economytest::NotificationLog log({game::kShowModelDie, game::kShowFlatDie});
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        step(0.1);
        EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerJigsawShop::kNodeNameEntry)) != nullptr, shopOpen);
        step(1.0);
        int shops = 0;
        for (engine::Node* node : scene_->getChildren())
            if (dynamic_cast<LayerJigsawShop*>(node)) ++shops;
        EXPECT_EQ(shops, 1);
        EXPECT_EQ(log.order(), (std::vector<std::string>{game::kShowModelDie, game::kShowFlatDie}));
    }
}

TEST_F(JigsawRewardPopupTest, TheConvertPopupShowsTheCoinsTheThrowPaidAndClosesOnce) {
    store().setString(JigsawRules::kConfigKey, record(3, 16));
    const int before = game::CoinCounter::count();
    const JigsawRules::Throw paid = throwFace(5);
    ASSERT_EQ(paid.outcome, JigsawRules::ThrowOutcome::convert);
    ASSERT_EQ(game::CoinCounter::count(), before + 2000);
    auto* popup = LayerJigsawConvert::create(paid.amount);
    ASSERT_NE(popup, nullptr);
    // Held here too: it is asked where it went after it removed itself.
    const engine::RefPtr<engine::Node> heldPopup(popup);
    scene_->addChild(popup, 0, LayerJigsawConvert::kNodeName);
    step(0.5);
    expectNoLayoutMisses();
    EXPECT_EQ(label(popup->content()->getChildByName("coins_amount")), "2,000");
    economytest::NotificationLog log({game::kShowModelDie, game::kShowFlatDie});
    doubleTapTag(popup, game::LayerPanel::kCloseTag);
    step(3.0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(log.count(game::kShowModelDie), 1);
    EXPECT_EQ(game::CoinCounter::count(), before + 2000);
    EXPECT_EQ(game::CoinCounter::shownCount(), before + 2000);
    // The next piece face on the full picture is a plain coins reward.
    EXPECT_EQ(throwFace(4).outcome, JigsawRules::ThrowOutcome::reward);
}

}  // namespace

namespace {

// The runner's bot goes on past each popup by the button that closes it without buying anything.
TEST_F(JigsawRewardPopupTest, TheBotAnswersEachPopupByItsClosingButton) {
    store().setString(JigsawRules::kConfigKey, record(3, 0));
    const JigsawRules::Throw paid = throwFace(1);
    const std::vector<std::pair<const char*, std::function<game::LayerPanel*()>>> popups = {
        {"shop", [] { return LayerJigsawShop::create(); }},
        {"help", [] { return LayerJigsawHelp::create(); }},
        {"reward", [paid] { return LayerJigsawReward::create(paid, nullptr); }},
        {"convert", [] { return LayerJigsawConvert::create(JigsawRules::kFaceCoins); }},
        {"complete", [] { return game::LayerJigsawComplete::create(38); }},
    };
    for (const auto& [name, create] : popups) {
        SCOPED_TRACE(name);
        game::LayerPanel* popup = create();
        ASSERT_NE(popup, nullptr);
        // Held here too: it is asked where it went after it removed itself.
        const engine::RefPtr<engine::Node> heldPopup(popup);
        scene_->addChild(popup);
        step(0.7);
        ASSERT_EQ(bot::topPanel(scene_), popup);
        engine::Widget* answer = bot::answerButton(popup);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->getTag(), game::LayerPanel::kCloseTag);
        tap(answer);
        step(1.0);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
    EXPECT_TRUE(host().messages().empty()) << "nothing bought";
}

}  // namespace
