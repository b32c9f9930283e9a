#pragma once
// The farm pass's stored state and its rules. A season s covers the levels 200s + 1 to
// 200s + 200 in 20 stages of 10 levels; a stage is complete once the current level is past
// its last level. Every stage pays a VIP reward, every other stage (and the last four) a free
// one; the VIP track is bought per season.
//
// Stored: "flower_show_index" (the season), "flower_collect_index" / "flower_vcollect_index"
// (free / VIP rewards are claimed below this stage; the VIP one is -1 until the first purchase
// notice is closed), "flower_vip" + season (1 once that season's VIP track is bought) and
// "flower_reset" (1 once the season-end popup was answered: the next closing of the panel
// starts the next season). Damaged values read as the state a new player has: a negative
// season as 0, indexes clamped to the stages there are.
//
// Paid once: claimAll() stores the raised indexes together with the goods in one store batch,
// so a claim is either wholly stored and paid or not at all, and a second claim finds nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

// What one claim paid: one unit of each item, in stage order (VIP before free per stage).
struct FarmPassClaim {
    std::vector<GameItem> items;
    bool paid() const { return !items.empty(); }
};

class FarmPassRules {
public:
    FarmPassRules() = delete;

    static constexpr const char* kSeasonKey = "flower_show_index";
    static constexpr const char* kCollectKey = "flower_collect_index";
    static constexpr const char* kVipCollectKey = "flower_vcollect_index";
    static constexpr const char* kVipKeyPrefix = "flower_vip";
    static constexpr const char* kResetKey = "flower_reset";

    static constexpr int kSeasonLevels = 200;
    static constexpr int kStageLevels = 10;
    static constexpr int kStages = 20;
    static constexpr int kFirstLevel = 36;
    static constexpr int kNoReward = -1;

    static constexpr std::array<int32_t, kStages> kFreeRewards{3, -1, 4, -1, 6, -1, 5, -1, 3, -1,
                                                               4, -1, 5, -1, 6, -1, 3,  6, 1, 0};
    static constexpr std::array<int32_t, kStages> kVipRewards{3, 5, 4, 4, 6, 0, 5, 2, 3, 3,
                                                              4, 1, 5, 4, 6, 5, 3, 6, 1, 0};

    // The season: 0 for none, or for a damaged (negative) value.
    static int season();
    static void setSeason(int season);
    static std::string vipKey(int season);
    static bool isVip();
    static void setVip();
    static int collectIndex();
    static void setCollectIndex(int index);
    static int vipCollectIndex();
    static void setVipCollectIndex(int index);
    static bool isResetPending();
    static void setResetPending(bool pending);

    // Levels into the season minus one: current level - 200s - 1 (64-bit: no season or level
    // overflows it).
    static int64_t levelsIntoSeason(int level, int season);
    // The completed stages n = levelsIntoSeason / 10, truncated toward zero, kept within the
    // int range (it leaves 0..20 while the level is outside the season).
    static int stageCount(int level, int season);
    // n as every rule uses it: 0..20.
    static int reachedStages(int level, int season);
    // The stages of the current level and season.
    static int currentStage();
    static int reachedStages();

    // The current level is past the season's last level.
    static bool isSeasonOver();
    // From level 36 on.
    static bool shouldShow();
    // The stage's progress k (0..10) the panel and icon show for `level`: (level - 1) mod 10,
    // where 0 reads 0 on a season's first level and 10 on every other stage's first level.
    static int stageProgress(int level);
    // The last level of the stage `level` is in (45 -> 50, 50 -> 50, 51 -> 60), 64-bit.
    static int64_t stageLastLevel(int level);

    // Free rewards of the open free stages, plus (VIP, at least 10 levels in) the VIP rewards of
    // the open VIP stages.
    static int claimableCount();
    // Any open free stage with a reward, or (anyVip or VIP) any open VIP stage.
    static bool hasUnclaimedReward(bool anyVip);

    // Grants every open free (and, when VIP, VIP) stage's reward and raises the indexes to n,
    // in one store batch. Nothing is stored when there is nothing to pay.
    static FarmPassClaim claimAll();

    // The season change the closing panel makes once the season-end popup was answered:
    // the next season with both indexes at 0 (one batch). False when none was pending.
    static bool startNextSeasonIfPending();
};

}  // namespace game
