/*
 * Checks when the rating dialog may be offered and what its buttons do. Three things decide the
 * offer: the current level, the static hasShow, which building the dialog sets for the rest of the
 * run, and the stored count under kRatedKey, which the rate button raises. The tests open the
 * dialog directly through create(), so it appears even where shouldShow() would refuse.
 */
#include <gtest/gtest.h>

#include "game/base/HostMessages.h"
#include "game/base/NotificationNames.h"
#include "game/popups/LayerRateUs.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::LayerRateUs;

class RateUsTest : public popuptest::PopupTest {
protected:
    LayerRateUs* openDialog() { return open(LayerRateUs::create(), "LayerRateUs"); }
    // The host's message list grows over a whole test, so this is a running total and not the
    // number since the last tap.
    int rateMessages() const {
        int n = 0;
        for (int code : host().messages()) n += code == game::kMessageRateApp ? 1 : 0;
        return n;
    }
};

TEST_F(RateUsTest, OfferedOnItsLevelsAtMostOncePerRun) {
    for (int level : {7, 20, 38, 49, 62, 79, 95, 123, 150}) {
        setLevel(level);
        EXPECT_TRUE(LayerRateUs::shouldShow()) << level;
    }
    for (int level : {1, 6, 8, 19, 21, 151, 3000}) {
        setLevel(level);
        EXPECT_FALSE(LayerRateUs::shouldShow()) << level;
    }

    setLevel(20);
    LayerRateUs* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    expectFoundEveryChild();
    // Built once: not again in this run, at this level or the next offer level.
    EXPECT_FALSE(LayerRateUs::shouldShow());
    setLevel(38);
    EXPECT_FALSE(LayerRateUs::shouldShow());

    // Later leaves the count alone; the next run may offer it again.
    tapTag(dialog, LayerRateUs::kLaterTag);
    step(0.4);
    EXPECT_EQ(stored(LayerRateUs::kRatedKey), 0);
    EXPECT_EQ(rateMessages(), 0);
    // Clearing the static stands in for a restart of the game: the stored count survives one,
    // hasShow does not.
    LayerRateUs::hasShow = false;
    EXPECT_TRUE(LayerRateUs::shouldShow());
}

TEST_F(RateUsTest, EveryButtonClosesItAndTellsTheLobbyAfterTheClosingFrames) {
    for (int tag : {LayerRateUs::kCloseTag, LayerRateUs::kLaterTag, LayerRateUs::kRateTag}) {
        SCOPED_TRACE(tag);
        economytest::NotificationLog log({game::notify::kCheckShowLayer});
        LayerRateUs* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        step(0.5);
        clearSounds();
        doubleTapTag(dialog, tag);
        EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
        // The dialog is still there 0.3 seconds after the taps and gone at 0.4. The notification
        // comes along with its removal, and the further second shows that the double tap sends no
        // other.
        step(0.3);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 0);
        EXPECT_NE(runningScene()->getChildByName("LayerRateUs"), nullptr);
        step(0.1);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
        EXPECT_EQ(runningScene()->getChildByName("LayerRateUs"), nullptr);
        step(1.0);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
    }
    // Only the rate button counted, once for its double tap, and asked the host once.
    EXPECT_EQ(stored(LayerRateUs::kRatedKey), 1);
    EXPECT_EQ(rateMessages(), 1);
}

TEST_F(RateUsTest, TwoRatingsEndTheOffers) {
    setLevel(7);
    for (int run = 0; run < 2; ++run) {
        LayerRateUs::hasShow = false;
        ASSERT_TRUE(LayerRateUs::shouldShow());
        LayerRateUs* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        tapTag(dialog, LayerRateUs::kRateTag);
        step(0.4);
    }
    EXPECT_EQ(stored(LayerRateUs::kRatedKey), 2);
    EXPECT_EQ(rateMessages(), 2);
    // With the level still 7 and hasShow cleared, only the count of 2 can cause the refusal; at
    // counts 0 and 1 the loop above was still offered the dialog.
    LayerRateUs::hasShow = false;
    EXPECT_FALSE(LayerRateUs::shouldShow());
    // A damaged count at the top of the range neither wraps nor reopens the offer.
    setStored(LayerRateUs::kRatedKey, 2147483647);
    EXPECT_FALSE(LayerRateUs::shouldShow());
    LayerRateUs* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    tapTag(dialog, LayerRateUs::kRateTag);
    EXPECT_EQ(stored(LayerRateUs::kRatedKey), 2147483647);
}

}  // namespace
