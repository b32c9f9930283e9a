/*
 * Runs the rotating sale from stored values and the local clock, with no timer or state in memory.
 * tryStartRun decides whether a sale is due and reset writes the new one; the time left, the kind
 * and the panel's one-time opening are read back from the store at each call.
 */
#include "game/shop/SaleScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"
#include "game/shop/SaleKinds.h"

namespace game {

std::string SaleScheduler::showTimesKey(int kind) { return kShowTimesPrefix + std::to_string(kind); }

std::int64_t SaleScheduler::endTime() {
    const double end = engine::SettingsStore::instance().getDouble(kEndTimeKey, 0.0);
    constexpr double kLimit = 4.0e18;
    // Tested before the cast, because converting NaN or a double beyond the 64-bit range to an
    // integer is undefined. The limit also keeps differences with the clock inside 64 bits.
    if (!std::isfinite(end) || end <= -kLimit || end >= kLimit) return 0;
    return static_cast<std::int64_t>(end);
}

bool SaleScheduler::tryStartRun() {
    if (LevelDataStore::currentLevel() < kFirstLevel) return false;
    const std::int64_t end = endTime();
    const std::int64_t now = localClockSeconds();
    // With an end of 1000000, a call at 1050000 is still in the pause (50000 < 86400), and from
    // 1086400 on a new sale may start.
    if (end != 0 && now - end < kPauseSeconds) {
        if (now >= end) return false;
        if (end - now <= kSaleSeconds) return false;
    }
    reset();
    return true;
}

int SaleScheduler::showTimes(int kind) {
    if (!SaleKinds::of(kind)) return 0;
    return std::min(getStoredCount(showTimesKey(kind), 0), kCountCap);
}

void SaleScheduler::addShowTimes(int kind) {
    if (!SaleKinds::of(kind)) return;
    setStoredInt(showTimesKey(kind), saturatedSum(showTimes(kind), 1));
}

int SaleScheduler::nextKind() {
    int kind = 0;
    // The strict comparison keeps the lower kind on a tie: counts 2, 1, 1, 3, 1 give kind 1.
    for (int k = 1; k < SaleKinds::kCount; ++k)
        if (showTimes(k) < showTimes(kind)) kind = k;
    return kind;
}

void SaleScheduler::reset() {
    const int kind = nextKind();
    const std::int64_t now = localClockSeconds();
    engine::SettingsStore::Batch batch;
    setStoredInt(kShownKey, 0);
    setStoredInt(kKindKey, kind);
    addShowTimes(kind);
    engine::SettingsStore::instance().setDouble(kEndTimeKey, static_cast<double>(now + kSaleSeconds));
}

int SaleScheduler::remainingSeconds() {
    const std::int64_t end = endTime();
    const std::int64_t now = localClockSeconds();
    if (end == 0 || now >= end || end - now > kSaleSeconds) return -1;
    return static_cast<int>(end - now);
}

int SaleScheduler::currentKind() { return getStoredInt(kKindKey, 0); }

bool SaleScheduler::shouldShow() { return remainingSeconds() >= 1 && getStoredInt(kShownKey, 0) == 0; }

void SaleScheduler::show() {
    // Marked before the request, so a panel that fails to open is not tried again during this
    // sale.
    setStoredInt(kShownKey, 1);
    openPanel();
}

void SaleScheduler::openPanel() {
    if (const SaleKind* kind = SaleKinds::of(currentKind())) requestLobbyPanel(kind->panelId);
}

}  // namespace game
