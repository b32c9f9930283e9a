/*
 * Caches the end time of each event and links all the objects into one list, so that a change of
 * settings store can reset every cache at once. Reads and writes both check for such a change
 * first.
 */
#include "game/base/TimedEventEnd.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"

namespace game {

namespace {

TimedEventEnd*& firstEnd() {
    static TimedEventEnd* first = nullptr;
    return first;
}

// The ends kept in memory belong to one store; another store (tests give each case its own
// folder) starts from its own stored values.
void forgetEndsOfAnotherStore() {
    static std::string folder;
    std::string current = engine::SettingsStore::instance().databasePath();
    if (current == folder) return;
    folder = std::move(current);
    TimedEventEnd::forgetAll();
}

}  // namespace

// Nothing unlinks an object and the key pointer is kept as it is, so both must outlive every later
// use of the list.
TimedEventEnd::TimedEventEnd(const char* key, int runSeconds) : key_(key), runSeconds_(runSeconds) {
    next_ = firstEnd();
    firstEnd() = this;
}

int TimedEventEnd::value() {
    forgetEndsOfAnotherStore();
    if (end_ == -1) {
        const double stored = engine::SettingsStore::instance().getDouble(key_, 0.0);
        // Converting a double outside the int range is undefined, so such a value counts as 0; NaN
        // fails both comparisons and ends there too.
        if (stored >= static_cast<double>(std::numeric_limits<int>::min()) &&
            stored <= static_cast<double>(std::numeric_limits<int>::max()))
            end_ = static_cast<int>(stored);
        else
            end_ = 0;
    }
    return end_;
}

void TimedEventEnd::store(int end) {
    forgetEndsOfAnotherStore();
    end_ = end;
    engine::SettingsStore::instance().setDouble(key_, static_cast<double>(end));
}

int TimedEventEnd::remainingSeconds() {
    // Subtracts in long long to avoid int overflow. With a run of 3600 and an end of 5000, now
    // 4000 gives 1000, while now 1000 gives 4000, beyond one run, so -1.
    const long long left = static_cast<long long>(value()) - localClockSeconds();
    return left > 0 && left <= runSeconds_ ? static_cast<int>(left) : -1;
}

void TimedEventEnd::forgetAll() {
    for (TimedEventEnd* end = firstEnd(); end; end = end->next_) end->end_ = -1;
}

}  // namespace game
