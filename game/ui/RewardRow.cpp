/*
 * Computes where one reward of a row stands, spreading the row around x 360.
 */
#include "game/ui/RewardRow.h"

#include "game/base/CommonHelpers.h"

namespace game {

engine::Vec2 rewardRowPosition(int count, int index) {
    const float y = isTallScreen() ? 690.0f : 610.0f;
    static constexpr float kThree[3] = {210, 360, 510};
    float x = 360;
    if (count == 2) {
        x = index == 0 ? 260.0f : 460.0f;
    } else if (count == 3) {
        x = kThree[index < 0 ? 0 : (index > 2 ? 2 : index)];
    } else if (count >= 4) {
        // For four, the first three shift by -75 to 135, 285 and 435, and index 3 gives 450 - 300
        // - 75 + 510 = 585.
        x = index < 3 ? kThree[index < 0 ? 0 : index] + static_cast<float>((3 - count) * 75)
                      : static_cast<float>(150 * index - 300 - 75 * (count - 3) + 510);
    }
    return {x, y};
}

}  // namespace game
