// The jigsaw event's dice packs through the purchase delivery: what each product grants, that a
// purchase is paid exactly once (across a restart and whatever store write a kill lands after),
// and the purchase-complete popup that only shows what was granted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/LayerJigsawComplete.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::JigsawRules;
using game::LayerJigsawComplete;
using game::PendingPurchases;

// Each case and each kill round writes this balance back, so expected totals are this plus the
// coins granted: product 37 must end at 25000.
constexpr int kStartCoins = 5000;
// One die in hand, 4 tickets, no piece: "4*1*0*...".
constexpr const char* kRecord = "4*1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0";

// A purchase here takes two steps: buy() reports it as the host does, which only adds to the
// product's pending count, and tick() lets the running scene deliver it. Checks made between the
// two would still see the old coins, items and dice.
class JigsawPackDeliveryTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        store().setString(JigsawRules::kConfigKey, kRecord);
    }
    // Each call adds one pending purchase, so buying product 38 twice leaves two to deliver.
    // Nothing is granted before the next tick.
    void buy(int product, int times = 1) {
        for (int i = 0; i < times; ++i) game::onHostItemBought(product);
    }
    // One tick is one delivery check, which takes at most one purchase of each product.
    void tick() { step(1); }
    // Looks at the scene's direct children only and keeps their order, which the order test relies
    // on to tell which pack was delivered first.
    std::vector<LayerJigsawComplete*> popups() const {
        std::vector<LayerJigsawComplete*> found;
        for (engine::Node* node : scene_->getChildren())
            if (auto* popup = dynamic_cast<LayerJigsawComplete*>(node)) found.push_back(popup);
        return found;
    }
    std::vector<int> shownProducts() const {
        std::vector<int> shown;
        for (LayerJigsawComplete* popup : popups()) shown.push_back(popup->shownProduct());
        return shown;
    }

    game::SceneBase* scene_ = nullptr;
};

// Amounts written out from the pack list, not read from the table.
TEST_F(JigsawPackDeliveryTest, EachPackGrantsItsCoinsItemsAndDiceAndItsPopupShowsThem) {
    struct Case {
        int product;
        int coins;
        int plusFive;
        int wild;
        int undo;
        int dice;
        const char* diceText;
        size_t shownGoods;
    };
    // shownGoods counts the coins as well as the items, but not the dice, which have their own
    // label: product 38 shows coins and wild bubbles, so 2.
    const Case cases[] = {
        {37, 20000, 2, 0, 0, 3, "x3", 2},
        {38, 40000, 0, 5, 0, 6, "x6", 2},
        {39, 80000, 0, 5, 10, 10, "x10", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        store().setString(JigsawRules::kConfigKey, kRecord);
        // Item counts are not reset between cases as the coins and the record are, so they are
        // compared with what was held just before the purchase.
        const int plusFive = ItemInventory::itemCount(GameItem::plusFiveBubbles);
        const int wild = ItemInventory::itemCount(GameItem::wildBubble);
        const int undo = ItemInventory::itemCount(GameItem::undo);
        buy(c.product);
        tick();
        EXPECT_EQ(PendingPurchases::count(c.product), 0);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + c.coins);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), plusFive + c.plusFive);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), wild + c.wild);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), undo + c.undo);
        EXPECT_EQ(JigsawRules::diceCount(), 1 + c.dice);
        EXPECT_EQ(JigsawRules::ticketCount(), 4) << "the rest of the record is kept";
        // Exactly one also means the previous case's popup has gone, as each case closes its own.
        ASSERT_EQ(popups().size(), 1u);
        LayerJigsawComplete* popup = popups()[0];
        EXPECT_EQ(popup->shownProduct(), c.product);
        ASSERT_NE(popup->content(), nullptr);
        auto* dice = dynamic_cast<engine::Text*>(game::textChild(popup->content()->getChildByName("dice")));
        ASSERT_NE(dice, nullptr);
        EXPECT_EQ(dice->getString(), c.diceText);
        EXPECT_EQ(popup->content()->getChildByName("goods")->getChildrenCount(), c.shownGoods);

        // Closing the popup grants nothing more, and a second tap closes nothing twice.
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        // Gives the popup time to close. It may be destroyed by then, so the pointer is not used
        // again in this case.
        step(1.0);
        EXPECT_TRUE(popups().empty());
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + c.coins);
        EXPECT_EQ(JigsawRules::diceCount(), 1 + c.dice);
    }
}

