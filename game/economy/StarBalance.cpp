#include "game/economy/StarBalance.h"

#include <algorithm>

#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"

namespace game {

int StarBalance::count() { return getStoredCount(kKey, 0); }

void StarBalance::add(int n) { setStoredInt(kKey, flooredSum(count(), n)); }

bool StarBalance::trySpend(int cost) {
    const int held = count();
    if (cost < 0 || held < cost) return false;
    setStoredInt(kKey, held - cost);
    return true;
}

void StarBalance::set(int n) { setStoredInt(kKey, std::max(0, n)); }

}  // namespace game
