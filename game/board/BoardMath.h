#pragma once
// Small numeric helpers of the board: truncation that cannot overflow, and the modulo every
// random pick uses (the random pool's numbers are not promised to be non-negative, and some
// counts a draw picks among can be zero).
#include <cmath>

namespace game {

// Truncation toward zero, clamped to +-1e9; NaN gives 0.
inline int truncToInt(double v) {
    if (!(v == v)) return 0;
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}

// value mod count in 0..count-1; 0 when count is 0 or less (callers check the count first
// where an empty choice must pick nothing).
inline int nonNegativeModulo(int value, int count) {
    if (count <= 0) return 0;
    const int m = value % count;
    return m < 0 ? m + count : m;
}

// Degrees into [0, 360).
inline double wrapDegrees360(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    return a;
}

}  // namespace game
