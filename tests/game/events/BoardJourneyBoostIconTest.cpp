// The journey map's two boost icons: the five-minute turns while no boost runs, a running boost
// showing its own icon with its countdown and hiding the other, and a tap that shows the tip
// while the boost runs and dice are left, else opens the icon's shop.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/events/board_journey/BoardJourneyBoostIcon.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourneyShop.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::BoardJourneyBoostIcon;
using game::BoardJourneyShop;
using Rules = game::BoardJourneyRules;
namespace journey = game::journey;

constexpr int kMinute = 60;

// Puts both icons on a small map of their own and drives them through two inputs, the clock and
// the stored boost end times. The icons react on a tick, so a test changes the record or the clock
// first, then calls passSeconds, then looks.
class BoardJourneyBoostIconTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        // A draw that is constantly 0 makes whatever the reset draws the same in each run.
        Rules::reset([] { return 0; });
        // The fixture's clock starts on a full hour: minute 0 of a turn.
        ASSERT_EQ(game::currentMinute() % BoardJourneyBoostIcon::kTurnMinutes, 0);
        // This flag is shared by the whole journey and outlives a test. Left true, it would make
        // the icons ignore taps.
        journey::busy = false;
    }
    // A stand-in for the map: the owner of both icons, with the holders of its layout.
    void attachIcons() {
        map_ = engine::Node::create();
        scene_->addChild(map_, 0, game::layoutName(journey::kMapEntry));
        for (int i = 0; i < 2; ++i) {
            holders_[i] = engine::Node::create();
            holders_[i]->setPosition(engine::Vec2(200.0f + 300.0f * static_cast<float>(i), 600.0f));
            map_->addChild(holders_[i]);
        }
        // The cast gives null when the returned node is of another type, so the checks below cover
        // both a refused and a wrong icon.
        extraCoins_ = dynamic_cast<BoardJourneyBoostIcon*>(
            journey::attachBoostIcon(*holders_[0], *map_, BoardJourneyShop::extraCoins));
        superDice_ = dynamic_cast<BoardJourneyBoostIcon*>(
            journey::attachBoostIcon(*holders_[1], *map_, BoardJourneyShop::superDice));
        ASSERT_NE(extraCoins_, nullptr);
        ASSERT_NE(superDice_, nullptr);
    }
    // Moves the clock on and lets both icons tick.
    void passSeconds(int seconds) {
        // Clock and ticks are separate: step leaves the clock where it is, which is why a boost of
        // 1800 seconds still reads 30:00 after passSeconds(0). A call with 0 therefore only
        // refreshes the icons after a change of the record.
        advanceClock(seconds);
        step(1.0);
    }
    // Takes seconds left, but the record holds absolute end times, with 0 for no boost. The whole
    // record is copied and saved back, so the dice and the other slots keep their values.
    void setBoostsLeft(int extraCoins, int superDice) {
        std::vector<int> record = Rules::config();
        record[Rules::kExtraCoinsEndSlot] = extraCoins > 0 ? now() + extraCoins : 0;
        record[Rules::kSuperDiceEndSlot] = superDice > 0 ? now() + superDice : 0;
        Rules::saveConfig(record);
    }
    // Visibility is read from the holder, not from the icon, since the holder is what the turns
    // switch on and off.
    bool shows(int icon) const { return holders_[icon]->isVisible(); }
    // True only when both faces exist, the running one shows and the idle one is hidden. A missing
    // face counts as not running instead of crashing the test.
    static bool running(const BoardJourneyBoostIcon* icon) {
        return icon->runningFace() && icon->runningFace()->isVisible() && icon->idleFace() &&
               !icon->idleFace()->isVisible();
    }
    static std::string clock(const BoardJourneyBoostIcon* icon) {
        return icon->countdown() ? icon->countdown()->getString() : "(none)";
    }

    game::SceneBase* scene_ = nullptr;
    engine::Node* map_ = nullptr;
    engine::Node* holders_[2] = {};
    BoardJourneyBoostIcon* extraCoins_ = nullptr;
    BoardJourneyBoostIcon* superDice_ = nullptr;
};

