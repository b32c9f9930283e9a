// What each bought rotating-sale offer grants through the purchase delivery: exactly its row's
// goods, once, with its panel closed and the complete popup of its kind; and that a kill at any
// write of the delivery leaves the purchase pending or paid, never lost or paid twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/base/GameItem.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/scene/SceneBase.h"
#include "game/shop/LayerPurchaseComplete.h"
#include "game/shop/LayerSaleOffer.h"
#include "game/ui/PanelAdding.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::PendingPurchases;

// Sets the size of every per-item table here: the item counts a test reads and the `each` column
// of an offer both cover indexes 0 to 6.
constexpr int kItems = 7;

// Gives each test a running scene and a known store of 1000 coins and one of each item, so a grant
// can be read as a difference from that start.
class SaleDeliveryTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setStored(game::CoinCounter::kBalanceKey, 1000);
        // Starting from one instead of none separates adding from overwriting: a grant of 2 must
        // end at 3, while a delivery that merely stored 2 would end at 2.
        for (int n = 0; n < kItems; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 1);
    }
    std::vector<int> itemCounts() const {
        std::vector<int> counts;
        for (int n = 0; n < kItems; ++n) counts.push_back(ItemInventory::itemCount(game::gameItem(n)));
        return counts;
    }
    // Counts direct children only. The cast also matches classes derived from T, and each match
    // adds 1 because the comparison yields a bool.
    template <class T>
    int childrenOf() const {
        int found = 0;
        for (engine::Node* node : scene_->getChildren()) found += dynamic_cast<T*>(node) != nullptr;
        return found;
    }

    game::SceneBase* scene_ = nullptr;
};

// The goods as the offers advertise them, written out apart from the shop's own table.
struct Offer {
    int product;
    // Serves both as the index into kPanels and as the type the popup must report. In these rows
    // it equals 17 minus the product, so product 15 is kind 2.
    int kind;
    int panelEntry;
    int each[kItems];  // per GameItem 0..6
    // An amount added to the balance, not the balance expected afterwards.
    int coins;
    const char* popupLayout;
};
// Rows stand in kind order, and the kill test picks its offer by position, so a row inserted
// before the fourth would change what that test covers.
const Offer kOffers[] = {
    {17, 0, 3155, {2, 2, 2, 2, 2, 2, 2}, 70000, "sale_complete_super"},
    {16, 1, 3156, {0, 0, 0, 2, 2, 2, 2}, 92000, "sale_complete_offer_page"},
    {15, 2, 3157, {2, 2, 2, 2, 2, 2, 2}, 12000, "sale_complete_seasonal"},
    {14, 3, 3158, {11, 0, 0, 0, 0, 0, 0}, 96000, "sale_complete_slider_b"},
    {13, 4, 3159, {0, 0, 0, 0, 0, 0, 0}, 135000, "sale_complete_slider_a"},
};

// Indexed by kind, so B comes before A: kind 3 builds the B layer and kind 4 the A layer.
engine::Node* (*const kPanels[])() = {&game::createNode<game::LayerSuperSale>, &game::createNode<game::SaleOfferPage>,
                                      &game::createNode<game::LayerSeasonalOffer>,
                                      &game::createNode<game::SliderOfferLayerB>,
                                      &game::createNode<game::SliderOfferLayerA>};

