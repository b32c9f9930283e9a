/*
 * Checks when the lobby may start a run of a timed event, how long the run lasts and what is
 * written when it starts. The tests set up a player level, stored end times and a run count text
 * in SettingsStore, then call tryStartRun for one type or init for a whole pass over all types.
 * Results are read back from the same settings, from the events' own remainingSeconds and from the
 * static list activeEvents. Ends are also held in memory, so tests that change a stored end
 * between cases call TimedEventEnd::forgetAll to keep an earlier one from carrying over. The
 * second of the clock decides which type a pass tries first, and so which ones win the limited
 * places.
 */
#include "game/lobby/EventScheduler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/jackpot/SceneJackpot.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/tournament/LayerTournament.h"
#include "game/events/wish_wheel/LayerWishWheel.h"
#include "game/level/LevelDataStore.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using game::EActivitiesType;
using game::EventScheduler;

// Level 31 is written after the base setup, so each test begins with it. It is the start level
// that tryWheel passes and the lowest at which the tournament may start, so 30 is the natural
// refusing case.
class EventSchedulerTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        setLevel(31);
    }
    static void setLevel(int level) { game::setStoredInt(game::LevelDataStore::kLevelKey, level); }
    // Missing counts read as an empty text, the same as counts stored empty.
    static std::string runCounts() {
        return engine::SettingsStore::instance().getString(EventScheduler::kRunCountsKey, "");
    }
    static void setRunCounts(const std::string& text) {
        engine::SettingsStore::instance().setString(EventScheduler::kRunCountsKey, text);
    }
    // Ends are stored as doubles, which hold whole seconds exactly far beyond any date used here,
    // so tests can compare them with EXPECT_EQ.
    static void storeEnd(const char* key, long long end) {
        engine::SettingsStore::instance().setDouble(key, static_cast<double>(end));
    }
    static double storedEnd(const char* key) { return engine::SettingsStore::instance().getDouble(key, 0.0); }
    // The arguments are the type, the start level, a run of one day and a cooldown of five days,
    // all in seconds. This skips init, so the tests must prepare minRunCount and activeEvents
    // themselves where these matter.
    static bool tryWheel() { return EventScheduler::tryStartRun(EActivitiesType::treasureWheel, 31, 86400, 432000); }
};

// One start must show in three places: the stored end, the static runEnd and the run count. The
// remaining time is compared exactly, which works only while the test clock stands still.
TEST_F(EventSchedulerTest, StartWritesTheEndTheStaticAndOneMoreRun) {
    const int now = game::localClockSeconds();
    ASSERT_TRUE(tryWheel());
    EXPECT_EQ(storedEnd(game::TreasureWheelRules::kEndTimeKey), now + 86400.0);
    EXPECT_EQ(game::TreasureWheelRules::runEnd.value(), now + 86400);
    EXPECT_EQ(game::TreasureWheelRules::remainingSeconds(), 86400);
    EXPECT_EQ(EventScheduler::runCount(EActivitiesType::treasureWheel), 1);
    // The treasure wheel owns the eighth entry. An empty text is written back with all fifteen.
    EXPECT_EQ(runCounts(), "0*0*0*0*0*0*0*1*0*0*0*0*0*0*0");
}