TEST_F(BoardJourneyBoostIconTest, WithNoBoostTheIconsTakeTurnsEveryFiveMinutes) {
    attachIcons();
    EXPECT_EQ(extraCoins_->getName(), BoardJourneyBoostIcon::kExtraCoinsName);
    EXPECT_EQ(superDice_->getName(), BoardJourneyBoostIcon::kSuperDiceName);
    EXPECT_EQ(extraCoins_->getParent(), map_);
    ASSERT_NE(extraCoins_->tip(), nullptr);
    EXPECT_FLOAT_EQ(extraCoins_->tip()->getScale(), 0.0f) << "the tip waits for a tap";
    struct Case {
        int atSeconds;  // after the full hour
        bool extraCoinsShows;
    };
    // Each switch is tested from both sides: second 299 still belongs to the extra coins and 300
    // to the super dice, 599 is the last second of that turn and 600 starts the cycle again.
    const Case cases[] = {
        {0, true}, {4 * kMinute + 59, true}, {5 * kMinute, false}, {9 * kMinute + 59, false}, {10 * kMinute, true},
    };
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("at second " + std::to_string(c.atSeconds));
        // Case times count from the full hour while the clock moves by steps, so only the
        // difference is passed on: from 299 to 300 it is one second.
        passSeconds(c.atSeconds - at);
        at = c.atSeconds;
        EXPECT_EQ(shows(0), c.extraCoinsShows);
        EXPECT_EQ(shows(1), !c.extraCoinsShows);
        EXPECT_FALSE(running(extraCoins_));
        EXPECT_FALSE(running(superDice_));
    }
}

// A stack past ten hours still counts down, and from a day on the days are named.
TEST_F(BoardJourneyBoostIconTest, ARunningBoostShowsItsIconCountingDownAndHidesTheOther) {
    struct Case {
        const char* name;
        int extraCoinsLeft;
        int superDiceLeft;
        int minute;
        bool extraCoinsShows;
        bool superDiceShows;
        const char* extraCoinsClock;
        const char* superDiceClock;
    };
    // The first two cases run a boost in the other icon's turn, so the turn alone would give the
    // opposite result. The clocks follow from the seconds: 40000 is 11 hours, 6 minutes and 40
    // seconds, and 601 is 10:01 with no hour part, which first appears at 3600.
    const Case cases[] = {
        {"super dice in the extra-coins turn", 0, 1800, 2, false, true, "", "30:00"},
        {"extra coins in the super-dice turn", 1800, 0, 7, true, false, "30:00", ""},
        {"both", 3600, 601, 7, true, true, "01:00:00", "10:01"},
        {"a stack past ten hours", 40000, 0, 7, true, false, "11:06:40", ""},
        {"a stack past a day", 0, 2 * 86400 + 61, 2, false, true, "", "2d 00:01:01"},
    };
    attachIcons();
    int minute = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves forward to the wanted minute of the ten-minute cycle, since the difference alone
        // can be negative. From minute 7 to minute 2 it gives (2 - 7 + 10) % 10 = 5 minutes, and
        // from 7 to 7 it gives 0.
        passSeconds((c.minute - minute + 10) % 10 * kMinute);
        minute = c.minute;
        setBoostsLeft(c.extraCoinsLeft, c.superDiceLeft);
        // No time may pass here, or the countdowns would no longer match the seconds just set.
        passSeconds(0);
        EXPECT_EQ(shows(0), c.extraCoinsShows);
        EXPECT_EQ(shows(1), c.superDiceShows);
        EXPECT_EQ(running(extraCoins_), c.extraCoinsLeft > 0);
        EXPECT_EQ(running(superDice_), c.superDiceLeft > 0);
        if (c.extraCoinsLeft > 0) {
            EXPECT_EQ(clock(extraCoins_), c.extraCoinsClock);
        }
        if (c.superDiceLeft > 0) {
            EXPECT_EQ(clock(superDice_), c.superDiceClock);
        }
        setBoostsLeft(0, 0);
    }
    // The boost's end: within a second the turns are back.
    setBoostsLeft(0, 2);
    passSeconds(3);
    EXPECT_FALSE(running(superDice_));
    // The last case leaves minute at 2, so the extra-coins turn is due and the super-dice icon
    // must be hidden again.
    EXPECT_EQ(shows(1), minute % 10 >= 5);
}

