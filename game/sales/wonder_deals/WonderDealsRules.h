#pragma once
// The wonder deals' run and stored list, and the taking of deals. Stored: the end time
// "wonder_deals_endtime" (the scheduler's) and "wonderdeals_config" = [current deal, local-clock
// second of the last automatic opening, deal whose purchase is pending], read through the safe
// list reader, so a missing or damaged list reads as [0, 0, 0] and a damaged negative deal
// number as deal 0.
//
// A deal is granted in the same store batch that moves the row on, so a deal is taken once
// whatever stops the game, and a second tap on the same slot finds the next deal current.
#include <cstdint>
#include <vector>

#include "game/base/TimedRun.h"
#include "game/sales/wonder_deals/WonderDealTable.h"

namespace game {

class WonderDealsRules : public TimedRun<WonderDealsRules> {
public:
    static constexpr const char* kEndTimeKey = "wonder_deals_endtime";
    static constexpr const char* kConfigKey = "wonderdeals_config";
    static constexpr int kRunSeconds = 172800;
    static constexpr int kConfigSize = 3;
    static constexpr int kCurrentSlot = 0;
    static constexpr int kShownSlot = 1;
    static constexpr int kPendingSlot = 2;
    // Seconds between two automatic openings, and the level the player must be past.
    static constexpr int kShowIntervalSeconds = 1201;
    static constexpr int kLastLevelWithout = 31;
    // The host message that buys a paid deal, and the product its purchase reports.
    static constexpr int kBuyMessage = 96;
    static constexpr int kProduct = 46;
    // Deals a panel shows at once, the first of them current.
    static constexpr int kRowLength = 7;

    static std::vector<int> config();
    static int currentDeal();
    static int pendingDeal();

    // A new run starts with deal 0 (the scheduler calls it when it starts one).
    static void reset();
    // Due as an arrival popup: a run with at least a second left, past level 31, and 1201 s
    // since the last automatic opening.
    static bool shouldShow();
    static void markShown();

    // Takes the free deal `number` when it is the current one: its goods are credited and the
    // row moves on, in one batch. False (nothing changes) for another deal or a paid one.
    static bool takeFreeDeal(int number);
    // Notes the paid deal `number` as pending and asks the host to buy it; false (nothing
    // sent) when it is not the current deal or not a paid one.
    static bool buyPaidDeal(int number);
    // The delivery of a bought deal, inside the delivery's batch: the pending deal's goods are
    // credited and, when it is still the current deal, the row moves on. Answers the deal.
    static int grantPendingDeal();

    // The price a deal shows ("$2.99"), or "" for a free one.
    static std::string priceText(const WonderDeal& deal);

private:
    static void creditGoods(const WonderDeal& deal);
};

}  // namespace game
