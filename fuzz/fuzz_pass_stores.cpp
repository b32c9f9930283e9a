// Bytes as the season passes' stored values: the monthly pass's counter, claimed marks, VIP mark
// and month, and the farm pass's season, claim indexes, VIP mark and pending season change.
// Lines of the input go to the keys in turn, so that every key can hold its own text. Whatever
// a key holds, each reader gives a state its rules allow, marks read and written back read back
// the same, a claim pays nothing twice, and the marks' pay (what the store check sets against
// the goods held) is never negative.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "fuzz/StoredKeysInput.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/FarmPassRules.h"
#include "game/passes/MonthlyPassRules.h"
#include "game/passes/PassClaimsPaid.h"

using namespace game;

namespace {

constexpr int kLevel = 70;            // both passes run from this level on

const std::string kFarmVipKey = FarmPassRules::vipKey(0);
const char* const kKeys[] = {
    MonthlyPassRules::kCollectedKey,  MonthlyPassRules::kCollectedVipKey, MonthlyPassRules::kFinishedKey,
    MonthlyPassRules::kVipKey,        MonthlyPassRules::kMonthKey,        FarmPassRules::kSeasonKey,
    FarmPassRules::kCollectKey,       FarmPassRules::kVipCollectKey,      FarmPassRules::kResetKey,
    kFarmVipKey.c_str(),
};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkPassPay() {
    for (int64_t paid : passClaimsPaid()) check(paid >= 0);
}

void checkMonthlyPass(const std::string& text) {
    const std::vector<bool> marks = MonthlyPassRules::parseCollected(text);
    check(marks.size() >= static_cast<size_t>(MonthlyPassRules::kSlots));
    check(MonthlyPassRules::parseCollected(MonthlyPassRules::formatCollected(marks)) == marks);
    check(MonthlyPassRules::finishedLevels() >= 0);
    const int month = MonthlyPassRules::monthIndex();
    check(month >= 0 && month <= 12);
    (void)MonthlyPassRules::renewMonth(kLevel);
    const int claimable = MonthlyPassRules::claimableCount();
    check(claimable >= 0 && claimable <= 2 * MonthlyPassRules::kSlots);
    using Track = MonthlyPassRules::Track;
    for (Track track : {Track::free, Track::vip}) {
        for (int slot = -1; slot <= MonthlyPassRules::kSlots; ++slot) {
            if (!MonthlyPassRules::claim(track, slot)) continue;
            check(MonthlyPassRules::isClaimed(track, slot));
            check(!MonthlyPassRules::claim(track, slot));  // once
        }
    }
    check(MonthlyPassRules::claimableCount() == 0);
}

void checkFarmPass() {
    check(FarmPassRules::season() >= 0);
    const int reached = FarmPassRules::reachedStages();
    check(reached >= 0 && reached <= FarmPassRules::kStages);
    const int claimable = FarmPassRules::claimableCount();
    check(claimable >= 0 && claimable <= 2 * FarmPassRules::kStages);
    (void)FarmPassRules::hasUnclaimedReward(false);
    const FarmPassClaim first = FarmPassRules::claimAll();
    check(first.items.size() <= 2u * FarmPassRules::kStages);
    check(!FarmPassRules::claimAll().paid());  // once
    (void)FarmPassRules::startNextSeasonIfPending();
    check(!FarmPassRules::isResetPending());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = fuzzinput::storeLines(data, size, kKeys, kLevel);
    checkPassPay();
    checkMonthlyPass(lines[0]);
    checkFarmPass();
    checkPassPay();
    return 0;
}