TEST_F(BoardJourneyBoostIconTest, ATapShowsTheTipWhileTheBoostRunsWithDiceLeftElseOpensTheShop) {
    struct Case {
        const char* name;
        BoardJourneyShop shop;
        bool boostRuns;
        int dice;
        bool tip;
    };
    const Case cases[] = {
        {"super dice running, 3 dice", BoardJourneyShop::superDice, true, 3, true},
        {"super dice running, no dice", BoardJourneyShop::superDice, true, 0, false},
        {"super dice idle, 3 dice", BoardJourneyShop::superDice, false, 3, false},
        {"extra coins running, 3 dice", BoardJourneyShop::extraCoins, true, 3, true},
        {"extra coins running, no dice", BoardJourneyShop::extraCoins, true, 0, false},
    };
    attachIcons();
    // The super-dice turn, where the idle super-dice icon shows too.
    passSeconds(5 * kMinute);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool extra = c.shop == BoardJourneyShop::extraCoins;
        BoardJourneyBoostIcon* icon = extra ? extraCoins_ : superDice_;
        const std::string shopName =
            extra ? game::layoutName(journey::kExtraCoinsShopEntry) : std::string(journey::kSuperDiceShopName);
        // At most one boost runs, the one of the tapped icon. A running extra-coins icon shows
        // even in the super-dice turn, so it can be tapped here.
        setBoostsLeft(extra && c.boostRuns ? 1800 : 0, !extra && c.boostRuns ? 1800 : 0);
        // The dice are set through a difference, which is negative when a case needs fewer than
        // are held: from 3 to 0 it adds -3.
        Rules::addDice(c.dice - Rules::diceCount());
        ASSERT_EQ(Rules::diceCount(), c.dice);
        passSeconds(0);
        ASSERT_NE(icon->button(), nullptr);
        tap(icon->button());
        // Long enough for the tip to reach full size. With the 2.2 seconds further down it makes
        // 2.5, just past the tip's life of about 2.4.
        step(0.3);
        auto* shop = dynamic_cast<game::LayerBoardJourneyShop*>(scene_->getChildByName(shopName));
        if (c.tip) {
            EXPECT_EQ(shop, nullptr);
            EXPECT_FLOAT_EQ(icon->tip()->getScale(), 1.0f);
            step(2.2);
            EXPECT_FLOAT_EQ(icon->tip()->getScale(), 0.0f) << "gone after about 2.4 s";
        } else {
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->shop(), c.shop);
            EXPECT_FLOAT_EQ(icon->tip()->getScale(), 0.0f);
            // Two cases in a row open the super-dice shop under the same name, so a shop left here
            // would be found by the next lookup.
            shop->removeFromParent();
        }
    }
}

TEST_F(BoardJourneyBoostIconTest, ATapDuringAThrowDoesNothing) {
    attachIcons();
    setBoostsLeft(0, 0);
    passSeconds(0);
    // The icon must be visible before the tap, otherwise the missing shop would prove nothing
    // about the busy flag.
    ASSERT_TRUE(shows(0));
    journey::busy = true;
    tap(extraCoins_->button());
    step(0.3);
    journey::busy = false;
    EXPECT_EQ(scene_->getChildByName(game::layoutName(journey::kExtraCoinsShopEntry)), nullptr);
}

}  // namespace
