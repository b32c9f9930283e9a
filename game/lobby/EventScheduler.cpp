#include "game/lobby/EventScheduler.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/base/TimedEventEnd.h"
#include "game/level/LevelDataStore.h"

namespace game {

std::vector<EActivitiesType> EventScheduler::activeEvents;
int EventScheduler::maxRunCount = 0;
int EventScheduler::minRunCount = 0;

namespace {

// The scheduled features: those with a run end, in registration order.
std::vector<const FeatureDescriptor*> scheduledFeatures() {
    std::vector<const FeatureDescriptor*> list;
    for (const FeatureDescriptor& d : FeatureRegistry::all())
        if (d.end) list.push_back(&d);
    return list;
}

EActivitiesType typeOf(const FeatureDescriptor& d) { return static_cast<EActivitiesType>(d.type); }

void resetRun(const FeatureDescriptor& d) {
    if (d.reset) d.reset();
}

std::vector<std::string> storedRunCounts() {
    // Entries past the last type are no run count of ours.
    std::vector<std::string> parts = engine::SettingsStore::instance().getList(
        EventScheduler::kRunCountsKey, kListSeparator[0], static_cast<size_t>(EventScheduler::kTypeCount));
    if (parts.size() == 1 && parts[0].empty()) parts.clear();
    return parts;
}

// A stored entry as a count; empty, malformed or negative text counts as 0.
int countOf(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value < 0) return 0;
    return value;
}

int typeIndex(EActivitiesType type) { return static_cast<int>(type); }

bool inRange(EActivitiesType type) { return typeIndex(type) >= 0 && typeIndex(type) < EventScheduler::kTypeCount; }

void appendActive(EActivitiesType type) {
    if (!EventScheduler::isActive(type)) EventScheduler::activeEvents.push_back(type);
}

}  // namespace

const FeatureDescriptor& EventScheduler::slot(int i) {
    static const FeatureDescriptor none;
    const std::vector<const FeatureDescriptor*> slots = scheduledFeatures();
    const int count = static_cast<int>(slots.size());
    if (count == 0) return none;
    return *slots[static_cast<size_t>(((i % count) + count) % count)];
}

const FeatureDescriptor* EventScheduler::slotOf(EActivitiesType type) {
    const FeatureDescriptor* d = FeatureRegistry::ofType(typeIndex(type));
    return d && d->end ? d : nullptr;
}

bool EventScheduler::isActive(EActivitiesType type) {
    return std::find(activeEvents.begin(), activeEvents.end(), type) != activeEvents.end();
}

void EventScheduler::markActive(EActivitiesType type) { appendActive(type); }

void EventScheduler::init() {
    activeEvents.clear();
    computeRunBalance();
    refreshActiveEvents();
    startDueEvents();
}

// Only the types whose start level the player has reached take part in the minimum: a type
// that cannot start yet (the monkey run waits for level 3000) would otherwise hold the minimum
// at 0 for good, and every other type would be refused forever after its third run.
void EventScheduler::computeRunBalance() {
    const std::vector<std::string> parts = storedRunCounts();
    maxRunCount = 0;
    for (const std::string& part : parts) maxRunCount = std::max(maxRunCount, countOf(part));
    minRunCount = maxRunCount;
    const int level = LevelDataStore::currentLevel();
    for (int t = 0; t < kBalancedTypes; ++t) {
        const FeatureDescriptor* s = slotOf(static_cast<EActivitiesType>(t));
        if (!s || level < s->startLevel) continue;
        const int count = t < static_cast<int>(parts.size()) ? countOf(parts[static_cast<size_t>(t)]) : 0;
        minRunCount = std::min(minRunCount, count);
    }
}

void EventScheduler::refreshActiveEvents() {
    for (const FeatureDescriptor* s : scheduledFeatures())
        if (s->end->remainingSeconds() >= 1) appendActive(typeOf(*s));
}

void EventScheduler::startDueEvents() {
    const int count = static_cast<int>(scheduledFeatures().size());
    for (int i = 0; i < count; ++i) {
        const FeatureDescriptor& s = slot(currentSecond() + i);
        const EActivitiesType type = typeOf(s);
        if (s.startRun) {
            if (!s.startRun()) continue;
            addRunCount(type);
            appendActive(type);
            resetRun(s);
            continue;
        }
        if (!tryStartRun(type, s.startLevel, s.end->runSeconds(), s.cooldownSeconds)) continue;
        appendActive(type);
        resetRun(s);
    }
}

bool EventScheduler::tryStartRun(EActivitiesType type, int minLevel, int duration, int cooldown) {
    const FeatureDescriptor* s = slotOf(type);
    // A feature with its own start rule starts by it; an unknown type has no end key to write.
    if (!s || s->startRun) return false;
    const long long stored = s->end->value();
    const long long now = localClockSeconds();
    if (runCount(type) - minRunCount > kMaxRunLead) return false;
    if (LevelDataStore::currentLevel() < minLevel) return false;
    if (activeEvents.size() >= static_cast<size_t>(kMaxRunning)) return false;
    if (stored != 0 && now - stored < cooldown) {
        if (now >= stored) return false;  // the cooldown after the last end runs
        // The run is still on exactly when the event itself reads it as running, so an end is
        // never both not running and not startable. One further ahead than one run cannot come
        // from a run of ours (a clock set back, a damaged value): void, and a new run starts.
        if (s->end->remainingSeconds() >= 1) return false;
    }
    const long long end = now + duration;
    s->end->store(end > 2147483647LL ? 2147483647 : static_cast<int>(end));
    addRunCount(type);
    return true;
}

int EventScheduler::runCount(EActivitiesType type) {
    if (!inRange(type)) return 0;
    const std::vector<std::string> parts = storedRunCounts();
    const size_t i = static_cast<size_t>(typeIndex(type));
    return i < parts.size() ? countOf(parts[i]) : 0;
}

void EventScheduler::addRunCount(EActivitiesType type) {
    if (!inRange(type)) return;
    const std::vector<std::string> parts = storedRunCounts();
    const int next = saturatedSum(runCount(type), 1);
    std::string text;
    for (int t = 0; t < kTypeCount; ++t) {
        if (t > 0) text += "*";
        if (t == typeIndex(type)) {
            text += std::to_string(next);
        } else {
            const size_t i = static_cast<size_t>(t);
            // A malformed entry is written back as the count it reads as.
            text += i < parts.size() && !parts[i].empty() ? std::to_string(countOf(parts[i])) : "0";
        }
    }
    engine::SettingsStore::instance().setString(kRunCountsKey, text);
}

}  // namespace game
