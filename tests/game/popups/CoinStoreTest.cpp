/*
 * Checks the coin store by opening it in a running scene, tapping its buttons and reading its
 * labels. A purchase shows up here only as a message to the recording host, while the balance
 * stays as it was. The pending purchase counters are tested without a panel, through static calls
 * and the stored values behind them.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/popups/LayerCoinStore.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerCoinStore;

class CoinStoreTest : public economytest::EconomyTest {
protected:
    void TearDown() override {
        // The tall screen flag lives outside the fixture, so it is put back here. Otherwise the
        // test that sets it to 1 would change the layout in later tests.
        game::setTallScreen(0);
        EconomyTest::TearDown();
    }
    LayerCoinStore* open() {
        LayerCoinStore* store = LayerCoinStore::create();
        // An ASSERT cannot be used in a function that returns a value, so a failed create is
        // recorded here and the null goes to the caller's own ASSERT.
        EXPECT_NE(store, nullptr);
        if (store) runningScene()->addChild(store, 1, "store");
        step(0.6);  // the opening motion
        return store;
    }
};

TEST_F(CoinStoreTest, PendingCountersNeverGoBelowZero) {
    LayerCoinStore::adjustPendingPurchase(9, false);
    EXPECT_EQ(stored("item_bought9"), 0);
    EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(9));
    LayerCoinStore::adjustPendingPurchase(9, true);
    LayerCoinStore::adjustPendingPurchase(9, true);
    EXPECT_TRUE(LayerCoinStore::hasPendingPurchase(9));
    // Two additions meet three removals. A plain count would end at 2 - 3 = -1, so the last
    // removal has to stop at 0.
    LayerCoinStore::adjustPendingPurchase(9, false);
    LayerCoinStore::adjustPendingPurchase(9, false);
    LayerCoinStore::adjustPendingPurchase(9, false);
    EXPECT_EQ(stored("item_bought9"), 0);
}

TEST_F(CoinStoreTest, ThePanelShowsPacksPricesAndTheBalance) {
    setStored("goldCount", 1234567);
    LayerCoinStore* store = open();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->balanceText(), nullptr);
    EXPECT_EQ(store->balanceText()->getString(), "1,234,567");
    const char* prices[] = {"$1.99", "$5.99", "$9.99", "$19.99", "$49.99", "$99.99"};
    const char* amounts[] = {"15,000", "50,000", "100,000", "220,000", "600,000", "1,500,000"};
    // Packs are numbered from 1 and the arrays from 0: pack 6 reads index 5, "$99.99" and
    // "1,500,000".
    for (int pack = 1; pack <= 6; ++pack) {
        engine::Widget* buy = store->buyButton(pack);
        ASSERT_NE(buy, nullptr) << pack;
        EXPECT_EQ(buy->getTag(), pack);
        auto* label = dynamic_cast<engine::Text*>(buy->getChildByName("Text"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), prices[pack - 1]);
        engine::Node* packNode = buy->getParent();
        auto* coins = dynamic_cast<engine::Text*>(packNode->findByPath("coins_box/count_label"));
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->getString(), amounts[pack - 1]);
        EXPECT_FALSE(packNode->getChildByName("pack_badge")->isVisible());
    }
    auto* title = dynamic_cast<engine::Text*>(store->root()->findByPath("content/panel/title/Text"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), game::localizedString(14));
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(CoinStoreTest, BuyingAsksTheHostAndTheStoreStaysOpenUntilClosed) {
    LayerCoinStore* store = open();
    ASSERT_NE(store, nullptr);
    tap(store->buyButton(6));
    tap(store->buyButton(1));
    // The message code is 50 plus the pack number, in the order of the taps: pack 6 sends 56, then
    // pack 1 sends 51.
    EXPECT_EQ(host().messages(), (std::vector<int>{56, 51}));
    EXPECT_FALSE(store->isClosing());
    EXPECT_EQ(game::CoinCounter::count(), 5000);  // coins come with the delivery only

    tap(store->closeButton());
    EXPECT_TRUE(store->isClosing());
    step(0.4);
    EXPECT_EQ(runningScene()->getChildByName("store"), nullptr);
}

TEST_F(CoinStoreTest, OnTallScreensTheStoreSitsTwiceAsHighAsOtherPanels) {
    LayerCoinStore* normal = LayerCoinStore::create();
    // The flag changes between the two create calls, so the first panel is placed for a normal
    // screen and the second for a tall one.
    game::setTallScreen(1);
    LayerCoinStore* tall = LayerCoinStore::create();
    ASSERT_TRUE(normal && tall);
    EXPECT_EQ(tall->root()->getPositionY() - normal->root()->getPositionY(), 160);
}

}  // namespace
