#pragma once
// The rewards of a completed quest. The quest widget creates the popup, adds the rewards and
// shows it; the claim button pays them out (the held rewards of QuestRewards, in one
// transaction) and shows them flying towards the quest icon (coins as one flight of their
// sum), clears the quest's pending flag and asks the lobby for its next arrival popup. The
// claim acts once.
//
// A reward handed to it is never lost: when the popup leaves the scene unclaimed (the lobby
// closed, the scene changed) it pays what is held at that moment.
//
// Layout (layout-name entries): root 3428, its entry 1 dimmed; the panel is entry 4 of entry
// 3 with the title 17 (label "Text"), the caption "reward_caption" and the claim button
// "btn_claim" (tag 0, label "Text").
#include <vector>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"
#include "game/hud/QuestRewardShowcase.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerQuestReward : public LayerPanel, public QuestRewardShowcase {
public:
    static constexpr int kLayoutEntry = 3428;
    static constexpr float kIconScale = 1.2f;
    static constexpr float kIconSeconds = 1.0f;
    static constexpr double kClaimSeconds = 1.0;
    static constexpr float kFlyScale = 0.6f;

    ENGINE_CREATE_FUNC(LayerQuestReward)
    bool init() override;
    ~LayerQuestReward() override;
    const char* typeName() const override { return "LayerQuestReward"; }

    // Adds the item's icon with rays at `position` (world) under the name "item" and shows
    // the reward, which the quest has stored as held.
    void addReward(GameItem item, int count, const engine::Vec2& position) override;
    // Makes the popup visible and spreads the rewards to their slots.
    void show() override;
    // Pays every reward out, then (after a second) clears the quest's pending flag, posts
    // "check_show_layer" and removes the popup. Only the first call counts.
    void claim();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    const std::vector<Item>& rewards() const { return rewards_; }
    bool isClaimed() const { return claimed_; }
    void onExit() override;

protected:
    // The popup stays while the rewards fly: a second.
    double closeSeconds() const override;

private:
    void grantAll();
    engine::Vec2 flightTarget() const;

    std::vector<Item> rewards_;
    std::vector<engine::RefPtr<engine::Node>> icons_;
    bool claimed_ = false;
};

}  // namespace game
