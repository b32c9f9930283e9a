/*
 * Works out the farm pass from the current level and a few stored integers, keeping no state of
 * its own between calls. Level arithmetic runs from levelsIntoSeason() through stageCount() to
 * reachedStages(), whose 0..20 bounds the loops over the reward tables. A stage's reward is open
 * from a track's stored index up to that bound. claimAll() and startNextSeasonIfPending() change
 * several stored values together, each inside a batch.
 */
#include "game/passes/FarmPassRules.h"

#include <algorithm>
#include <limits>

#include "engine/services/SettingsStore.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

// A stage's reward, or kNoReward for a stage outside the table.
int32_t rewardOf(const std::array<int32_t, FarmPassRules::kStages>& table, int stage) {
    if (stage < 0 || stage >= FarmPassRules::kStages) return FarmPassRules::kNoReward;
    return table[static_cast<size_t>(stage)];
}

// The first stage still open on a track: stages below the stored index are claimed.
int firstOpenStage(int index) { return std::max(index, 0); }

}  // namespace

int FarmPassRules::season() { return std::max(getStoredInt(kSeasonKey, 0), 0); }

void FarmPassRules::setSeason(int s) { setStoredInt(kSeasonKey, std::max(s, 0)); }

std::string FarmPassRules::vipKey(int s) { return kVipKeyPrefix + std::to_string(s); }

// The key carries the season number, so raising the season ends the VIP state without erasing
// anything.
bool FarmPassRules::isVip() { return getStoredInt(vipKey(season()), 0) == 1; }

void FarmPassRules::setVip() { setStoredInt(vipKey(season()), 1); }

int FarmPassRules::collectIndex() { return std::clamp(getStoredInt(kCollectKey, 0), 0, kStages); }

void FarmPassRules::setCollectIndex(int index) { setStoredInt(kCollectKey, std::clamp(index, 0, kStages)); }

int FarmPassRules::vipCollectIndex() { return std::clamp(getStoredInt(kVipCollectKey, -1), -1, kStages); }

void FarmPassRules::setVipCollectIndex(int index) { setStoredInt(kVipCollectKey, std::clamp(index, -1, kStages)); }

bool FarmPassRules::isResetPending() { return getStoredInt(kResetKey, 0) == 1; }

void FarmPassRules::setResetPending(bool pending) { setStoredInt(kResetKey, pending ? 1 : 0); }

int64_t FarmPassRules::levelsIntoSeason(int level, int s) {
    return static_cast<int64_t>(level) - static_cast<int64_t>(kSeasonLevels) * s - 1;
}

int FarmPassRules::stageCount(int level, int s) {
    // In season 0, level 10 gives 9 / 10 = 0 and level 11 gives 10 / 10 = 1. The clamp comes
    // before the cast because a huge stored season gives a quotient below the int range.
    const int64_t n = levelsIntoSeason(level, s) / kStageLevels;
    return static_cast<int>(
        std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FarmPassRules::reachedStages(int level, int s) { return std::clamp(stageCount(level, s), 0, kStages); }

int FarmPassRules::currentStage() { return stageCount(LevelDataStore::currentLevel(), season()); }

int FarmPassRules::reachedStages() { return reachedStages(LevelDataStore::currentLevel(), season()); }

bool FarmPassRules::isSeasonOver() {
    return static_cast<int64_t>(LevelDataStore::currentLevel()) >
           static_cast<int64_t>(season()) * kSeasonLevels + kSeasonLevels;
}

bool FarmPassRules::shouldShow() { return LevelDataStore::currentLevel() >= kFirstLevel; }

int FarmPassRules::stageProgress(int level) {
    const int64_t below = static_cast<int64_t>(level) - 1;
    // % keeps the sign of its left side; adding 10 and reducing again brings levels of 0 or less
    // into 0..9 too.
    const int k = static_cast<int>(((below % kStageLevels) + kStageLevels) % kStageLevels);
    if (k != 0) return k;
    // Level 211 has k = 0 and 211 % 200 = 11, so it reads 10; level 201 leaves 1 and reads 0.
    const int64_t inSeason = ((static_cast<int64_t>(level) % kSeasonLevels) + kSeasonLevels) % kSeasonLevels;
    return inSeason == 1 ? 0 : kStageLevels;
}

int64_t FarmPassRules::stageLastLevel(int level) {
    const int64_t below = static_cast<int64_t>(level) - 1;
    return below - ((below % kStageLevels) + kStageLevels) % kStageLevels + kStageLevels;
}

int FarmPassRules::claimableCount() {
    const int n = reachedStages();
    if (n <= 0) return 0;
    // With n = 4, both indexes at 2 and VIP, free stage 2 counts and free stage 3 pays nothing,
    // while VIP stages 2 and 3 both count: 3 in all.
    int count = 0;
    for (int i = firstOpenStage(collectIndex()); i < n; ++i)
        if (rewardOf(kFreeRewards, i) != kNoReward) ++count;
    if (isVip()) {
        for (int i = firstOpenStage(vipCollectIndex()); i < n; ++i)
            if (rewardOf(kVipRewards, i) != kNoReward) ++count;
    }
    return count;
}

bool FarmPassRules::hasUnclaimedReward(bool anyVip) {
    const int n = reachedStages();
    // The free track needs a loop since its open stages may all be without a reward, as stage 1
    // is; the VIP table has no such gap, so comparing its index is enough.
    for (int i = firstOpenStage(collectIndex()); i < n; ++i)
        if (rewardOf(kFreeRewards, i) != kNoReward) return true;
    // From stage 0, not from the -1 a VIP track has before its notice was closed: with no
    // stage reached there is nothing to claim, and the dot must not promise what the count
    // and the claim button do not give.
    return firstOpenStage(vipCollectIndex()) < n && (anyVip || isVip());
}

FarmPassClaim FarmPassRules::claimAll() {
    FarmPassClaim claim;
    engine::SettingsStore::Batch batch;
    const int n = reachedStages();
    const int c = collectIndex();
    const int v = vipCollectIndex();
    const bool vip = isVip();
    bool freeClaimed = false;
    bool vipClaimed = false;
    for (int i = 0; i < n; ++i) {
        if (vip && i >= v) {
            const int32_t reward = rewardOf(kVipRewards, i);
            if (reward != kNoReward) claim.items.push_back(static_cast<GameItem>(reward));
            vipClaimed = true;
        }
        if (i >= c) {
            const int32_t reward = rewardOf(kFreeRewards, i);
            if (reward != kNoReward) claim.items.push_back(static_cast<GameItem>(reward));
            // A stage without a reward is marked as well, so the index moves past it although no
            // item is added.
            freeClaimed = true;
        }
    }
    // Written only if a stage was taken: with an index already above n, say 5 against 3, writing n
    // would reopen stages that were paid.
    if (vipClaimed) setVipCollectIndex(n);
    if (freeClaimed) setCollectIndex(n);
    for (GameItem item : claim.items) ItemInventory::addCount(item, 1);
    return claim;
}

bool FarmPassRules::startNextSeasonIfPending() {
    engine::SettingsStore::Batch batch;
    if (!isResetPending()) return false;
    setResetPending(false);
    const int s = season();
    // The largest int stays as it is, since adding 1 would overflow.
    setSeason(s < std::numeric_limits<int>::max() ? s + 1 : s);
    setCollectIndex(0);
    setVipCollectIndex(0);
    return true;
}

}  // namespace game
