#include "game/lobby/EventScheduler.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"
#include "game/events/tournament/LayerTournament.h"
#include "game/events/wish_wheel/LayerWishWheel.h"
#include "game/events/jackpot/SceneJackpot.h"
#include "game/level/LevelDataStore.h"
#include "game/base/TimedEventEnd.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"

namespace game {

std::vector<EActivitiesType> EventScheduler::activeEvents;
int EventScheduler::maxRunCount = 0;
int EventScheduler::minRunCount = 0;

namespace {

using T = EActivitiesType;

void noReset() {}

const EventScheduler::Slot kSlots[EventScheduler::kTypeCount] = {
    {T::tournament, LayerTournament::kMinLevel, LayerTournament::kRunSeconds, 0, &LayerTournament::runEnd,
     &LayerTournament::reset, &LayerTournament::remainingSeconds},
    {T::treasureWheel, 31, 86400, 432000, &LayerTreasureWheel::runEnd, &LayerTreasureWheel::reset,
     &LayerTreasureWheel::remainingSeconds},
    {T::monkeyRun, 3000, 172800, 604800, &LayerMonkeyRunEvent::runEnd, &LayerMonkeyRunEvent::resetEventProgress,
     &LayerMonkeyRunEvent::remainingSeconds},
    {T::magicPair, 31, 172800, 691200, &LayerMagicPairEvent::runEnd, &LayerMagicPairEvent::resetEventProgress,
     &LayerMagicPairEvent::remainingSeconds},
    {T::shellTower, 31, 259200, 604800, &LayerShellTower::runEnd, &LayerShellTower::resetEventProgress,
     &LayerShellTower::remainingSeconds},
    {T::propertyBoard, 29, 432000, 691200, &LayerPropertyBoard::runEnd, &LayerPropertyBoard::reset,
     &LayerPropertyBoard::remainingSeconds},
    {T::jackpot, 26, 172800, 432000, &SceneJackpot::runEnd, &noReset, &SceneJackpot::remainingSeconds},
    {T::dreamBoard, 31, 432000, 518400, &LayerDreamBoard::runEnd, &LayerDreamBoard::resetEventProgress,
     &LayerDreamBoard::remainingSeconds},
    {T::wishWheel, 31, 86400, 432000, &LayerWishWheel::runEnd, &LayerWishWheel::reset,
     &LayerWishWheel::remainingSeconds},
    {T::treasureExpress, 31, 86400, 432000, &LayerTreasureExpress::runEnd, &LayerTreasureExpress::reset,
     &LayerTreasureExpress::remainingSeconds},
    {T::magicalSale, 31, 172800, 432000, &LayerMagicalSale::runEnd, &LayerMagicalSale::reset,
     &LayerMagicalSale::remainingSeconds},
    {T::flowerSale, 31, 86400, 432000, &LayerFlowerSale::runEnd, &LayerFlowerSale::reset,
     &LayerFlowerSale::remainingSeconds},
    {T::jigsaw, 31, 86400, 432000, &LayerJigsawEvent::runEnd, &LayerJigsawEvent::reset,
     &LayerJigsawEvent::remainingSeconds},
    {T::boardJourney, 31, 432000, 432000, &LayerBoardJourney::runEnd, &LayerBoardJourney::reset,
     &LayerBoardJourney::remainingSeconds},
    {T::wonderDeals, 31, 172800, 432000, &LayerWonderDeals::runEnd, &LayerWonderDeals::reset,
     &LayerWonderDeals::remainingSeconds},
};

std::vector<std::string> storedRunCounts() {
    std::vector<std::string> parts = splitString(engine::SettingsStore::instance().getString(EventScheduler::kRunCountsKey, ""), "*", false);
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

const EventScheduler::Slot& EventScheduler::slot(int i) { return kSlots[((i % kTypeCount) + kTypeCount) % kTypeCount]; }

const EventScheduler::Slot* EventScheduler::slotOf(EActivitiesType type) {
    for (const Slot& s : kSlots)
        if (s.type == type) return &s;
    return nullptr;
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
        const Slot* s = slotOf(static_cast<EActivitiesType>(t));
        if (!s || level < s->minLevel) continue;
        const int count = t < static_cast<int>(parts.size()) ? countOf(parts[static_cast<size_t>(t)]) : 0;
        minRunCount = std::min(minRunCount, count);
    }
}

void EventScheduler::refreshActiveEvents() {
    for (const Slot& s : kSlots)
        if (s.remainingSeconds() >= 1) appendActive(s.type);
}

void EventScheduler::startDueEvents() {
    for (int i = 0; i < kTypeCount; ++i) {
        const Slot& s = slot(currentSecond() + i);
        if (s.type == EActivitiesType::tournament) {
            if (!LayerTournament::tryStartRun()) continue;
            addRunCount(s.type);
            appendActive(s.type);
            s.reset();
            continue;
        }
        if (!tryStartRun(s.type, s.minLevel, s.duration, s.cooldown)) continue;
        appendActive(s.type);
        s.reset();
    }
}

bool EventScheduler::tryStartRun(EActivitiesType type, int minLevel, int duration, int cooldown) {
    const Slot* s = slotOf(type);
    // The tournament starts by its own rule; an unknown type has no end key to write.
    if (!s || type == EActivitiesType::tournament) return false;
    const long long stored = s->end->value();
    const long long now = localClockSeconds();
    if (runCount(type) - minRunCount > kMaxRunLead) return false;
    if (LevelDataStore::currentLevel() < minLevel) return false;
    if (activeEvents.size() >= static_cast<size_t>(kMaxRunning)) return false;
    if (stored != 0 && now - stored < cooldown) {
        if (now >= stored) return false;               // the cooldown after the last end runs
        if (stored - now <= cooldown) return false;    // the run is still on
        // An end more than one cooldown ahead cannot come from a run of ours: void.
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
