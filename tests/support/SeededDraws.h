#pragma once
// Random draws for tests that need many of them: a small linear congruential generator, so
// each seed gives the same long sequence without touching the C library's generator.
#include <functional>

namespace testsupport {

inline std::function<int()> seededDraws(unsigned seed) {
    return [state = seed]() mutable {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    };
}

}  // namespace testsupport
