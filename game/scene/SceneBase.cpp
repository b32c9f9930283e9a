/*
 * Runs what the base scenes have in common: the coin store opened on a notification, the purchase
 * delivery on a one-second tick, and a pool of random numbers topped up from the frame update.
 * init wires these up, and the destructor takes the observer and the tick off again. The pool and
 * the clock that paces it are shared, so scenes updated side by side advance the same clock.
 */
#include "game/scene/SceneBase.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/services/NotificationCenter.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/popups/LayerCoinStore.h"

namespace game {

namespace {

// Frame time of every base scene together, kept within one 0.2 s period.
double g_poolTime = 0;
constexpr double kPoolPeriod = 0.2;

unsigned processClockSeed() { return static_cast<unsigned>(std::clock()); }

}  // namespace

unsigned (*SceneBase::poolSeed)() = processClockSeed;

SceneBase* SceneBase::createScene() { return SceneBase::create(); }

bool SceneBase::init() {
    if (!Scene::init()) return false;
    if (VideoRewardWatcher* watcher = VideoRewardWatcher::create()) addChild(watcher);
    engine::NotificationCenter::instance().addObserver(this, notify::kOpenCoinStore,
                                                       [this] { openCoinStore(); });
    scheduleUpdate();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
    return true;
}

SceneBase::~SceneBase() {
    // The observer's callback holds this scene's pointer, so it must be gone before the scene is.
    engine::NotificationCenter::instance().removeAllObservers(this);
    unschedule(kTickKey);
}

void SceneBase::update(float dt) {
    // The remainder carries over into the next period: 0.19 + 0.05 leaves about 0.04, which is
    // phase 0 and may add a number, while 0.12 is phase 2 and adds none.
    g_poolTime = std::fmod(g_poolTime + dt, kPoolPeriod);
    if (g_poolTime < 0) g_poolTime = 0;
    // Phases 0 and 1 of the four 0.05 s phases of a period.
    const int phase = static_cast<int>(g_poolTime * 20) % 4;
    std::vector<int>& pool = LayerBoardPlay::rands;
    if ((phase == 0 || phase == 1) && pool.size() < kRandomPoolLimit) {
        std::srand(poolSeed ? poolSeed() : 0u);
        const int value = std::rand();
        const int where = std::rand();
        // An empty pool divides by 1, which gives index 0 instead of a division by zero. With
        // three numbers a draw of 7 inserts at index 1. The index stays below the size, so the
        // last number of a filled pool remains last.
        const size_t at = static_cast<size_t>(where) % (pool.empty() ? 1 : pool.size());
        pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(at), value);
    }
}

void SceneBase::openCoinStore() {
    // The store is added under this name, which is how the next call finds it.
    const std::string name = layoutName(LayerCoinStore::kNodeNameEntry);
    // A second "show_coins_store" while the store is open does not stack another store.
    if (!name.empty() && getChildByName(name)) return;
    if (LayerCoinStore* store = LayerCoinStore::create()) addChild(store, 1, name);
}

void SceneBase::onSecondTick(float) { deliverPurchases(); }

}  // namespace game
