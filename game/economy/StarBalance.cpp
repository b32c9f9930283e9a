#include "game/economy/StarBalance.h"

#include <algorithm>

#include "engine/services/NotificationCenter.h"
#include "game/base/CountMath.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"

namespace game {

namespace {

// Every counter of stars (the lobby's, the building area's) shows the balance the moment it
// changes, whoever changed it.
void store(int n) {
    setStoredInt(StarBalance::kKey, n);
    engine::NotificationCenter::instance().post(notify::kStarsChanged);
}

}  // namespace

int StarBalance::count() { return getStoredCount(kKey, 0); }

void StarBalance::add(int n) { store(flooredSum(count(), n)); }

bool StarBalance::trySpend(int cost) {
    const int held = count();
    if (cost < 0 || held < cost) return false;
    store(held - cost);
    return true;
}

void StarBalance::set(int n) { store(std::max(0, n)); }

}  // namespace game
