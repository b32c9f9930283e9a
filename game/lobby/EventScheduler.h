#pragma once
// Which of the fifteen timed events run. The lobby calls init() at every set-up, before any
// icon exists: it rebuilds the list of running events, then tries to start new runs, at most
// four running at a time (the tournament, which has its own rule, is not held to that), and
// balances how often each type has run.
//
// Stored: "activities_valid", the run counts of the types 0..14 joined by "*" (missing or
// empty entries count as 0; every write produces fifteen entries). Each event keeps its own
// end time (TimedEventEnd); the scheduler writes a new end and then resets the event.
#include <cstddef>
#include <vector>

namespace game {

enum class EActivitiesType {
    tournament = 0,
    monkeyRun = 1,
    magicPair = 2,
    shellTower = 3,
    propertyBoard = 4,
    jackpot = 5,
    dreamBoard = 6,
    treasureWheel = 7,
    wishWheel = 8,
    treasureExpress = 9,
    magicalSale = 10,
    flowerSale = 11,
    jigsaw = 12,
    boardJourney = 13,
    wonderDeals = 14,
};

class TimedEventEnd;

class EventScheduler {
public:
    EventScheduler() = delete;

    static constexpr const char* kRunCountsKey = "activities_valid";
    static constexpr int kTypeCount = 15;
    static constexpr int kMaxRunning = 4;
    // A type may run at most this many runs more than the least-run balanced type.
    static constexpr int kMaxRunLead = 2;
    // The balance looks at the types 0..7.
    static constexpr int kBalancedTypes = 8;

    // One slot of the start table (slot 0 is the tournament, which has its own rule).
    struct Slot {
        EActivitiesType type;
        int minLevel;
        int duration;
        int cooldown;
        TimedEventEnd* end;
        void (*reset)();
        int (*remainingSeconds)();
    };
    // Slot i of the start table; the slots follow the order in which the list is rebuilt.
    static const Slot& slot(int i);
    // The slot of a type; null for a value outside 0..14.
    static const Slot* slotOf(EActivitiesType type);

    static std::vector<EActivitiesType> activeEvents;
    static int maxRunCount;
    static int minRunCount;

    static void init();
    static void refreshActiveEvents();
    static void startDueEvents();
    static bool tryStartRun(EActivitiesType type, int minLevel, int duration, int cooldown);
    static int runCount(EActivitiesType type);
    static void addRunCount(EActivitiesType type);

    static void markActive(EActivitiesType type);
    static bool shouldShow() { return activeEvents.size() < static_cast<size_t>(kMaxRunning); }
    static bool isActive(EActivitiesType type);

private:
    static void computeRunBalance();
};

}  // namespace game
