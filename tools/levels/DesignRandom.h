#pragma once
// The generator's own random numbers: splitmix64, small, fast and the same on every
// platform, so a level's bytes depend only on its number.
#include <cstdint>

namespace levelgen {

inline uint64_t nextRandom(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 0 .. bound - 1; 0 when bound is not positive.
inline int randomBelow(uint64_t& state, int bound) {
    return bound > 0 ? static_cast<int>(nextRandom(state) % static_cast<uint64_t>(bound)) : 0;
}

}  // namespace levelgen
