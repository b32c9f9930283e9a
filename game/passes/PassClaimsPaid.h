#pragma once
// What the season passes' claimed marks have paid, per item number, read from the store: the
// monthly pass's claimed free and VIP slots (item 37 counted as each of 33..36) and the farm
// pass's free and VIP stages below their claim indexes in the stored season. A claim stores
// its mark together with its goods, so whatever stopped the game, the goods gained between two
// moments cover what the marks gained in between paid (less what was spent), and a mark never
// stands without its goods: the crash-consistency run's store check compares the two.
#include <array>
#include <cstdint>

#include "game/base/GameItem.h"

namespace game {

using PassPay = std::array<int64_t, kGameItemCount>;

// The pay of every claimed mark of both passes, summed per item number.
PassPay passClaimsPaid();

// Whether a claim of either pass can pay item `number` (the kinds worth comparing).
bool passesPayItem(int number);

}  // namespace game
