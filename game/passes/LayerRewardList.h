#pragma once
// The popup through which the season passes show what a claim paid: one icon per item kind
// (the counts of one kind summed) in one or two rows, flying to the top left corner, then the
// popup closes itself and an open farm pass panel refreshes.
//
// Display only: the caller stores the claim and grants its goods in one store batch before it
// opens the popup (a popup closed early, a scene change or a killed game then loses nothing
// and pays nothing twice); the popup itself never writes the store.
//
// Use: create, add to the lobby above the caller's panel, addItem() per reward, show() once.
// A popup with no kind above 0 is not shown: the caller drops it.
//
// Layout (layout-name entries): the root of entry 3362, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the title ("Text" of 17); the icons are the panel's children named "item".
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/base/GameItem.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/NodeFlyingReward.h"

namespace game {

class LayerRewardList : public LayerPanel {
public:
    static constexpr int kItemKinds = 44;
    static constexpr int kLayoutEntry = 3362;
    static constexpr int kTitleRow = 560;
    static constexpr int kIconSpacing = 120;
    static constexpr int kRowGap = 0;
    static constexpr float kIconDrop = 65.0f;
    static constexpr float kIconScale = 0.8f;
    static constexpr float kLandedScale = 0.3f;
    static constexpr float kFlightDelay = 1.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kIconStagger = 0.1f;
    // The flying icons' z in the popup's parent: over the lobby's panels, and over the popup
    // when that stands higher.
    static constexpr int kFlyingZ = 5;
    static constexpr const char* kOpenSound = "kvx_cof_trousers";
    static constexpr const char* kFlightSound = "kvx_ass_crazy";
    static constexpr const char* kIconName = "item";
    static constexpr const char* kFlyingName = "reward_list_flying";

    ENGINE_CREATE_FUNC(LayerRewardList)
    const char* typeName() const override { return "LayerRewardList"; }
    bool init() override;
    // No buttons of its own: the popup goes by itself once its icons have flown. Only the
    // load failure standing in for a missing layout has one, which closes it.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Adds `amount` to the kind's count (several calls for one kind add up).
    void addItem(GameItem item, int amount);
    // Whether any kind has a count above 0.
    bool hasItems() const;
    // Lays the icons out and starts their flight; once the last one lands the popup closes.
    // A popup with nothing to show, or not yet added to a parent, removes itself instead.
    void show();

    // The position of icon `index` among `shown` icons, relative to the centre of the row block:
    // up to six in one row `spacing` apart, more in a first row of six and a second below.
    static engine::Vec2 itemPosition(int index, int shown, int spacing, int rowGap);
    // Where the icons land, in the coordinates of the popup's parent (the lobby).
    static engine::Vec2 flightTarget();

    const std::array<int, kItemKinds>& counts() const { return counts_; }
    // The icons laid out by show(), in item order.
    const std::vector<engine::Node*>& shownIcons() const { return shownIcons_; }
    // Whether the flight has started (1 s after show()).
    bool hasFlown() const { return flown_; }

private:
    void flyIcons();
    void landLast();

    std::array<int, kItemKinds> counts_{};
    std::vector<engine::Node*> shownIcons_;
    std::vector<int> shownKinds_;
    // Keeps the claimed coins out of the counters' total until their icon lands.
    engine::RefPtr<NodeFlyingReward> coinHold_;
    bool shown_ = false;
    bool flown_ = false;
};

}  // namespace game
