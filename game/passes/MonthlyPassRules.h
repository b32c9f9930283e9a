#pragma once
// The monthly pass's stored state and its rules: the levels counted this month, the claimed
// slots of the free and the VIP track, the VIP mark and the month the pass belongs to.
//
// Stored: "monthly_finished_level" (levels won this month at level 67 or more; a damaged or
// negative value reads as 0), "monthly_collected" and "monthly_collected_vip" (a "1" or "0"
// per slot joined by "*"; short lists read as unclaimed), "monthly_vip" (1 while this month's
// VIP track is bought) and "monthly_index" (the month 1..12 of the pass; anything else reads
// as not set yet, and the current month is stored at the next use).
//
// Paid once: a claim stores its slot's mark and grants the slot's goods in one store batch,
// so a kill at any write either pays the slot with its mark or leaves it unclaimed; the reward
// list popup shown afterwards only displays it.
//
// A new month (found when the lobby icon is bound, when a panel opens, at a claim or at a win)
// clears every key of the pass and takes away the month's bonus items 33..36, whether the
// month changed at launch or while the game runs.
#include <array>
#include <string>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

class MonthlyPassRules {
public:
    MonthlyPassRules() = delete;

    static constexpr const char* kFinishedKey = "monthly_finished_level";
    static constexpr const char* kCollectedKey = "monthly_collected";
    static constexpr const char* kCollectedVipKey = "monthly_collected_vip";
    static constexpr const char* kVipKey = "monthly_vip";
    static constexpr const char* kMonthKey = "monthly_index";
    // Posted after a claim and when the panel closes; the lobby icon redraws.
    static constexpr const char* kIconNotice = "update_monthly_icon";

    static constexpr int kSlots = 30;
    static constexpr int kLevelsPerSlot = 10;
    static constexpr int kFirstLevel = 67;
    static constexpr int kAllReached = kSlots * kLevelsPerSlot;

    struct Reward {
        GameItem item = GameItem::none;
        int count = 0;
    };
    enum class Track { free, vip };
    // Counts by item number.
    using ItemSums = std::array<int, kGameItemCount>;

    static Reward reward(Track track, int slot);

    // Counts the win of `level` (the current level, before it is raised), inside the win's
    // batch: from level 67 on, one more level this month.
    static void addFinishedLevel(int level);
    static int finishedLevels();
    // finishedLevels() / 10: slots below it are reached.
    static int currentStep();
    static bool isReached(int slot);
    static void setVip();
    static bool isVip();
    // Whether the pass is offered at `level` (above 66).
    static bool shouldShow(int level);
    // The stored month; when none is stored, the current month is stored and answered.
    static int monthIndex();
    // Every slot of the month is reached: the icon says the pass is done. (Not a window of
    // levels by the month's number, which told a January player past level 400 the pass was
    // done while its slots were still coming.)
    static bool isComplete();

    // The claimed marks of a stored track: a mark per piece (its leading number not 0), at
    // least 30 and at most kLongestStoredList, the rest of a longer list dropped.
    static std::vector<bool> parseCollected(const std::string& stored);
    static std::string formatCollected(const std::vector<bool>& marks);
    static std::vector<bool> collected(Track track);
    static bool isClaimed(Track track, int slot);
    // Reached slots not yet claimed: the free track, and the VIP track too while it is bought.
    static int claimableCount();
    static bool isClaimable(Track track, int slot);
    // Stores the slot's mark with its goods in one batch; false (nothing stored) when the slot
    // is not claimable now.
    static bool claim(Track track, int slot);

    // From level 67 on, in a month other than the pass's: reset(). Whether it reset.
    static bool renewMonth(int level);
    // Clears every key of the pass and the counts of items 33..36, in one batch.
    static void reset();

    // The VIP track's goods, split at the current step: slots reached (now) and the rest
    // (later). Item 37 counts as each of 33..36.
    static void vipSums(ItemSums& now, ItemSums& later);
};

}  // namespace game
