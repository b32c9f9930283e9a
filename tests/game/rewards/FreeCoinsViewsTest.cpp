#include "game/rewards/FreeCoinsViews.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::FreeCoinsViews;
using game::GameItem;
using State = FreeCoinsViews::State;

constexpr int64_t kHour = FreeCoinsViews::kViewSeconds;
constexpr int64_t kT = 800'000'000;  // a local-clock second well inside the range

// Views used one after another, then time passing: what comes back and when the hour restarts.
TEST(FreeCoinsViewRules, ViewsComeBackOneAFullHourAfterAllFourWereUsed) {
    struct Case {
        const char* what;
        State before;
        int delta;        // views used (negative) before regenerating
        int64_t elapsed;  // seconds after the change
        State after;
    } cases[] = {
        {"fresh install: four views, nothing runs", {4, 0}, 0, 10 * kHour, {4, 0}},
        {"three used: no hour starts", {4, 0}, -3, 5 * kHour, {1, 0}},
        {"the fourth used starts the hour", {1, 0}, -1, 0, {0, kT}},
        {"59 min later: still none", {1, 0}, -1, kHour - 60, {0, kT}},
        {"a full hour brings one back", {1, 0}, -1, kHour, {1, kT + kHour}},
        {"2 h 30 min: two back, the half hour counts on", {1, 0}, -1, 2 * kHour + 1800, {2, kT + 2 * kHour}},
        {"4 h: all four back, the hour stops", {1, 0}, -1, 4 * kHour, {4, 0}},
        {"a day: still four", {1, 0}, -1, 24 * kHour, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const State used = FreeCoinsViews::changed(c.before, c.delta, kT);
        EXPECT_EQ(FreeCoinsViews::regenerated(FreeCoinsViews::regenerated(used, kT), kT + c.elapsed), c.after);
    }
}

TEST(FreeCoinsViewRules, AClockSetBackGrantsNothingAndRestartsTheHourWithNoViewLeft) {
    struct Case {
        const char* what;
        State before;
        int64_t now;
        State after;
    } cases[] = {
        {"none left: the hour restarts from now", {0, kT}, kT - 7200, {0, kT - 7200}},
        {"two left: the hour stops", {2, kT}, kT - 1, {2, 0}},
        {"start 0 with none left (stored so): the hour starts now", {0, 0}, kT, {0, kT}},
        {"a negative start never regenerates", {1, -5}, kT, {1, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FreeCoinsViews::regenerated(c.before, c.now), c.after);
    }
    // Set back and forward again: the views of the lost hours do not come twice.
    State s = FreeCoinsViews::regenerated({0, kT}, kT - 3 * kHour);
    s = FreeCoinsViews::regenerated(s, kT + kHour);
    EXPECT_EQ(s.views, 4) << "four hours after the restart, not five";
    s = FreeCoinsViews::regenerated({0, kT}, kT - 3 * kHour);
    s = FreeCoinsViews::regenerated(s, kT);
    EXPECT_EQ(s, (State{3, kT}));
}

TEST(FreeCoinsViewRules, UsingAViewThatCameBackRestartsTheHourOnlyAtZero) {
    State s = FreeCoinsViews::regenerated({0, kT}, kT + kHour + 600);
    ASSERT_EQ(s, (State{1, kT + kHour}));
    s = FreeCoinsViews::changed(s, -1, kT + kHour + 900);
    EXPECT_EQ(s, (State{0, kT + kHour + 900}));
    EXPECT_EQ(FreeCoinsViews::secondsToNextView(s, kT + kHour + 900), kHour);
    EXPECT_EQ(FreeCoinsViews::secondsToNextView(s, kT + 9 * kHour), 0) << "never negative";
    EXPECT_EQ(FreeCoinsViews::secondsToNextView({2, kT}, kT), 0);
    EXPECT_EQ(FreeCoinsViews::changed({4, 0}, 9, kT), (State{4, 0})) << "at most four";
}

TEST(FreeCoinsOfferRoll, CoinsInEverySlotAndABoosterInFourRollsOfFive) {
    using Offer = FreeCoinsViews::Offer;
    const GameItem c = GameItem::coins;
    struct Case {
        std::array<int, 3> coinDraws;
        int boosterDraw;
        int64_t now;
        Offer offer;
    } cases[] = {
        // r % 100 = 80: no booster; coins 1000 + 50 * (draw % 4).
        {{0, 5, 7}, 80, kT, {{c, c, c}, {1000, 1050, 1150}}},
        {{3, 4, 6}, 99, kT, {{c, c, c}, {1150, 1000, 1100}}},
        // r % 100 = 0, r % 3 = 0: booster 3 in slot now % 3.
        {{0, 0, 0}, 300, 3, {{GameItem::preLevelBoosterA, c, c}, {1, 1000, 1000}}},
        // r % 100 = 79, r % 3 = 1: booster 4.
        {{1, 1, 1}, 79, 4, {{c, GameItem::preLevelBoosterB, c}, {1050, 1, 1050}}},
        // r % 3 = 2: the undo booster, two while now % 100 <= 27, else one.
        {{2, 2, 2}, 2, 127, {{c, GameItem::undo, c}, {1100, 2, 1100}}},
        {{2, 2, 2}, 2, 128, {{c, c, GameItem::undo}, {1100, 1100, 1}}},
        {{2, 2, 2}, 2, 100, {{c, GameItem::undo, c}, {1100, 2, 1100}}},
        // A clock below 0 still picks a slot in 0..2.
        {{0, 0, 0}, 300, -1, {{c, c, GameItem::preLevelBoosterA}, {1000, 1000, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("booster draw " + std::to_string(k.boosterDraw) + " at " + std::to_string(k.now));
        const Offer offer = FreeCoinsViews::rolledOffer(k.coinDraws, k.boosterDraw, k.now);
        EXPECT_EQ(offer.items, k.offer.items);
        EXPECT_EQ(offer.counts, k.offer.counts);
    }
}

// The offer a video was asked for is read back only as a roll could have made it; anything
// else reads as no video asked for, so a damaged store never pays more (or other goods).
TEST(FreeCoinsAskedOffer, OnlyARollableOfferReadsBack) {
    struct Case {
        const char* text;
        bool reads;
    } cases[] = {
        {"14*1150*2*2*14*1000", true},
        {"3*1*14*1000*14*1050", true},
        {"14*1000*14*1000*14*1000", true},
        {"14*1150*2*2*14*1000*", false},  // a part too many
        {"14*1150*2*2*14", false},        // torn
        {"", false},
        {"14*1175*14*1000*14*1000", false},  // coins between the steps
        {"14*1200*14*1000*14*1000", false},  // coins above the top step
        {"14*999999*14*1000*14*1000", false},
        {"14*-1000*14*1000*14*1000", false},
        {"3*2*14*1000*14*1000", false},  // two pieces of a booster that comes alone
        {"2*3*14*1000*14*1000", false},  // three undos
        {"2*0*14*1000*14*1000", false},
        {"3*1*4*1*14*1000", false},           // two boosters
        {"16*1*14*1000*14*1000", false},      // an item no roll gives
        {"14*1000x*14*1000*14*1000", false},  // trailing rubbish
        {" 14*1000*14*1000*14*1000", false},
        {"14*99999999999*14*1000*14*1000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FreeCoinsViews::Offer> offer = FreeCoinsViews::parseOffer(c.text);
        EXPECT_EQ(offer.has_value(), c.reads);
        if (offer) {
            EXPECT_EQ(FreeCoinsViews::format(*offer), c.text) << "reads back as written";
        }
    }
    // Every roll is stored and read back as it was rolled.
    for (int draw = 0; draw < 300; ++draw) {
        const FreeCoinsViews::Offer rolled = FreeCoinsViews::rolledOffer({draw, draw / 4, draw / 16}, draw, draw / 3);
        EXPECT_EQ(FreeCoinsViews::parseOffer(FreeCoinsViews::format(rolled)), rolled) << draw;
    }
}

class FreeCoinsStoredViewsTest : public economytest::EconomyTest {};

TEST_F(FreeCoinsStoredViewsTest, TheRollDrawsThreeCoinAmountsThenTheBooster) {
    std::srand(42);
    std::array<int, 3> draws{};
    for (int& d : draws) d = std::rand();
    const int r = std::rand();
    std::srand(42);
    EXPECT_EQ(FreeCoinsViews::roll(), FreeCoinsViews::rolledOffer(draws, r, now()));
    EXPECT_EQ(FreeCoinsViews::offer(), FreeCoinsViews::rolledOffer(draws, r, now())) << "kept as the offer";
}

TEST_F(FreeCoinsStoredViewsTest, DamagedStoredViewsReadAsAFreshInstall) {
    struct Case {
        const char* what;
        int views;
        int start;
        State read;
    } cases[] = {
        {"views above four", 5, 0, {4, 0}},
        {"negative views", -1, 0, {4, 0}},
        {"negative start", 2, -100, {4, 0}},
        {"sound values are kept", 0, 1234, {0, 1234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(FreeCoinsViews::kViewsKey, c.views);
        setStored(FreeCoinsViews::kStartKey, c.start);
        EXPECT_EQ(FreeCoinsViews::stored(), c.read);
    }
    store().setString(FreeCoinsViews::kViewsKey, "two");
    store().remove(FreeCoinsViews::kStartKey);
    EXPECT_EQ(FreeCoinsViews::stored(), (State{4, 0})) << "not a number";
    store().remove(FreeCoinsViews::kViewsKey);
    EXPECT_EQ(FreeCoinsViews::regenerate(), (State{4, 0}));
    EXPECT_FALSE(store().hasKey(FreeCoinsViews::kViewsKey)) << "a fresh install writes nothing";
}

TEST_F(FreeCoinsStoredViewsTest, StoredViewsRegenerateWithTheLocalClock) {
    setStored(FreeCoinsViews::kViewsKey, 0);
    setStored(FreeCoinsViews::kStartKey, now());
    advanceClock(2 * 3600 + 1800);
    EXPECT_EQ(FreeCoinsViews::views(), 2);
    EXPECT_EQ(stored(FreeCoinsViews::kStartKey), now() - 1800);
    advanceClock(2 * 3600);
    EXPECT_EQ(FreeCoinsViews::views(), 4);
    EXPECT_EQ(stored(FreeCoinsViews::kStartKey), 0);
}

}  // namespace
