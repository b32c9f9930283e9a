/*
 * Works out from the passes' stored progress how much of each item their claims have paid, and
 * separately whether their reward tables can pay an item at all. Both answers go through the same
 * helpers, so a bundle is split into its bonuses alike in each.
 */
#include "game/passes/PassClaimsPaid.h"

#include <vector>

#include "game/economy/ItemInventory.h"
#include "game/passes/FarmPassRules.h"
#include "game/passes/MonthlyPassRules.h"

namespace game {

namespace {

using Track = MonthlyPassRules::Track;

void add(PassPay& pay, GameItem item, int64_t count) {
    if (item == GameItem::allBonuses) {
        for (GameItem bonus : ItemInventory::kPercentBonuses) add(pay, bonus, count);
        return;
    }
    const int number = itemNumber(item);
    if (isGameItem(number)) pay[static_cast<size_t>(number)] += count;
}

// Each stage below `index` pays one of its reward in `table`.
void addStages(PassPay& pay, const std::array<int32_t, FarmPassRules::kStages>& table, int index) {
    // The second bound keeps an index above kStages inside the table; 0 or a negative index adds
    // nothing.
    for (int i = 0; i < index && i < FarmPassRules::kStages; ++i)
        if (table[static_cast<size_t>(i)] != FarmPassRules::kNoReward)
            add(pay, static_cast<GameItem>(table[static_cast<size_t>(i)]), 1);
}

}  // namespace

PassPay passClaimsPaid() {
    PassPay pay{};
    for (Track track : {Track::free, Track::vip}) {
        // A monthly reset empties these marks, so the monthly part covers only claims since the
        // last reset. VIP marks count without asking isVip().
        const std::vector<bool> marks = MonthlyPassRules::collected(track);
        for (int slot = 0; slot < MonthlyPassRules::kSlots; ++slot) {
            if (!marks[static_cast<size_t>(slot)]) continue;
            const MonthlyPassRules::Reward goods = MonthlyPassRules::reward(track, slot);
            if (goods.item != GameItem::none) add(pay, goods.item, goods.count);
        }
    }
    addStages(pay, FarmPassRules::kFreeRewards, FarmPassRules::collectIndex());
    addStages(pay, FarmPassRules::kVipRewards, FarmPassRules::vipCollectIndex());
    return pay;
}

bool passesPayItem(int number) {
    if (!isGameItem(number)) return false;
    // Built at the first call and kept: it is filled from the reward tables, not from stored
    // claims, so later claims don't make it stale.
    static const PassPay everything = [] {
        PassPay all{};
        for (Track track : {Track::free, Track::vip})
            for (int slot = 0; slot < MonthlyPassRules::kSlots; ++slot) {
                const MonthlyPassRules::Reward goods = MonthlyPassRules::reward(track, slot);
                // A count of 1 is enough, as only above 0 or not is asked.
                if (goods.item != GameItem::none) add(all, goods.item, 1);
            }
        addStages(all, FarmPassRules::kFreeRewards, FarmPassRules::kStages);
        addStages(all, FarmPassRules::kVipRewards, FarmPassRules::kStages);
        return all;
    }();
    return everything[static_cast<size_t>(number)] > 0;
}

}  // namespace game