TEST_F(SaleDeliveryTest, EachOfferGrantsExactlyItsGoodsOnceAndShowsItsOwnCompletePopup) {
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE("product " + std::to_string(offer.product));
        // Baselines are read again for each offer because earlier grants stay in the store. The
        // second pass starts at 71000 coins and 3 of each item.
        const int coinsBefore = game::CoinCounter::count();
        const std::vector<int> before = itemCounts();
        engine::Node* panel = kPanels[offer.kind]();
        ASSERT_NE(panel, nullptr);
        // The panel must carry its layout name, since the check after the delivery looks it up by
        // that name and would find nothing for an unnamed panel even if it stayed open.
        scene_->addChild(panel, 0, game::layoutName(offer.panelEntry));
        // The type is static and outlives a pass, so it is reset to a value no offer uses; a kind
        // left by the previous offer cannot satisfy the check below.
        game::LayerPurchaseComplete::type = -1;

        game::onHostItemBought(offer.product);
        step(1.0);
        EXPECT_EQ(scene_->getChildByName(game::layoutName(offer.panelEntry)), nullptr) << "the bought panel closes";
        EXPECT_EQ(game::CoinCounter::count(), coinsBefore + offer.coins);
        const std::vector<int> after = itemCounts();
        // For product 16 on the second pass, item 0 must stay at 3 while item 3 goes from 3 to 5,
        // so goods given to the wrong item fail as well as missing ones.
        for (int n = 0; n < kItems; ++n) EXPECT_EQ(after[n], before[n] + offer.each[n]) << "item " << n;
        EXPECT_EQ(PendingPurchases::count(offer.product), 0);
        auto* popup =
            dynamic_cast<game::LayerPurchaseComplete*>(scene_->getChildByName(game::LayerPurchaseComplete::kNodeName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->shownType(), offer.kind);
        ASSERT_NE(popup->root(), nullptr);
        EXPECT_EQ(popup->root()->getName(), offer.popupLayout);

        // Later ticks find nothing pending and grant nothing more.
        step(1.0);
        step(1.0);
        EXPECT_EQ(game::CoinCounter::count(), coinsBefore + offer.coins);
        EXPECT_EQ(itemCounts(), after);
        EXPECT_EQ(childrenOf<game::LayerPurchaseComplete>(), 1);
        // Without this the next pass would count two popups, and the lookup by name could return
        // the old one.
        popup->removeFromParent();
    }
}

// Both purchases are pending before the single step, and no offer panel is open, so the delivery
// has to work without one to close.
TEST_F(SaleDeliveryTest, TwoOffersBoughtAtOnceEachShowTheirPopupAndAnOutOfRangeTypeStillShowsOne) {
    game::onHostItemBought(13);
    game::onHostItemBought(14);
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), 1000 + 135000 + 96000);
    EXPECT_EQ(childrenOf<game::LayerPurchaseComplete>(), 2);

    // One value below the range, the first past the last kind (4) and one far beyond it; each must
    // fall back to kind 0.
    for (int bad : {-1, 5, 1000}) {
        game::LayerPurchaseComplete::type = bad;
        auto* popup = game::LayerPurchaseComplete::create();
        ASSERT_NE(popup, nullptr) << bad;
        EXPECT_EQ(popup->shownType(), 0) << bad;
    }
}

// Whatever store write the game dies after, a bought offer is either still pending (and paid by
// the next launch) or paid with its counter lowered: never lost, never paid twice.
TEST_F(SaleDeliveryTest, AKillAtAnyWriteOfTheDeliveryLeavesTheOfferPendingOrPaidOnce) {
    // This offer grants both an item and coins, so a kill can fall between two different kinds of
    // goods.
    const Offer& offer = kOffers[3];
    bool sawPending = false;
    bool sawPaid = false;
    // Twelve is only a ceiling: the loop ends as soon as the child finishes its step without being
    // killed.
    for (int killAt = 1; killAt <= 12; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // A pass may end paid or still pending, so all three values are put back; otherwise a
        // leftover purchase would add to the new one and the count could be 2.
        setStored(game::CoinCounter::kBalanceKey, 1000);
        setStored(ItemInventory::countKey(GameItem::wildBubble), 1);
        store().remove(PendingPurchases::key(offer.product));
        // Made before the child starts, so the purchase is already recorded whichever write the
        // child dies after.
        game::onHostItemBought(offer.product);
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { step(1.0); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        // The delivery ran in another process, so the store is reopened to read what reached the
        // file instead of what this process held.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        const int coins = stored(game::CoinCounter::kBalanceKey);
        const int wild = stored(ItemInventory::countKey(GameItem::wildBubble));
        // A purchase still pending will be delivered again, so none of its goods may be stored
        // yet. Finding 97000 coins beside a count of 1 would mean a second payment later.
        if (PendingPurchases::count(offer.product) == 1) {
            EXPECT_EQ(coins, 1000);
            EXPECT_EQ(wild, 1);
            sawPending = true;
        } else {
            // Once the count is down nothing will retry, so everything must be there: 97000 coins
            // and 12 wild bubbles.
            EXPECT_EQ(PendingPurchases::count(offer.product), 0);
            EXPECT_EQ(coins, 1000 + offer.coins);
            EXPECT_EQ(wild, 1 + offer.each[0]);
            sawPaid = true;
        }
        if (status == testsupport::kPlayedOut) break;
    }
    // Both outcomes must occur, or the loop could pass without a kill ever landing on each side of
    // the payment.
    EXPECT_TRUE(sawPending);
    EXPECT_TRUE(sawPaid);
}

}  // namespace