// Each case leaves every rule satisfied but one.
TEST_F(EventSchedulerTest, EachRuleRefusesARunOnItsOwn) {
    const long long now = game::localClockSeconds();
    struct Case {
        const char* name;
        int level;
        const char* counts;
        int listed;
        long long endFromNow;  // 0: nothing stored
        bool started;
    } cases[] = {
        {"below the start level", 30, "", 0, 0, false},
        {"three runs above the least-run type", 31, "0*0*0*0*0*0*0*3", 0, 0, false},
        {"two runs above the least-run type", 31, "0*0*0*0*0*0*0*2", 0, 0, true},
        {"four events listed", 31, "", 4, 0, false},
        {"three events listed", 31, "", 3, 0, true},
        {"ended 10 s ago, inside the cooldown", 31, "", 0, -10, false},
        {"ended one cooldown ago", 31, "", 0, -432000, true},
        {"still running", 31, "", 0, 3600, false},
        {"end exactly one run ahead", 31, "", 0, 86400, false},
        {"end one second more than one run ahead is void", 31, "", 0, 86401, true},
        {"end between one run and one cooldown ahead is void", 31, "", 0, 432000, true},
        {"end more than one cooldown ahead is void", 31, "", 0, 500000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A started case leaves an end, a count and perhaps a list entry behind. All of it is
        // reset here, or the next case would be refused by a rule it does not mean to test.
        engine::SettingsStore::instance().remove(game::TreasureWheelRules::kEndTimeKey);
        game::TimedEventEnd::forgetAll();
        setLevel(c.level);
        setRunCounts(c.counts);
        // init would work this out from the counts. It is not called here, so the least count is
        // set by hand.
        EventScheduler::minRunCount = 0;
        EventScheduler::activeEvents.clear();
        for (int i = 0; i < c.listed; ++i) EventScheduler::markActive(static_cast<EActivitiesType>(1 + i));
        if (c.endFromNow != 0) storeEnd(game::TreasureWheelRules::kEndTimeKey, now + c.endFromNow);
        EXPECT_EQ(tryWheel(), c.started);
        // Cases that store an end of their own are left out, since their stored value is not 0 to
        // begin with.
        if (!c.started && c.endFromNow == 0) {
            EXPECT_EQ(storedEnd(game::TreasureWheelRules::kEndTimeKey), 0.0) << "a refusal writes nothing";
        }
    }
}

// Adding a run also repairs the text. Missing, empty, negative or unreadable entries become 0 and
// those past the fifteenth are cut. So 4**x*-2*5 keeps its 4 and 5 in place, turns the three
// between into 0 and gains a 1 at the end for wonderDeals.
TEST_F(EventSchedulerTest, RunCountsAreRewrittenAsFifteenEntries) {
    struct Case {
        const char* stored;
        EActivitiesType type;
        const char* written;
    } cases[] = {
        {"1*2", EActivitiesType::propertyBoard, "1*2*0*0*1*0*0*0*0*0*0*0*0*0*0"},
        {"", EActivitiesType::tournament, "1*0*0*0*0*0*0*0*0*0*0*0*0*0*0"},
        {"4**x*-2*5", EActivitiesType::wonderDeals, "4*0*0*0*5*0*0*0*0*0*0*0*0*0*1"},
        {"1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*9*9", EActivitiesType::jigsaw, "1*1*1*1*1*1*1*1*1*1*1*1*2*1*1"},
        // A count at the top of the int range stays there instead of wrapping negative.
        {"2147483647*7", EActivitiesType::tournament, "2147483647*7*0*0*0*0*0*0*0*0*0*0*0*0*0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        setRunCounts(c.stored);
        EventScheduler::addRunCount(c.type);
        EXPECT_EQ(runCounts(), c.written);
    }
    // Reading is as forgiving as writing but stores nothing: junk, an entry past the end of the
    // text and an unknown type all count as 0, and the text is still 3*junk afterwards.
    setRunCounts("3*junk");
    EXPECT_EQ(EventScheduler::runCount(EActivitiesType::tournament), 3);
    EXPECT_EQ(EventScheduler::runCount(EActivitiesType::monkeyRun), 0);
    EXPECT_EQ(EventScheduler::runCount(EActivitiesType::wonderDeals), 0);
    EXPECT_EQ(EventScheduler::runCount(static_cast<EActivitiesType>(99)), 0);
    EventScheduler::addRunCount(static_cast<EActivitiesType>(99));
    EXPECT_EQ(runCounts(), "3*junk") << "an unknown type changes nothing";
}

// The monkey run cannot start before level 3000 and never gains a run; it must not hold the
// balance at zero, or every type is refused for good after its third run.
TEST_F(EventSchedulerTest, BalanceIgnoresTypesThePlayerCannotStartYet) {
    setRunCounts("3*0*3*3*3*3*3*3");
    EventScheduler::init();
    EXPECT_EQ(EventScheduler::minRunCount, 3);
    // The pass starts another tournament run, but the largest count is still 3, so the balance is
    // taken before any run starts.
    EXPECT_EQ(EventScheduler::maxRunCount, 3);
    EXPECT_FALSE(EventScheduler::isActive(EActivitiesType::monkeyRun));
    // At second 0 the tournament comes first and takes one of the four places.
    EXPECT_TRUE(EventScheduler::isActive(EActivitiesType::tournament));
    EXPECT_TRUE(EventScheduler::isActive(EActivitiesType::treasureWheel)) << "its third run is not its last";
    EXPECT_EQ(EventScheduler::activeEvents.size(), 4u);

    setRunCounts("6*0*3*3*3*3*3*3");
    EventScheduler::init();
    EXPECT_EQ(EventScheduler::minRunCount, 3) << "the tournament counts as it has run";
}

// The refused try must leave nothing behind that blocks the second one at level 3000. The run is
// two days and the cooldown seven.
TEST_F(EventSchedulerTest, MonkeyRunNeverStartsBelowLevel3000) {
    setLevel(2999);
    EXPECT_FALSE(EventScheduler::tryStartRun(EActivitiesType::monkeyRun, 3000, 172800, 604800));
    setLevel(3000);
    EXPECT_TRUE(EventScheduler::tryStartRun(EActivitiesType::monkeyRun, 3000, 172800, 604800));
    EXPECT_GE(game::LayerMonkeyRunEvent::remainingSeconds(), 1);
}

// Four other events with an hour left use up all the places. init lists them as running without
// adding to their counts, and the tournament still starts as the fifth.
TEST_F(EventSchedulerTest, TheTournamentIsNotHeldToTheFourEventLimit) {
    const long long now = game::localClockSeconds();
    for (const char* key : {"shell_endTime", "monopoly_endTime", "dream_endTime", "wish_wheel_endtime"})
        storeEnd(key, now + 3600);
    EventScheduler::init();
    EXPECT_EQ(EventScheduler::activeEvents.size(), 5u);
    EXPECT_TRUE(EventScheduler::isActive(EActivitiesType::tournament));
    EXPECT_GE(game::LayerTournament::remainingSeconds(), 1);
    EXPECT_EQ(game::TreasureWheelRules::remainingSeconds(), -1) << "no fifth run besides the tournament";
    EXPECT_EQ(EventScheduler::runCount(EActivitiesType::tournament), 1);
}

// The total is 4 or 5 depending on the second. If the tournament comes early it takes one of the
// four places, as at second 0. If four others are already listed it is added on top. Second 59
// lies beyond the number of types and must still lead to a valid first slot.
TEST_F(EventSchedulerTest, OnePassStartsAtMostFourRunsWhateverTheSecond) {
    for (int second : {0, 7, 14, 59}) {
        SCOPED_TRACE(second);
        setClock(2024, 3, 10, 12, 30, second);
        // Without clearing the ends and counts, the runs begun for the previous second would still
        // be active and nothing new would start.
        for (int i = 0; i < EventScheduler::kTypeCount; ++i)
            engine::SettingsStore::instance().remove(EventScheduler::slot(i).end->key());
        engine::SettingsStore::instance().remove(EventScheduler::kRunCountsKey);
        game::TimedEventEnd::forgetAll();
        EventScheduler::init();
        int others = 0;
        for (EActivitiesType type : EventScheduler::activeEvents)
            if (type != EActivitiesType::tournament) ++others;
        EXPECT_LE(others, 4);
        EXPECT_GE(EventScheduler::activeEvents.size(), 4u);
        EXPECT_LE(EventScheduler::activeEvents.size(), 5u);
        // A second lobby entry finds the same runs and starts nothing.
        const std::string counts = runCounts();
        const size_t listed = EventScheduler::activeEvents.size();
        // The ends in memory are dropped, so the second pass has to recognize the runs by what is
        // stored. Any start would add to a count and show up in the text comparison.
        game::TimedEventEnd::forgetAll();
        EventScheduler::init();
        EXPECT_EQ(runCounts(), counts);
        EXPECT_EQ(EventScheduler::activeEvents.size(), listed);
    }
}

TEST_F(EventSchedulerTest, StartingTheMagicalSaleResetsItsProgress) {
    game::LayerMagicalSale::configs = {3, 2, 1, 1};
    game::LayerMagicalSale::saveConfig();
    // Slot 10 is tried first at second 10.
    setClock(2024, 3, 10, 12, 30, 10);
    EventScheduler::init();
    ASSERT_TRUE(EventScheduler::isActive(EActivitiesType::magicalSale));
    // Loading again proves that the zeros were saved and not just set in memory.
    game::LayerMagicalSale::loadConfig();
    EXPECT_EQ(game::LayerMagicalSale::configs, (std::vector<int>{0, 0, 0, 0}));
}

// Here the run and the cooldown are both two days, 172800 seconds. The edges match the other
// events: the cooldown is over at exactly -172800, 172800 ahead is still a run, and 172801 is
// ignored.
TEST_F(EventSchedulerTest, TournamentStartRule) {
    const long long now = game::localClockSeconds();
    struct Case {
        int level;
        long long endFromNow;  // 0: nothing stored
        bool allowed;
    } cases[] = {
        {30, 0, false}, {31, 0, true}, {31, -172799, false}, {31, -172800, true},
        {31, 100, false}, {31, 172800, false}, {31, 172801, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endFromNow);
        setLevel(c.level);
        // An allowed case stores a new end, so the key is cleared before each case.
        engine::SettingsStore::instance().remove(game::LayerTournament::kEndTimeKey);
        if (c.endFromNow != 0) storeEnd(game::LayerTournament::kEndTimeKey, now + c.endFromNow);
        EXPECT_EQ(game::LayerTournament::tryStartRun(), c.allowed);
    }
}

// The answer -1 stands for no run. It covers an end one second too far ahead as well as text that
// is no number, while exactly one run length ahead still counts in full.
TEST_F(EventSchedulerTest, AnEndFurtherAheadThanOneRunIsNotRunning) {
    const long long now = game::localClockSeconds();
    storeEnd(game::TreasureExpressRules::kEndTimeKey, now + 86401);
    EXPECT_EQ(game::TreasureExpressRules::remainingSeconds(), -1);
    game::TimedEventEnd::forgetAll();
    storeEnd(game::TreasureExpressRules::kEndTimeKey, now + 86400);
    EXPECT_EQ(game::TreasureExpressRules::remainingSeconds(), 86400);
    game::TimedEventEnd::forgetAll();
    engine::SettingsStore::instance().setString(game::TreasureExpressRules::kEndTimeKey, "garbage");
    EXPECT_EQ(game::TreasureExpressRules::remainingSeconds(), -1);
}

// The event and the scheduler read a stored end by one rule: at every edge it is either
// running (and no new run starts over it) or not (and a new run may start), never neither.
TEST_F(EventSchedulerTest, AStoredEndIsEitherRunningOrStartableForEveryEvent) {
    setLevel(3000);  // every start level reached
    for (int i = 0; i < EventScheduler::kTypeCount; ++i) {
        const game::FeatureDescriptor& feature = EventScheduler::slot(i);
        if (feature.startRun) continue;  // the tournament keeps a start rule of its own
        SCOPED_TRACE(feature.name);
        const int run = feature.end->runSeconds();
        // The four offsets are the last second of a run, its first second, the first void value
        // and one far ahead. With a run of 86400 and a cooldown of 432000 they are 1, 86400, 86401
        // and 950400. The cast and the LL suffixes give all four one type, without which the
        // braced list would not compile.
        for (const long long ahead :
             {1LL, static_cast<long long>(run), run + 1LL, run + 2LL * feature.cooldownSeconds}) {
            SCOPED_TRACE(ahead);
            const long long now = game::localClockSeconds();
            storeEnd(feature.end->key(), now + ahead);
            game::TimedEventEnd::forgetAll();
            // Counts, balance and list are reset so that no other rule can refuse the start. The
            // stored end alone decides.
            setRunCounts("");
            EventScheduler::minRunCount = 0;
            EventScheduler::activeEvents.clear();
            // This must be read before tryStartRun, because a successful start writes a new end
            // that would itself read as running.
            const bool running = feature.end->remainingSeconds() >= 1;
            EXPECT_EQ(running, ahead <= run);
            const bool started = EventScheduler::tryStartRun(static_cast<EActivitiesType>(feature.type),
                                                             feature.startLevel, run, feature.cooldownSeconds);
            EXPECT_NE(running, started);
        }
    }
}

// Whichever scheduled feature the second tries first starts, so each run is started by the
// scheduler itself; its stored end lies one run length ahead, and that length is both the
// descriptor's and the event's own.
TEST_F(EventSchedulerTest, EachRunLastsTheRunLengthOfItsEvent) {
    using T = EActivitiesType;
    const struct {
        T type;
        int eventRunSeconds;
    } cases[] = {
        {T::tournament, game::LayerTournament::kRunSeconds},
        {T::monkeyRun, game::LayerMonkeyRunEvent::kRunSeconds},
        {T::magicPair, game::LayerMagicPairEvent::kRunSeconds},
        {T::shellTower, game::ShellTowerRules::kRunSeconds},
        {T::propertyBoard, game::PropertyBoardRules::kRunSeconds},
        {T::jackpot, game::SceneJackpot::kRunSeconds},
        {T::dreamBoard, game::LayerDreamBoard::kRunSeconds},
        {T::treasureWheel, game::TreasureWheelRules::kRunSeconds},
        {T::wishWheel, game::LayerWishWheel::kRunSeconds},
        {T::treasureExpress, game::TreasureExpressRules::kRunSeconds},
        {T::magicalSale, game::LayerMagicalSale::kRunSeconds},
        {T::flowerSale, game::LayerFlowerSale::kRunSeconds},
        {T::jigsaw, game::LayerJigsawEvent::kRunSeconds},
        {T::boardJourney, game::BoardJourneyRules::kRunSeconds},
        {T::wonderDeals, game::WonderDealsRules::kRunSeconds},
    };
    // Level 3000 is needed for the monkey run, which would be refused below it.
    setLevel(3000);  // every start level reached
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const game::FeatureDescriptor* feature = EventScheduler::slotOf(c.type);
        ASSERT_NE(feature, nullptr);
        // The position in the slot table is used as the clock second further down, which puts this
        // feature first in the pass. The same loop clears every stored end, so no running event or
        // cooldown interferes.
        int position = -1;
        for (int i = 0; i < EventScheduler::kTypeCount; ++i) {
            engine::SettingsStore::instance().remove(EventScheduler::slot(i).end->key());
            if (EventScheduler::slot(i).type == feature->type) position = i;
        }
        // If the type were missing from the table, -1 would go into setClock as a second.
        ASSERT_GE(position, 0);
        engine::SettingsStore::instance().remove(EventScheduler::kRunCountsKey);
        game::TimedEventEnd::forgetAll();
        setClock(2024, 3, 10, 12, 30, position);
        EventScheduler::init();
        ASSERT_TRUE(EventScheduler::isActive(c.type));
        const double end = storedEnd(feature->end->key());
        // This compares the end that was written with the descriptor's length, and the next line
        // compares that length with the event's own constant. Changing a run length in just one of
        // the places fails here.
        EXPECT_EQ(end - static_cast<double>(game::localClockSeconds()), feature->end->runSeconds());
        EXPECT_EQ(feature->end->runSeconds(), c.eventRunSeconds);
    }
}

}  // namespace
