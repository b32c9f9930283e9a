/*
 * Checks the bookkeeping of ItemInventory: where an added amount is stored, which notifications it
 * posts, how counts stay in range, what items cost and how their icons are labelled. Results are
 * read both through the game classes and straight from the stored keys, so a value written under
 * the wrong key is noticed as well as a wrong value. The two entries for adding follow different
 * rules: addCount() passes an amount to whichever owner keeps that item, while addItem() grants
 * only some items and ignores others. The notification log created in SetUp() lets tests compare
 * the order of posts, and it is cleared wherever one addition has to be looked at alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/base/StringTable.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/jackpot/SceneJackpot.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::GameItem;
using game::ItemInventory;

// Adds a notification log to the economy fixture. The log is given a fixed list of names, so a
// test that expects another notification has to add its name there first.
class ItemInventoryTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the log is created, and TearDown() undoes this in
        // reverse, so the log lives entirely within the base fixture's lifetime.
        EconomyTest::SetUp();
        log_ = std::make_unique<economytest::NotificationLog>(
            std::vector<std::string>{"booster_count_change", "refresh_level_chest", "refresh_star_chest",
                                     "gold_count_change", "add_dice_num", "aisa_dice_changed"});
    }
    void TearDown() override {
        log_.reset();
        EconomyTest::TearDown();
    }
    std::unique_ptr<economytest::NotificationLog> log_;
};

TEST_F(ItemInventoryTest, AFreshInstallCountsThreeOfEachBoosterAndNoBonus) {
    for (int n = 0; n <= 43; ++n) {
        const GameItem item = game::gameItem(n);
        // Coins and property board dice are kept by their own classes and are checked separately
        // below.
        if (item == GameItem::coins || item == GameItem::propertyBoardDice) continue;
        // 33 to 36 are the single percent bonuses and 37 is allBonuses. They start at 0, since a
        // starting amount would already be a bonus in effect; everything else in the loop starts
        // at 3.
        const int expected = n >= 33 && n <= 37 ? 0 : 3;
        EXPECT_EQ(ItemInventory::itemCount(item), expected) << n;
    }
    EXPECT_EQ(ItemInventory::itemCount(GameItem::coins), 5000);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::propertyBoardDice), 3);
    // Numbers outside the table count by the counter rule too.
    EXPECT_EQ(ItemInventory::itemCount(game::gameItem(99)), 3);
}

// Where each kind of item goes when it is added, and what that posts.
TEST_F(ItemInventoryTest, AddingRoutesEachItemToItsOwner) {
    ItemInventory::addCount(GameItem::undo, 4);
    // Undo is item 2, hence the key, and 3 + 4 = 7. The fallback of -1 tells a key that was never
    // written from a stored 0.
    EXPECT_EQ(stored("booster_count2", -1), 7);
    ItemInventory::addCount(GameItem::undo, -20);  // spending more than there is leaves 0
    EXPECT_EQ(stored("booster_count2", -1), 0);
    // Each of the two additions posts once, including the one that was cut off at 0.
    EXPECT_EQ(log_->count("booster_count_change"), 2);
    log_->clear();

    ItemInventory::addCount(GameItem::coins, 250);
    EXPECT_EQ(game::CoinCounter::count(), 5250);
    ItemInventory::addCount(GameItem::propertyBoardDice, -10);
    // 3 - 10 would be -7, but these dice stop at 0, unlike the jackpot drops below, which go from
    // 0 to -4.
    EXPECT_EQ(game::PropertyBoardRules::diceCount(), 0);
    ItemInventory::addCount(GameItem::dreamBoardDice, 2);
    // The board's own number starts at 3 and becomes 5. The item counter for the same dice is a
    // different value, as the last check of this test shows.
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 5);
    ItemInventory::addCount(GameItem::jackpotDrops, -4);  // the jackpot's drops have no floor
    EXPECT_EQ(game::SceneJackpot::freeDrops(), -4);
    ItemInventory::addCount(GameItem::journeyDice, 3);
    EXPECT_EQ(game::BoardJourneyRules::diceCount(), 3);
    ItemInventory::addCount(GameItem::dreamGoldStars, 5);  // the board adds its stars itself
    // Still the starting 3: for this item addCount() leaves the counter alone.
    EXPECT_EQ(ItemInventory::itemCount(GameItem::dreamGoldStars), 3);
    // Routed items post only what their owners post.
    EXPECT_EQ(log_->order(), (std::vector<std::string>{"gold_count_change", "add_dice_num", "aisa_dice_changed"}));
    EXPECT_EQ(ItemInventory::itemCount(GameItem::dreamBoardDice), 3);  // its counter is a separate number
}

TEST_F(ItemInventoryTest, PercentBonusesRouteTheirNotifications) {
    ItemInventory::addCount(GameItem::levelChestBonus, 5);
    // The two chest bonuses differ: the level chest posts its own refresh and then the general
    // change, the star chest only its refresh.
    EXPECT_EQ(log_->order(), (std::vector<std::string>{"refresh_level_chest", "booster_count_change"}));
    log_->clear();
    ItemInventory::addCount(GameItem::starChestBonus, 5);
    EXPECT_EQ(log_->order(), (std::vector<std::string>{"refresh_star_chest"}));
    log_->clear();

    // All bonuses at once: 33, 34, 35, 36 in that order.
    ItemInventory::addCount(GameItem::allBonuses, 10);
    // Traced by number: 33 and 34 post the general change once each, 35 posts its refresh and then
    // the general change, and 36 posts only its refresh, which makes five entries.
    EXPECT_EQ(log_->order(), (std::vector<std::string>{"booster_count_change", "booster_count_change",
                                                     "refresh_level_chest", "booster_count_change",
                                                     "refresh_star_chest"}));
    EXPECT_EQ(ItemInventory::itemCount(GameItem::coinRewardBonus), 10);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::lifeIntervalBonus), 10);
    // 5 from the single addition above plus 10 from allBonuses. The first two bonuses had no
    // earlier addition and stand at 10.
    EXPECT_EQ(ItemInventory::itemCount(GameItem::levelChestBonus), 15);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::starChestBonus), 15);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::allBonuses), 0);  // its own counter stays
}

TEST_F(ItemInventoryTest, CountsSaturateInsteadOfWrapping) {
    setStored("booster_count1", INT_MAX - 5);
    // A plain int sum would pass INT_MAX by 995 and overflow, so the count has to stop at the
    // limit.
    ItemInventory::addCount(GameItem::plusFiveBubbles, 1000);
    EXPECT_EQ(stored("booster_count1"), INT_MAX);
    // INT_MAX + INT_MIN is -1, which the floor turns into 0. INT_MIN is also the one int that
    // cannot be negated, so code that flips the sign of the amount would fail here.
    ItemInventory::addCount(GameItem::plusFiveBubbles, INT_MIN);
    EXPECT_EQ(stored("booster_count1"), 0);
    // Minutes of a timed item that would overflow as seconds.
    ItemInventory::addCount(GameItem::unlimitedBoosterA, INT_MAX);
    EXPECT_EQ(stored("unlimitied_booster_end_time7"), INT_MAX);
}

// A damaged store holding negative counts: every count the game shows or spends reads as 0.
TEST_F(ItemInventoryTest, DamagedNegativeCountsReadAsNone) {
    const GameItem items[] = {GameItem::coins, GameItem::plusFiveBubbles, GameItem::preLevelBoosterA,
                              GameItem::livesRefill, GameItem::propertyBoardDice};
    // The values are written straight to the store because addCount() stops boosters at 0 and
    // could not produce them. The last key, "dice_count", belongs to the dream board, which is
    // read through its own class below.
    for (const char* key : {"goldCount", "booster_count1", "booster_count3", "booster_count15", "monopoly_dice_count",
                            "dice_count"})
        setStored(key, INT_MIN);
    for (GameItem item : items) EXPECT_EQ(ItemInventory::itemCount(item), 0) << game::itemNumber(item);
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 0);
    // The journey keeps several numbers in one string parted by '*', so the negative value has to
    // be planted inside that string.
    store().setString("asiajourney_config", "0*-7*0");
    EXPECT_EQ(game::BoardJourneyRules::diceCount(), 0);
}

TEST_F(ItemInventoryTest, TimedItemsExtendWhileRunningAndRestartAfterExpiry) {
    const int start = now();
    setStored("unlimitied_booster_end_time7", start + 100);
    ItemInventory::addCount(GameItem::unlimitedBoosterA, 30);
    // A running window is extended from its end, not from now: the 100 s left plus 30 * 60 s give
    // start + 1900.
    EXPECT_EQ(stored("unlimitied_booster_end_time7"), start + 100 + 1800);
    EXPECT_EQ(log_->count("booster_count_change"), 0);
    EXPECT_EQ(stored("booster_count7", -1), -1);  // its counter is untouched

    // 5000 s is past the end at start + 1900, so the next addition counts from now. Extending the
    // old end would give start + 3700, which is already over.
    advanceClock(5000);
    ItemInventory::addItem(GameItem::unlimitedBoosterA, 30);
    EXPECT_EQ(stored("unlimitied_booster_end_time7"), start + 5000 + 1800);
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterA), 1800);

    // The pre-level booster B reads the end time of its timed form.
    setStored("unlimitied_booster_end_time8", now() + 60);
    EXPECT_TRUE(ItemInventory::isUnlimited(GameItem::preLevelBoosterB));
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::preLevelBoosterB), 60);
    // The end is exclusive: with exactly 60 of 60 s gone the booster is no longer unlimited and 0
    // s are left.
    advanceClock(60);
    EXPECT_FALSE(ItemInventory::isUnlimited(GameItem::preLevelBoosterB));
    EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::preLevelBoosterB), 0);
}

TEST_F(ItemInventoryTest, UnlimitedLivesThroughEitherEntryExtendTheWindowAndFillUp) {
    game::LayerLives::setLives(1);
    ItemInventory::addItem(GameItem::unlimitedLives, 60);
    EXPECT_EQ(game::LayerLives::unlimitedLivesSecondsLeft(), 3600);
    EXPECT_EQ(game::LayerLives::lives(), 5);
    // Lives are lowered again so that the second entry has to prove the refill on its own.
    game::LayerLives::setLives(2);
    ItemInventory::addCount(GameItem::unlimitedLives, 10);
    // The window is still running, so 10 minutes are added to its full hour: 3600 + 600 = 4200.
    EXPECT_EQ(game::LayerLives::unlimitedLivesSecondsLeft(), 4200);
    EXPECT_EQ(game::LayerLives::lives(), 5);
}

TEST_F(ItemInventoryTest, TheRewardEntryGrantsOnlyItsItems) {
    // addItem() must do nothing for these numbers: no counter key is written and nothing is
    // posted. hasKey() is asked because itemCount() supplies a starting amount for a missing key
    // and could not show that.
    for (int n : {11, 12, 13, 19, 20, 22, 24, 33, 37, 38, 40, 43}) {
        ItemInventory::addItem(game::gameItem(n), 5);
        EXPECT_FALSE(store().hasKey(ItemInventory::countKey(game::gameItem(n)))) << n;
    }
    EXPECT_TRUE(log_->order().empty());
    ItemInventory::addItem(GameItem::livesRefill, 2);
    ItemInventory::addItem(GameItem::preLevelBoosterD, 2);
    ItemInventory::addItem(GameItem::coins, 2);
    ItemInventory::addItem(GameItem::propertyBoardDice, 2);
    // Granted items go on top of their starting amounts: 3 + 2 = 5 here, and 5000 + 2 for the
    // coins.
    EXPECT_EQ(ItemInventory::itemCount(GameItem::livesRefill), 5);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterD), 5);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::coins), 5002);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::propertyBoardDice), 5);
}

TEST_F(ItemInventoryTest, BoostersUnlockAndAreFreeOnTheirIntroductionLevel) {
    setLevel(13);
    // Level 13 introduces the wild bubble, which is free on that level only: at 14 it is no longer
    // unlimited, although nothing was spent.
    EXPECT_TRUE(ItemInventory::isUnlimited(GameItem::wildBubble));
    EXPECT_TRUE(ItemInventory::isUnlocked(GameItem::wildBubble));
    EXPECT_FALSE(ItemInventory::isUnlocked(GameItem::preLevelBoosterD));
    setLevel(14);
    EXPECT_FALSE(ItemInventory::isUnlimited(GameItem::wildBubble));
    setLevel(16);
    // Level 16 does the same for the magic ball.
    EXPECT_TRUE(ItemInventory::isUnlimited(GameItem::magicBall));
    EXPECT_FALSE(ItemInventory::isUnlimited(GameItem::preLevelBoosterC));  // 15: not one of the free four
    // Neither the lives refill nor a timed booster counts as unlocked at this level, even though
    // the boosters introduced so far do.
    EXPECT_FALSE(ItemInventory::isUnlocked(GameItem::livesRefill));
    EXPECT_FALSE(ItemInventory::isUnlocked(GameItem::unlimitedBoosterA));
}

TEST_F(ItemInventoryTest, PricesFollowTheLevelBands) {
    struct Case {
        GameItem item;
        int level;
        int price;
    };
    // Many rows sit on both sides of a band edge, because an off-by-one there is the likely
    // mistake: the wild bubble costs 1500 at 13 but 3000 from 14, and still 3000 at 65 but 4500
    // from 66. The last two items have no coin price at the level tried and give 0.
    const Case cases[] = {
        {GameItem::wildBubble, 13, 1500},       {GameItem::wildBubble, 14, 3000},
        {GameItem::wildBubble, 65, 3000},       {GameItem::wildBubble, 66, 4500},
        {GameItem::wildBubble, 105, 6000},      {GameItem::wildBubble, 1500, 12000},
        {GameItem::undo, 1499, 7000},           {GameItem::magicBall, 1, 2000},
        {GameItem::birdBall, 104, 8000},        {GameItem::preLevelBoosterA, 65, 500},
        {GameItem::preLevelBoosterA, 199, 1000}, {GameItem::preLevelBoosterA, 200, 1500},
        {GameItem::preLevelBoosterA, 998, 2000}, {GameItem::preLevelBoosterA, 999, 2500},
        {GameItem::preLevelBoosterB, 625, 3000}, {GameItem::preLevelBoosterB, 3000, 3500},
        {GameItem::preLevelBoosterC, 105, 2500}, {GameItem::preLevelBoosterD, 624, 2500},
        {GameItem::preLevelBoosterD, 625, 3000}, {GameItem::preLevelBoosterD, 999, 4000},
        {GameItem::fireBall, 2000, 7000},       {GameItem::plusFiveBubbles, 100, 0},
        {GameItem::livesRefill, 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemInventory::coinPriceAtLevel(c.item, c.level), c.price)
            << game::itemNumber(c.item) << " at " << c.level;
    }
    setLevel(66);
    // coinPrice() takes the player's current level, so after setLevel(66) it must agree with the
    // table's row for 66.
    EXPECT_EQ(ItemInventory::coinPrice(GameItem::wildBubble), 4500);
}

// The icon's label text by kind of item, on the icon itself.
TEST_F(ItemInventoryTest, IconsLabelTheirAmountByKind) {
    struct Case {
        GameItem item;
        int amount;
        const char* text;
    };
    // Each kind has its own form: a count after X, minutes, grouped thousands, a percentage, or a
    // shortened amount. The two shortened forms differ: 1500 stars become "+1,5k" with a comma
    // before the tenths and a small k, 5000 journey coins "+5K" with a capital.
    const Case cases[] = {
        {GameItem::wildBubble, 3, "X3"},          {GameItem::unlimitedBoosterC, 30, "30min"},
        {GameItem::unlimitedLives, 60, "60min"},  {GameItem::coins, 1500000, "1,500,000"},
        {GameItem::dreamMoneyLarge, 2500, "2,500"}, {GameItem::dreamGoldStars, 1500, "+1,5k"},
        {GameItem::allBonuses, 20, "20%"},        {GameItem::journeyCoins, 5000, "+5K"},
        {GameItem::journeyDice, 4, "X4"},
    };
    for (const Case& c : cases) {
        // The final false asks for the plain label, which is why the text is read from the child
        // "Text".
        engine::Node* icon = ItemInventory::createItemIcon(c.item, c.amount, 0, false);
        ASSERT_NE(icon, nullptr) << game::itemNumber(c.item);
        auto* plain = dynamic_cast<engine::Text*>(icon->getChildByName("Text"));
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->getString(), c.text) << game::itemNumber(c.item);
        EXPECT_TRUE(plain->isVisible());
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

// The minutes label takes its words from the table; a cell the number cannot go into falls
// back to the English form instead of losing the number or reading the cell as a format.
TEST_F(ItemInventoryTest, TheMinutesLabelPutsTheNumberIntoItsRow) {
    struct Case {
        const char* cell;
        const char* text;
    };
    // A cell is usable only if it holds exactly one %d and no other percent sign. "%dmin%"
    // therefore falls back although it has a place for the number, and "%s min" does because an
    // int must never be formatted as a string.
    const Case cases[] = {{"%dmin", "30min"}, {"%d мин", "30 мин"}, {"", "30min"},       {"min", "30min"},
                          {"%d%d", "30min"},  {"%s min", "30min"},  {"%dmin%", "30min"}, {"%", "30min"}};
    // The minutes label is row 604, so the table needs 605 rows. Each case fills one language
    // column of that row, so there must not be more cases than kLanguageCount.
    std::vector<game::TableRow> rows(605, game::TableRow(game::kLanguageCount));
    for (size_t language = 0; language < std::size(cases); ++language) rows[604][language] = cases[language].cell;
    ASSERT_TRUE(writable_.write("fast/minutes.csv", game::scrambleTable(rows, game::tableKey())));
    game::loadMainTable("fast/minutes.csv");
    // Without this check a failed load would go unnoticed, and the rows that expect the English
    // form could pass for the wrong reason.
    ASSERT_EQ(game::mainTableRowCount(), 605);
    for (size_t language = 0; language < std::size(cases); ++language) {
        game::setLanguage(static_cast<int>(language));
        EXPECT_EQ(ItemInventory::amountText(GameItem::unlimitedLives, 30), cases[language].text)
            << "cell '" << cases[language].cell << "'";
        // The bitmap face draws Latin signs only: a label in another script takes the plain
        // label even where the bitmap one was asked for.
        engine::Node* icon = ItemInventory::createItemIcon(GameItem::unlimitedLives, 30, 0, true);
        ASSERT_NE(icon, nullptr);
        const bool latin = game::isPrintableAscii(cases[language].text);
        // Exactly one of the two labels is visible: "30 мин" is not printable ASCII and uses the
        // plain one, "30min" the bitmap one.
        EXPECT_EQ(icon->getChildByName("amount_bmfont")->isVisible(), latin) << cases[language].text;
        EXPECT_EQ(icon->getChildByName("Text")->isVisible(), !latin) << cases[language].text;
    }
    // Language and main table are global state, so both are put back for the tests that follow.
    game::setLanguage(0);
    game::loadMainTable();
}

TEST_F(ItemInventoryTest, IconLabelsChooseTheirFontAndShiftTogether) {
    engine::Node* icon = ItemInventory::createItemIcon(GameItem::undo, 2, 12, true);
    ASSERT_NE(icon, nullptr);
    engine::Node* plain = icon->getChildByName("Text");
    engine::Node* bitmap = icon->getChildByName("amount_bmfont");
    // The layout carries both labels at once and the choice of font only switches their
    // visibility, so both must exist.
    ASSERT_TRUE(plain && bitmap);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_TRUE(bitmap->isVisible());
    EXPECT_EQ(plain->getPositionY(), 20);  // 8 in the layout, moved up by 12
    // The hidden label moves too, so both keep the same height whichever is shown.
    EXPECT_EQ(bitmap->getPositionY(), 20);

    // Journey coins show the plain label whatever the font asked for; the balloon none.
    engine::Node* coins = ItemInventory::createItemIcon(GameItem::journeyCoins, 1000, 0, true);
    EXPECT_TRUE(coins->getChildByName("Text")->isVisible());
    EXPECT_FALSE(coins->getChildByName("amount_bmfont")->isVisible());
    engine::Node* balloon = ItemInventory::createItemIcon(GameItem::journeyBalloon, 1, 0, false);
    EXPECT_FALSE(balloon->getChildByName("Text")->isVisible());
    EXPECT_FALSE(balloon->getChildByName("amount_bmfont")->isVisible());

    // The two looks of the shared dream-money layout.
    engine::Node* large = ItemInventory::createItemIcon(GameItem::dreamMoneyLarge, 1, 0, false);
    // Both pictures are children of one layout, so the unused one has to be hidden or the two
    // would overlap.
    EXPECT_FALSE(large->getChildByName("dream_money_small")->isVisible());
    EXPECT_TRUE(large->getChildByName("dream_money_large")->isVisible());
}

// Items without an icon give none; a reward node around them still builds (with an empty
// holder) instead of adding a missing icon.
TEST_F(ItemInventoryTest, ItemsWithoutAnIconGiveNoneAndRewardNodesStillBuild) {
    // The first five are item numbers without an icon. 44, -7 and 1000 lie outside the range 0 to
    // 43 walked by the first test and must be handled the same way.
    for (int n : {11, 12, 13, 42, 43, 44, -7, 1000}) {
        EXPECT_EQ(ItemInventory::createItemIcon(game::gameItem(n), 1, 0, false), nullptr) << n;
        engine::Node* rays = ItemInventory::createRewardRaysNode(game::gameItem(n), 1, 0, true, false);
        ASSERT_NE(rays, nullptr) << n;
        EXPECT_EQ(rays->findByPath("content/icon_holder")->getChildrenCount(), 0u);
        ASSERT_NE(ItemInventory::createRewardNode(game::gameItem(n), 1, 0, true), nullptr) << n;
    }
    // none differs from the items above: it gives an empty node and not null, so a null check
    // alone does not tell a caller that there is nothing to show.
    engine::Node* empty = ItemInventory::createItemIcon(GameItem::none, 0, 0, false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(ItemInventoryTest, RewardNodesHoldTheIconAndTurnTheirRays) {
    engine::Node* rays = ItemInventory::createRewardRaysNode(GameItem::coins, 1200, 0, false, false);
    ASSERT_NE(rays, nullptr);
    engine::Node* holder = rays->findByPath("content/icon_holder");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    engine::Node* icon = holder->getChildren()[0];
    EXPECT_FALSE(icon->getChildByName("Text")->isVisible());  // showText false
    // The rays turn only while their node is in the running scene. 180 degrees after 5 s means a
    // full turn in 10 s, and the tolerance of 1 allows for uneven frame steps.
    runningScene()->addChild(rays);
    step(5);
    EXPECT_NEAR(rays->findByPath("content/rays")->getRotation(), 180, 1);

    // This overload takes item and amount as one value and has no switch for hiding the text, so
    // the label is expected to be visible.
    engine::Node* packed = ItemInventory::createRewardRaysNode(game::Item{GameItem::undo, 4}, 0, true);
    engine::Node* packedIcon = packed->findByPath("content/icon_holder")->getChildren()[0];
    EXPECT_TRUE(packedIcon->getChildByName("amount_bmfont")->isVisible());
    // A negative amount has to survive the round trip. Its sign bits must not spill into the other
    // half, which holds the item number.
    EXPECT_EQ(game::Item::unpack(game::Item{GameItem::undo, -4}.packed()), (game::Item{GameItem::undo, -4}));
    // The amount fills the upper 32 bits and the item number the lower: 4 * 2^32 + 2 =
    // 17179869186.
    EXPECT_EQ((game::Item{GameItem::undo, 4}.packed()), (uint64_t{4} << 32) | 2u);

    engine::Node* framed = ItemInventory::createRewardNode(GameItem::livesRefill, 2, 0, false);
    ASSERT_NE(framed, nullptr);
    engine::Node* framedIcon = framed->findByPath("content/icon_holder")->getChildren()[0];
    // The final false of createRewardNode() hides the amount here, and the icon itself is still
    // placed in the holder.
    EXPECT_FALSE(framedIcon->getChildByName("Text")->isVisible());
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

}  // namespace
