#pragma once
// The quest reward popup. For now only its least form: it collects the rewards the quest
// widget hands it (each with its icon), shows them, and grants them when claimed. The level
// screens build the popup itself (layout, timeline, claim button).
//
// A reward handed to it is never lost: when the popup leaves the scene unclaimed (the lobby
// closed, the scene changed) it grants what it holds at that moment.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/app/GameItem.h"

namespace game {

class LayerQuestReward : public engine::Layer {
public:
    static constexpr const char* kCheckShowLayerNotification = "check_show_layer";
    static constexpr float kIconScale = 1.2f;
    static constexpr float kIconSeconds = 1.0f;
    static constexpr int kIconSpacing = 160;

    ENGINE_CREATE_FUNC(LayerQuestReward)
    bool init() override;
    ~LayerQuestReward() override;
    const char* typeName() const override { return "LayerQuestReward"; }

    // Adds the item's icon at `position` (world) and keeps the reward.
    void addReward(GameItem item, int count, const engine::Vec2& position);
    // Makes the popup visible and moves every icon to its place.
    void show();
    // Grants every reward held, clears the quest's pending flag, posts "check_show_layer" and
    // closes.
    void claim();

    const std::vector<Item>& rewards() const { return rewards_; }
    void onExit() override;

private:
    void grantAll();

    std::vector<Item> rewards_;
    std::vector<engine::RefPtr<engine::Node>> icons_;
};

}  // namespace game
