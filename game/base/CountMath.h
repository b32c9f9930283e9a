#pragma once
// Sums of stored counts (coins, items, dice, tickets, end times). They are taken in 64 bits
// so that a large grant never wraps into a negative number that a floor would then turn
// into a wiped balance.
#include <cstdint>
#include <limits>

namespace game {

inline constexpr int clampToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

// value + delta, never below 0, at most INT32_MAX.
inline constexpr int flooredSum(int value, int64_t delta) {
    int64_t sum = static_cast<int64_t>(value) + delta;
    return sum < 0 ? 0 : clampToInt(sum);
}

// value + delta at most INT32_MAX and at least INT32_MIN (counts without a floor).
inline constexpr int saturatedSum(int value, int64_t delta) { return clampToInt(static_cast<int64_t>(value) + delta); }

}  // namespace game
