#pragma once
// The rotating sale: a half-hour offer of one of five kinds (SaleKinds), at most one a day.
//
// From level 19 on, each building of the lobby map may start one: when none ever ran, when the
// last one ended a day or more ago, or when the stored end lies further ahead than a sale lasts
// (the clock was set back, or the value is damaged). A running sale is never replaced. The kind
// started is the one started least often so far, a tie going to the lowest kind.
//
// Stored: "sales_endtime" (the sale's end in local-clock seconds, a double, read in 64 bits;
// missing or 0: none ever ran), "sales_type" (its kind), "sales_canshow" (1 once this sale's
// panel opened by itself) and "sales_show_times" + kind (sales of that kind started; every
// reader caps it). A start writes all of them in one batch.
#include <cstdint>
#include <string>

namespace game {

class SaleScheduler {
public:
    SaleScheduler() = delete;

    static constexpr const char* kEndTimeKey = "sales_endtime";
    static constexpr const char* kKindKey = "sales_type";
    static constexpr const char* kShownKey = "sales_canshow";
    static constexpr const char* kShowTimesPrefix = "sales_show_times";

    static constexpr int kFirstLevel = 19;
    static constexpr int kSaleSeconds = 1800;
    // From the end of one sale until the next may start.
    static constexpr int kPauseSeconds = 86400;
    // The counts are compared capped, so a damaged huge one cannot keep its kind away for good
    // while leaving the order of ordinary counts as it is.
    static constexpr int kCountCap = 10000000;

    static std::string showTimesKey(int kind);

    // Starts a sale when one is due; true when it started one.
    static bool tryStartRun();
    // Starts a sale of the least-started kind now.
    static void reset();
    // Sales of `kind` started so far, 0..kCountCap (0 for a kind outside 0..4).
    static int showTimes(int kind);
    static void addShowTimes(int kind);
    // The kind reset() would start now.
    static int nextKind();

    // A sale runs (1..1800 s left) and its panel has not opened by itself yet.
    static bool shouldShow();
    // Marks the panel opened by itself, then asks the lobby for it.
    static void show();
    // Asks the lobby for the stored kind's panel; a kind outside 0..4 opens nothing.
    static void openPanel();

    // Seconds left in the running sale (1..1800), else -1.
    static int remainingSeconds();
    // The stored kind as it is (may lie outside 0..4).
    static int currentKind();
    // The stored end, 0 for none or for a value that cannot be a clock time.
    static std::int64_t endTime();
};

}  // namespace game
