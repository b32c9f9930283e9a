// Rules of the later subsystems' services that the purchase delivery and the inventory call.
#include <gtest/gtest.h>

#include <climits>

#include "game/base/ConfigList.h"
#include "game/base/HostCallbacks.h"
#include "game/base/PendingPurchases.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/merge/ItemBlueChest.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::PendingPurchases;

class PurchaseServicesTest : public economytest::EconomyTest {};

// The second argument is the least length, so missing parts are filled with 0. "1*-2*x*4abc" gives
// 1, -2, 0, 4: a part without leading digits reads as 0, and digits stop at the first other
// character. "17*" counts as two parts because its separator closes off an empty second one.
// Numbers beyond the int range are clamped to INT_MAX or INT_MIN.
TEST_F(PurchaseServicesTest, StoredListsNeedTwoPartsAndReadLeadingDigits) {
    struct Case {
        const char* stored;
        std::vector<int> loaded;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"17", {0, 0, 0, 0}},              // a single value is ignored
        {"17*", {17, 0, 0, 0}},
        {"1*-2*x*4abc", {1, -2, 0, 4}},
        {" 9*+3*99999999999*-99999999999*5", {9, 3, INT_MAX, INT_MIN, 5}},  // longer lists stay long
    };
    for (const Case& c : cases) {
        store().setString("list_config", c.stored);
        EXPECT_EQ(game::loadConfigList("list_config", 4), c.loaded) << c.stored;
    }
    // A list longer than its reader keeps is read up to its limit.
    store().setString("list_config", "1*2*3*4*5");
    // The third argument caps the length: five stored values with a least length of 2 and a cap of
    // 3 give three.
    EXPECT_EQ(game::loadConfigList("list_config", 2, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game::loadConfigList("list_config", 4, 4), (std::vector<int>{1, 2, 3, 4}));
    game::saveConfigList("list_config", {3, -1, 0});
    EXPECT_EQ(store().getString("list_config"), "3*-1*0");
}

TEST_F(PurchaseServicesTest, FlowerSaleSlotsWithoutAChoiceGiveNothing) {
    store().setString("flower_sale_config", "0*7*-1*2*1*0*0*0*0*0*0*0*0");
    EXPECT_EQ(game::LayerFlowerSale::slotItem(0, 0), (game::Item{game::GameItem::coins, 30000}));
    EXPECT_EQ(game::LayerFlowerSale::slotItem(0, 1), (game::Item{game::GameItem::plusFiveBubbles, 8}));
    EXPECT_EQ(game::LayerFlowerSale::slotItem(0, 2), game::Item{});   // option 7 does not exist
    EXPECT_EQ(game::LayerFlowerSale::slotItem(0, 3), game::Item{});   // bundle 0 has no third choice
    EXPECT_EQ(game::LayerFlowerSale::slotItem(1, 1), (game::Item{game::GameItem::preLevelBoosterC, 25}));
    EXPECT_EQ(game::LayerFlowerSale::slotItem(3, 0), game::Item{});
    EXPECT_EQ(game::LayerFlowerSale::slotItem(-1, 1), game::Item{});
    game::LayerFlowerSale::addBundlePurchase(7);  // ignored
    // Neither the lookups with bad indices nor the purchase of bundle 7 may rewrite the stored
    // choices.
    EXPECT_EQ(store().getString("flower_sale_config"), "0*7*-1*2*1*0*0*0*0*0*0*0*0");
}

// Starting from an empty count, taking away 5 must leave 0 and not a debt that a later gift would
// first have to pay off.
TEST_F(PurchaseServicesTest, DiceTicketsAndChestsKeepTheirFloors) {
    economytest::NotificationLog log({"add_dice_num", "aisa_dice_changed", "merge_chest_changed"});
    game::LayerDreamBoard::addDice(-5);
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 0);
    game::LayerDreamBoard::setDiceCount(-2);  // stored as given, read as none
    EXPECT_EQ(stored("dice_count"), -2);
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 0);

    game::BoardJourneyRules::addDice(-5);
    EXPECT_EQ(game::BoardJourneyRules::diceCount(), 0);
    // The first two fields of the stored list are both compared, so the refused change must not
    // leak into the neighbouring one.
    EXPECT_EQ(store().getString("asiajourney_config").substr(0, 4), "0*0*");

    setStored("magicpair_run_ticket", -5);
    EXPECT_EQ(game::LayerMagicPairEvent::ticketCount(), 0);
    // Plain addition would give 70; the result is 75 because the stored -5 counts as nothing
    // before the gift is added.
    game::LayerMagicPairEvent::changeTickets(75);  // a negative count is replaced
    EXPECT_EQ(stored("magicpair_run_ticket"), 75);

    game::ItemBlueChest::addCount(-3, 1);
    // The default of -1 tells a written 0 apart from a key that was never written.
    EXPECT_EQ(stored("merge_chest_count1", -1), 0);
    EXPECT_EQ(log.order(), (std::vector<std::string>{"add_dice_num", "aisa_dice_changed", "merge_chest_changed"}));
}

TEST_F(PurchaseServicesTest, TheSuperDiceBoostRunsOnlyInsideItsWindow) {
    constexpr int longest = game::BoardJourneyRules::kLongestBoostSeconds;
    // Covers both edges of the window: 0 and -5 have run out, 1 and the longest boost still run,
    // and one second more than the longest counts as no boost instead of being cut down to the
    // limit.
    for (int left : {0, 1, 35999, 36000, longest, longest + 1, -5}) {
        // The seventh field holds the moment the boost ends, not its length, so each case is
        // written relative to the current time.
        store().setString("asiajourney_config", "0*0*0*0*0*0*" + std::to_string(now() + left));
        const int expected = left >= 1 && left <= longest ? left : 0;
        EXPECT_EQ(game::BoardJourneyRules::superDiceTimeLeft(), expected) << left;
    }
}

TEST_F(PurchaseServicesTest, TicketPacksAreCountedUnderTheShopThatNotedItself) {
    game::onHostItemBought(26);  // no shop noted yet: the plain key
    PendingPurchases::noteTicketPackShop(PendingPurchases::kSecondTicketShop);
    game::onHostItemBought(26);
    game::onHostItemBought(17);  // other products are not told apart by shop
    // The ignored value must also leave the earlier note in place, which is why the next pack
    // still goes to the second shop and its count reaches 2.
    PendingPurchases::noteTicketPackShop(5);  // not a shop: ignored
    game::onHostItemBought(26);
    EXPECT_EQ(stored("item_bought26"), 1);
    EXPECT_EQ(stored("item_bought26_shop1"), 2);
    EXPECT_EQ(stored("item_bought17"), 1);
    // The count adds up the plain key and the shop keys: 1 + 2 = 3.
    EXPECT_EQ(PendingPurchases::count(26), 3);

    int shop = -2;
    // Packs with a known shop are handed out before the plain one, so the three takes give the
    // second shop twice and then the unknown shop. A fourth finds nothing and returns false.
    ASSERT_TRUE(PendingPurchases::take(26, &shop));
    EXPECT_EQ(shop, PendingPurchases::kSecondTicketShop);
    ASSERT_TRUE(PendingPurchases::take(26, &shop));
    ASSERT_TRUE(PendingPurchases::take(26, &shop));
    EXPECT_EQ(shop, PendingPurchases::kUnknownShop);
    EXPECT_FALSE(PendingPurchases::take(26, &shop));
    EXPECT_EQ(PendingPurchases::count(26), 0);
}

}  // namespace