TEST_F(JigsawPackDeliveryTest, OnePackOfEachProductPerCheckInProductOrder) {
    buy(38, 2);
    buy(39);
    buy(37);
    tick();
    // Products come out in ascending order although 38 was bought first, and the second 38 waits
    // for the next check.
    EXPECT_EQ(shownProducts(), (std::vector<int>{37, 38, 39}));
    EXPECT_EQ(PendingPurchases::count(38), 1);
    tick();
    EXPECT_EQ(shownProducts(), (std::vector<int>{37, 38, 39, 38}));
    // Nothing is pending any more, so this check must add neither a popup nor a payment.
    tick();
    EXPECT_EQ(popups().size(), 4u);
    // The starting die plus one pack of 37, two of 38 and one of 39 makes 26.
    EXPECT_EQ(JigsawRules::diceCount(), 1 + 3 + 6 + 6 + 10);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 20000 + 40000 + 40000 + 80000);
}

TEST_F(JigsawPackDeliveryTest, APurchaseMadeBeforeARestartIsDeliveredOnceAfterIt) {
    buy(39);
    // Closing and reopening the same file stands in for the restart, so the purchase must be found
    // in the stored data.
    store().close();
    ASSERT_TRUE(store().open(settings_.path()));
    tick();
    tick();
    EXPECT_EQ(PendingPurchases::count(39), 0);
    EXPECT_EQ(JigsawRules::diceCount(), 1 + 10);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 80000);
    EXPECT_EQ(popups().size(), 1u);
}

// Whatever store write the game dies after, a bought pack is still pending with nothing granted,
// or granted whole with its purchase taken off: never lost, never paid twice.
TEST_F(JigsawPackDeliveryTest, AKillAtAnyWriteOfTheDeliveryPaysThePackWholeOrNotAtAll) {
    bool sawPending = false;
    bool sawPaid = false;
    // Each round lets the delivery get one write further. The sweep ends early, once a child
    // finishes without reaching its kill point.
    for (int killAt = 1; killAt <= 20; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // The file still holds whatever the last round's child wrote, so coins, record, pending
        // count and items are all put back. The items go to zero, which lets the checks below use
        // plain totals.
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        store().setString(JigsawRules::kConfigKey, kRecord);
        store().remove(PendingPurchases::key(39));
        for (GameItem item : {GameItem::wildBubble, GameItem::undo}) ItemInventory::addCount(item, -ItemInventory::itemCount(item));
        buy(39);
        // The delivery runs in the child process, so only what it wrote to the store file can
        // reach this one.
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { tick(); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        // Reopening makes this process read the file as the child left it, not its own earlier
        // values.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        // The pending count decides which outcome to expect, and coins, both items and dice must
        // all agree with it. A mix, such as coins paid with the purchase still pending, fails.
        const bool paid = PendingPurchases::count(39) == 0;
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + (paid ? 80000 : 0));
        EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), paid ? 5 : 0);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), paid ? 10 : 0);
        EXPECT_EQ(JigsawRules::diceCount(), paid ? 11 : 1);
        (paid ? sawPaid : sawPending) = true;
        // Leaves only after the checks, so the delivery that ran to its end is verified too.
        if (status == testsupport::kPlayedOut) break;
    }
    // Both outcomes must turn up, or the sweep would pass without ever having killed a delivery
    // before it took effect.
    EXPECT_TRUE(sawPending);
    EXPECT_TRUE(sawPaid);
}

// An open event layer redraws as the packs arrive, so it shows the stored dice at once.
TEST_F(JigsawPackDeliveryTest, AnOpenEventLayerShowsTheDeliveredDiceAtOnce) {
    auto* layer = game::LayerJigsawEvent::create();
    ASSERT_NE(layer, nullptr);
    scene_->addChild(layer, 0, game::layoutName(game::LayerJigsawEvent::kNodeNameEntry));
    step(0.5);
    ASSERT_NE(layer->diceLabel(), nullptr);
    // The record's 4 tickets are short of the ten that turn into dice, so opening the layer leaves
    // the single die.
    EXPECT_EQ(layer->diceLabel()->getString(), "1");
    buy(37);
    buy(39);
    // Two different products arrive in the same check, so one tick is enough for 14 dice.
    tick();
    EXPECT_EQ(layer->diceLabel()->getString(), std::to_string(1 + 3 + 10));
}

TEST_F(JigsawPackDeliveryTest, APopupForAnotherProductOpensEmptyAndCloses) {
    // 40 is outside the packs 37 to 39. The popup is still created, but reports product 0.
    auto* popup = LayerJigsawComplete::create(40);
    ASSERT_NE(popup, nullptr);
    // Held here too: it is asked where it went after it removed itself.
    const engine::RefPtr<engine::Node> heldPopup(popup);
    scene_->addChild(popup);
    step(0.5);
    EXPECT_EQ(popup->shownProduct(), 0);
    ASSERT_NE(popup->content(), nullptr);
    // The goods and dice nodes exist even with nothing to show: the first stays empty and the
    // second is hidden.
    EXPECT_EQ(popup->content()->getChildByName("goods")->getChildrenCount(), 0u);
    EXPECT_FALSE(popup->content()->getChildByName("dice")->isVisible());
    tapTag(popup, game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
