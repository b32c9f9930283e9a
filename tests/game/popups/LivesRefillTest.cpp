/*
 * Tests the popup that refills lives, from its countdown and price to what a tap charges. Each
 * test starts with no lives and a timer that has run for 600 s. The tests set lives, refill items
 * and coins in the store, tap a button, step the scene and read the same stores back. A successful
 * refill swaps the popup for a confirmation, while a player short of coins causes a request for
 * the coin store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/ui/LayerLayoutPopup.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::LayerLives;
using game::LayerLivesRefill;

class LivesRefillTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LayerLives::setLives(0);
        // Written after setLives, because losing the first life from a full set starts the
        // countdown itself and would replace this earlier start.
        setStored(LayerLives::kTimerStartKey, now() - 600);
    }
    void setRefills(int n) const { setStored("booster_count15", n); }
    int refills() const { return game::ItemInventory::itemCount(game::GameItem::livesRefill); }
    LayerLivesRefill* openRefill() { return open(LayerLivesRefill::create(), LayerLivesRefill::kNodeName); }
    engine::Node* refillPopup() const { return runningScene()->getChildByName(LayerLivesRefill::kNodeName); }
    // Returns the first layout popup in the scene, so a confirmation left over from an earlier
    // round would be taken for the new one.
    game::LayerLayoutPopup* confirmation() const {
        for (engine::Node* child : runningScene()->getChildren()) {
            if (auto* popup = dynamic_cast<game::LayerLayoutPopup*>(child)) return popup;
        }
        return nullptr;
    }
};

TEST_F(LivesRefillTest, ShowsTheCountdownAndWhatARefillCosts) {
    setRefills(2);
    LayerLivesRefill* popup = openRefill();
    ASSERT_NE(popup, nullptr);
    expectFoundEveryChild();
    EXPECT_EQ(timesPlayed("kvx_pla_compile"), 1);

    // A life takes 1800 s to come back. With 600 s gone, 1200 s are left, shown as "20:00".
    EXPECT_EQ(popup->timeLabel()->getString(), "20:00");
    EXPECT_EQ(popup->countLabel()->getString(), "0");
    EXPECT_EQ(popup->refillCountLabel()->getString(), "2 " + game::localizedString(15));
    EXPECT_EQ(popup->priceLabel()->getString(), "5000");
    EXPECT_TRUE(popup->refillBox()->isVisible());
    EXPECT_FALSE(popup->coinBox()->isVisible());

    // The countdown follows the clock every second, and a life that comes back shows up.
    advanceClock(1);
    // The clock and the scene run apart: advanceClock moves the time of day, and the step lets the
    // popup do its update for that second.
    step(1.0);
    EXPECT_EQ(popup->timeLabel()->getString(), "19:59");
    // Now 600 + 1 + 1300 = 1901 s have passed since the timer started. That is past 1800 for one
    // life but short of 3600 for two.
    advanceClock(1300);
    step(1.0);
    EXPECT_EQ(popup->countLabel()->getString(), "1");

    // Without refills the coin price shows instead.
    setRefills(0);
    step(1.0);
    EXPECT_FALSE(popup->refillBox()->isVisible());
    EXPECT_TRUE(popup->coinBox()->isVisible());
}

TEST_F(LivesRefillTest, ARefillIsPaidWithAnItemFirstThenWithCoins) {
    struct Case {
        const char* name;
        int refills;
        int coins;
        bool refilled;
        int refillsAfter;
        int coinsAfter;
        int storeRequests;
    };
    // The price is 5000 coins. The first case could pay either way and must keep its coins, 4,999
    // is one short, and 12345 - 5000 leaves 7345.
    const Case cases[] = {
        {"one refill item", 1, 5000, true, 0, 5000, 0},
        {"no item, 4,999 coins", 0, 4999, false, 0, 4999, 1},
        {"no item, exactly 5,000 coins", 0, 5000, true, 0, 0, 0},
        {"no item, plenty of coins", 0, 12345, true, 0, 7345, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerLives::setLives(0);
        setRefills(c.refills);
        setStored(game::CoinCounter::kBalanceKey, c.coins);
        // A new log for each case starts its count at zero.
        economytest::NotificationLog log({game::notify::kOpenCoinStore});
        LayerLivesRefill* popup = openRefill();
        ASSERT_NE(popup, nullptr);
        step(0.5);

        tapTag(popup, LayerLivesRefill::kRefillTag);
        step(0.5);
        EXPECT_EQ(log.count(game::notify::kOpenCoinStore), c.storeRequests);
        EXPECT_EQ(refills(), c.refillsAfter);
        EXPECT_EQ(game::CoinCounter::count(), c.coinsAfter);
        // A refill fills the lives up to 5 rather than adding one.
        EXPECT_EQ(LayerLives::lives(), c.refilled ? 5 : 0);
        if (c.refilled) {
            EXPECT_EQ(refillPopup(), nullptr);
            game::LayerLayoutPopup* shown = confirmation();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getLocalZOrder(), LayerLivesRefill::kConfirmationZOrder);
            EXPECT_EQ(shown->titleText()->getString(), game::localizedString(8));
            // Removed so that confirmation() and the popup count of the next case start from a
            // clean scene.
            shown->removeFromParent();
        } else {
            // Nothing charged, and the popup waits for the player to come back from the store.
            EXPECT_EQ(refillPopup(), popup);
            EXPECT_FALSE(popup->isClosing());
            EXPECT_EQ(confirmation(), nullptr);
            // This popup is still open. Left in place, the next case would find it by name even
            // after its own popup had closed.
            popup->removeFromParent();
        }
        expectFoundEveryChild();
    }
}

TEST_F(LivesRefillTest, ADoubleTapRefillsAndChargesOnce) {
    for (int refillsOwned : {2, 0}) {
        SCOPED_TRACE(refillsOwned);
        LayerLives::setLives(0);
        setRefills(refillsOwned);
        // Enough for several refills, so a second charge would show: 20000 would drop to 10000
        // instead of 15000, and two items to none instead of one.
        setStored(game::CoinCounter::kBalanceKey, 20000);
        LayerLivesRefill* popup = openRefill();
        ASSERT_NE(popup, nullptr);
        doubleTapTag(popup, LayerLivesRefill::kRefillTag);
        step(0.5);
        EXPECT_EQ(refills(), refillsOwned > 0 ? refillsOwned - 1 : 0);
        EXPECT_EQ(game::CoinCounter::count(), refillsOwned > 0 ? 20000 : 15000);
        std::vector<engine::Node*> shown;
        // Counts all of them, since confirmation() stops at the first and would miss a second
        // popup.
        for (engine::Node* child : runningScene()->getChildren()) {
            if (dynamic_cast<game::LayerLayoutPopup*>(child)) shown.push_back(child);
        }
        EXPECT_EQ(shown.size(), 1u);
        for (engine::Node* popupShown : shown) popupShown->removeFromParent();
    }
}

TEST_F(LivesRefillTest, TheCloseButtonClosesWithoutCharging) {
    setRefills(1);
    LayerLivesRefill* popup = openRefill();
    ASSERT_NE(popup, nullptr);
    // Drops the sounds made while opening, so the count below covers the closing alone.
    clearSounds();
    doubleTapTag(popup, LayerLivesRefill::kCloseTag);
    EXPECT_TRUE(popup->isClosing());
    // The closing takes more than 0.3 s and is over by 0.4 s, so the popup is looked up on both
    // sides of its end.
    step(0.3);
    EXPECT_EQ(refillPopup(), popup);  // playing its closing frames
    step(0.1);
    EXPECT_EQ(refillPopup(), nullptr);
    EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
    EXPECT_EQ(refills(), 1);
    EXPECT_EQ(LayerLives::lives(), 0);
}

}  // namespace
