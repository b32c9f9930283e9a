#include "host/desktop/RunSeed.h"

#include <cstdlib>
#include <random>

#include "engine/services/Clock.h"
#include "game/base/RandomPool.h"
#include "game/hud/NodeQuest.h"
#include "game/scene/SceneBase.h"

namespace runner {

namespace {

std::mt19937 g_seeds;

// Stands in for the process clock the rules seed from: a new number each time, as the clock
// moves on between two reseeds, but the same numbers in every run of one seed.
unsigned nextSeed() { return static_cast<unsigned>(g_seeds()); }

}  // namespace

void seedRun(uint32_t seed) {
    g_seeds.seed(seed);
    std::srand(seed);
    game::RandomPool::numbers.clear();
    game::SceneBase::poolSeed = nextSeed;
    game::NodeQuest::targetSeed = nextSeed;
    engine::Clock& clock = engine::Clock::instance();
    clock.setFixedUtcOffset(0);
    clock.setFixed(kSeededClockStart);
}

void advanceSeededClock(double seconds) { engine::Clock::instance().advance(seconds); }

}  // namespace runner
