#pragma once
// What the quest widget hands a completed quest's rewards to: the reward popup, which a
// higher floor defines and the panel directory creates.
#include "engine/core/Math.h"
#include "game/base/GameItem.h"

namespace game {

class QuestRewardShowcase {
public:
    // Adds the item's icon at `position` (world); the quest has stored the reward as held.
    virtual void addReward(GameItem item, int count, const engine::Vec2& position) = 0;
    // Makes the popup visible and spreads the rewards to their slots.
    virtual void show() = 0;

protected:
    ~QuestRewardShowcase() = default;
};

}  // namespace game
