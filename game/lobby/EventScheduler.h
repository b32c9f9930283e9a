#pragma once
// Which of the timed events run. The lobby calls init() at every set-up, before any
// icon exists: it rebuilds the list of running events, then tries to start new runs, at most
// four running at a time (the tournament, which has its own rule, is not held to that), and
// balances how often each type has run.
//
// Stored: "activities_valid", the run counts of the types joined by "*" (missing or empty
// entries count as 0, entries past the last type are not read; every write produces one entry
// per type). Each event keeps its own
// end time (TimedEventEnd); the scheduler writes a new end and then resets the event.
//
// The start table is the registered features that have a run end, in registration order.
#include <cstddef>
#include <vector>

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"

namespace game {

class EventScheduler {
public:
    EventScheduler() = delete;

    static constexpr const char* kRunCountsKey = "activities_valid";
    static constexpr int kTypeCount = kActivityTypeCount;
    static constexpr int kMaxRunning = 4;
    // A type may run at most this many runs more than the least-run balanced type.
    static constexpr int kMaxRunLead = 2;
    // The balance looks at the types 0..7.
    static constexpr int kBalancedTypes = 8;

    // Slot i of the start table (slot 0 is the tournament, which has its own rule); the slots
    // follow the order in which the list is rebuilt.
    static const FeatureDescriptor& slot(int i);
    // The slot of a type; null for a type no scheduled feature registered.
    static const FeatureDescriptor* slotOf(EActivitiesType type);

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
