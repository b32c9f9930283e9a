#pragma once
// Where a row of won goods stands in the middle of the screen, so every reward that stops there
// before flying on (a quest's rewards, a taken deal's goods) lines up the same way.
#include "engine/core/Math.h"

namespace game {

// Reward `index` of `count`: centred rows 150 apart (200 apart for two, at 210/360/510 for
// three), at y 690 on tall screens, else 610.
engine::Vec2 rewardRowPosition(int count, int index);

}  // namespace game
