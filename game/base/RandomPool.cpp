#include "game/base/RandomPool.h"

#include <cstdint>
#include <cstdlib>

#include "engine/services/Clock.h"

namespace game {

std::vector<int> RandomPool::numbers;

int RandomPool::next() {
    if (!numbers.empty()) {
        const int value = numbers.back();
        numbers.pop_back();
        return value;
    }
    const engine::TimeOfDay time = engine::Clock::instance().timeOfDay();
    // Wraps on purpose: only the low 32 bits of the millisecond count make the seed.
    const uint32_t seed = static_cast<uint32_t>(time.seconds) * 1000u + static_cast<uint32_t>(time.microseconds);
    std::srand(seed);
    return std::rand();
}

}  // namespace game
