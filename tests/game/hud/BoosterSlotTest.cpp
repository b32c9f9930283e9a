/*
 * Checks the booster slot of the level start panel against the stored level, coins, item counts
 * and unlimited time: what it shows in each state, and what a tap selects, buys or refuses. A test
 * stores its numbers first and then binds a slot, which is expected to show the matching state at
 * once. The selection flags belong to the panel's class and not to the slot, so they are cleared
 * and read there.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/Text.h"
#include "game/base/GameItem.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/play/LayerLevelStart.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::LevelStartBoosterSlot;
using State = game::LevelStartBoosterSlot::State;

class BoosterSlotTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        setLevel(30);
    }
    // Places the slot's layout and binds a new slot to it; the item is set first so that the slot
    // knows its booster when it meets its nodes. Returns null when the layout could not be placed
    // or the slot not made, so callers assert before use.
    LevelStartBoosterSlot* bindSlot(GameItem item) {
        engine::Node* node = placeLayout(LevelStartBoosterSlot::kTimelineEntry);
        LevelStartBoosterSlot* slot = node ? LevelStartBoosterSlot::create() : nullptr;
        if (!slot) return nullptr;
        slot->setItem(item);
        slot->attachToLayout(node, runningScene());
        return slot;
    }
    void setCount(GameItem item, int n) { setStored(ItemInventory::countKey(item), n); }
    bool selected(GameItem item) { return *game::LayerLevelStart::selectFlag(item); }
    // The words of a text, one space apart, whatever lines it was broken into.
    static std::string wordsOf(const std::string& text) {
        // Reading with >> skips spaces and line breaks alike, so "Unlocks at", a line break and
        // "level 15" come out as "Unlocks at level 15".
        std::istringstream in(text);
        std::string word, words;
        while (in >> word) words += (words.empty() ? "" : " ") + word;
        return words;
    }
};

// What each state shows, for booster C (unlocked at 15).
TEST_F(BoosterSlotTest, SlotShowsItsState) {
    struct Case {
        const char* name;
        int level;
        int count;
        bool selected;
        int unlimitedSeconds;
        State state;
        bool badge, tick, frame, price, countShown, timer, enabled;
    };
    // The rows also settle which state wins when several would fit. With two boosters in stock the
    // slot is locked at level 14, unlimited while 600 seconds run and selected when its flag is
    // set; owned is what remains, and buy when the stock is 0.
    const Case cases[] = {
        {"locked", 14, 2, false, 0, State::locked, true, false, false, false, false, false, false},
        {"unlimited", 30, 2, false, 600, State::unlimited, false, true, false, false, false, true, false},
        {"selected", 30, 2, true, 0, State::selected, false, true, true, false, false, false, true},
        {"buy", 30, 0, false, 0, State::buy, true, false, false, true, false, false, true},
        {"owned", 30, 2, false, 0, State::owned, true, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        setCount(GameItem::preLevelBoosterC, c.count);
        // Unlimited time is kept in the store and outlives a row: without this the 600 seconds of
        // the second row would still run for the selected, buy and owned rows.
        store().remove(ItemInventory::unlimitedKey(GameItem::unlimitedBoosterC));
        if (c.unlimitedSeconds > 0) ItemInventory::addUnlimitedSeconds(GameItem::unlimitedBoosterC, c.unlimitedSeconds);
        game::LayerLevelStart::clearSelection();
        // Index 2 is booster C's flag. It is set before binding because the state is checked with
        // no refresh in between.
        game::LayerLevelStart::isSelect[2] = c.selected;
        LevelStartBoosterSlot* slot = bindSlot(GameItem::preLevelBoosterC);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->state(), c.state) << c.name;
        EXPECT_EQ(slot->badge()->isVisible(), c.badge) << c.name;
        EXPECT_EQ(slot->tick()->isVisible(), c.tick) << c.name;
        EXPECT_EQ(slot->selectionFrame()->isVisible(), c.frame) << c.name;
        EXPECT_EQ(slot->priceGroup()->isVisible(), c.price) << c.name;
        EXPECT_EQ(slot->countGroup()->isVisible(), c.countShown) << c.name;
        EXPECT_EQ(slot->timerGroup()->isVisible(), c.timer) << c.name;
        EXPECT_EQ(slot->button()->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(slot->picture()->getOpacity(), c.state == State::locked ? 128 : 255) << c.name;
        // The picture's number counts from 1, so booster C has 3 where its flag has index 2.
        EXPECT_EQ(slot->picture()->getName(), game::layoutName(LevelStartBoosterSlot::kPictureEntry) + "3");
    }
    expectEverythingFound();
}

// A locked slot wears a lock; a tap on it (its button takes none) says when the booster
// unlocks, for a while, and selects, buys and opens nothing.
TEST_F(BoosterSlotTest, ATapOnALockedSlotTellsItsUnlockLevel) {
    setLevel(14);
    setCount(GameItem::preLevelBoosterC, 0);
    LevelStartBoosterSlot* slot = bindSlot(GameItem::preLevelBoosterC);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->state(), State::locked);
    ASSERT_NE(slot->lock(), nullptr);
    ASSERT_NE(slot->unlockTip(), nullptr);
    EXPECT_TRUE(slot->lock()->isVisible());
    EXPECT_FALSE(slot->unlockTip()->isVisible());
    const int coins = stored("goldCount", 5000);
    economytest::NotificationLog log({"show_coins_store"});

    press(slot->button());
    EXPECT_TRUE(slot->unlockTip()->isVisible());
    EXPECT_EQ(wordsOf(slot->unlockTipText()->getString()), "Unlocks at level 15");
    EXPECT_FALSE(selected(GameItem::preLevelBoosterC));
    EXPECT_EQ(stored("goldCount", 5000), coins);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterC), 0);
    EXPECT_EQ(log.count("show_coins_store"), 0);
    // The taps are at 0 and 2 seconds. The tip must still show at 4 and be gone at 5, so it lasts
    // over two and at most three seconds from the latest tap; had the second tap not restarted the
    // time, it would be gone by 3.
    step(2.0);
    press(slot->button());  // a second tap keeps it up for the full time again
    step(2.0);
    EXPECT_TRUE(slot->unlockTip()->isVisible());
    step(1.0);
    EXPECT_FALSE(slot->unlockTip()->isVisible());

    // The unlock level itself counts as unlocked. The refresh makes the slot take up the new
    // level, and the next tap is then an ordinary one that brings up no tip.
    setLevel(15);
    slot->refreshView();
    EXPECT_FALSE(slot->lock()->isVisible());
    press(slot->button());
    EXPECT_FALSE(slot->unlockTip()->isVisible());
    expectEverythingFound();
}

TEST_F(BoosterSlotTest, TheTextsShowPriceCountAndTimeLeft) {
    setCount(GameItem::preLevelBoosterA, 0);
    LevelStartBoosterSlot* buy = bindSlot(GameItem::preLevelBoosterA);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->priceText()->getString(), std::to_string(ItemInventory::coinPrice(GameItem::preLevelBoosterA)));
    setCount(GameItem::preLevelBoosterB, 7);
    LevelStartBoosterSlot* owned = bindSlot(GameItem::preLevelBoosterB);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->countText()->getString(), "7");

    ItemInventory::addUnlimitedSeconds(GameItem::unlimitedBoosterD, 3661);
    LevelStartBoosterSlot* timed = bindSlot(GameItem::preLevelBoosterD);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->timerText()->getString(), "01:01:01");
    // 61 of the 3661 seconds pass on the clock, which leaves 3600. The engine step only lets the
    // slot redraw its text and takes nothing off the remainder.
    advanceClock(61);
    step(1.0);  // the timer counts down every second
    EXPECT_EQ(timed->timerText()->getString(), "01:00:00");
    // More than a day reads with its days rather than as a few hours.
    ItemInventory::addUnlimitedSeconds(GameItem::unlimitedBoosterD, 86400);
    // The day is added to the hour still left: 3600 + 86400 = 90000 seconds, one day and one hour.
    timed->refreshView();
    EXPECT_EQ(timed->timerText()->getString(), "1d 01:00:00");
}

// Buying from the buy state selects the booster and adds one, for exactly the price; one coin
// short opens the coin store and changes nothing. Tapping again deselects without a refund,
// and the next tap selects the bought booster without paying again.
TEST_F(BoosterSlotTest, BuyingTakesExactlyThePriceOnceAndNeverRefunds) {
    const int price = ItemInventory::coinPrice(GameItem::preLevelBoosterB);
    ASSERT_GT(price, 0);
    setCount(GameItem::preLevelBoosterB, 0);
    LevelStartBoosterSlot* slot = bindSlot(GameItem::preLevelBoosterB);
    ASSERT_NE(slot, nullptr);
    // The log counts from here to the end, so the last two checks show that of all the taps one
    // opened the store and one changed the coins.
    economytest::NotificationLog log({"show_coins_store", "gold_count_change"});

    setStored("goldCount", price - 1);
    press(slot->button());
    EXPECT_EQ(log.count("show_coins_store"), 1);
    EXPECT_EQ(log.count("gold_count_change"), 0);
    EXPECT_EQ(stored("goldCount"), price - 1);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterB), 0);
    EXPECT_FALSE(selected(GameItem::preLevelBoosterB));
    EXPECT_EQ(slot->state(), State::buy);

    setStored("goldCount", price);
    press(slot->button());
    EXPECT_EQ(stored("goldCount"), 0);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterB), 1);
    EXPECT_TRUE(selected(GameItem::preLevelBoosterB));
    EXPECT_EQ(slot->state(), State::selected);

    press(slot->button());  // the second tap of a double tap
    EXPECT_FALSE(selected(GameItem::preLevelBoosterB));
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterB), 1);
    EXPECT_EQ(slot->state(), State::owned);
    // Enough coins for ten purchases, so a tap that wrongly paid again would go through and show
    // in the coin count.
    setStored("goldCount", 10 * price);
    press(slot->button());
    EXPECT_TRUE(selected(GameItem::preLevelBoosterB));
    EXPECT_EQ(stored("goldCount"), 10 * price);
    EXPECT_EQ(log.count("show_coins_store"), 1);
    EXPECT_EQ(log.count("gold_count_change"), 1);
}

TEST_F(BoosterSlotTest, PressEnlargesTheSlotAndLettingGoOrSlidingOffShrinksIt) {
    LevelStartBoosterSlot* slot = bindSlot(GameItem::preLevelBoosterA);
    ASSERT_NE(slot, nullptr);
    // The touch phases are sent by hand, since a full press would end as a tap and select the
    // booster.
    slot->onButtonTouch(slot->button(), engine::TouchEventType::Began);
    step(0.1);
    EXPECT_FLOAT_EQ(slot->layoutNode()->getScale(), 1.05f);
    slot->onButtonTouch(slot->button(), engine::TouchEventType::Canceled);
    step(0.1);
    EXPECT_FLOAT_EQ(slot->layoutNode()->getScale(), 1.0f);
    EXPECT_FALSE(selected(GameItem::preLevelBoosterA));  // a cancelled touch is no tap
}

// The board takes one of each selected booster, except while it is unlimited; an unlimited
// slot counts as selected and cannot be tapped.
TEST_F(BoosterSlotTest, ConsumingTakesOneUnlessUnlimited) {
    setCount(GameItem::preLevelBoosterA, 2);
    // The return value is the count before taking: 2 comes back and 1 stays. With nothing in stock
    // it is 0, and the count stays there rather than falling to -1.
    EXPECT_EQ(LevelStartBoosterSlot::consumeBooster(GameItem::preLevelBoosterA), 2);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterA), 1);
    setCount(GameItem::preLevelBoosterA, 0);
    EXPECT_EQ(LevelStartBoosterSlot::consumeBooster(GameItem::preLevelBoosterA), 0);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterA), 0);

    setCount(GameItem::preLevelBoosterA, 3);
    ItemInventory::addUnlimitedSeconds(GameItem::unlimitedBoosterA, 900);
    LevelStartBoosterSlot* slot = bindSlot(GameItem::preLevelBoosterA);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(selected(GameItem::preLevelBoosterA));
    // Called directly because the button of an unlimited slot is disabled; the tap must not toggle
    // the selection off.
    slot->onButtonTouch(slot->button(), engine::TouchEventType::Ended);  // as the tutorial would
    EXPECT_TRUE(selected(GameItem::preLevelBoosterA));
    EXPECT_EQ(LevelStartBoosterSlot::consumeBooster(GameItem::preLevelBoosterA), 3);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::preLevelBoosterA), 3);
}

}  // namespace
