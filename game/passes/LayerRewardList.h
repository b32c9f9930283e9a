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
#include <array>

#include "engine/core/Scene.h"
#include "engine/core/Math.h"
#include "game/base/GameItem.h"

namespace game {

class LayerRewardList : public engine::Layer {
public:
    static constexpr int kItemKinds = 44;

    ENGINE_CREATE_FUNC(LayerRewardList)
    const char* typeName() const override { return "LayerRewardList"; }
    bool init() override;

    // Adds `amount` to the kind's count (several calls for one kind add up).
    void addItem(GameItem item, int amount);
    // Whether any kind has a count above 0.
    bool hasItems() const;
    // Lays the icons out and starts their flight; once the last one lands the popup closes.
    void show();

    // The position of icon `index` among `shown` icons, relative to the centre of the row block:
    // up to six in one row `spacing` apart, more in a first row of six and a second below.
    static engine::Vec2 itemPosition(int index, int shown, int spacing, int rowGap);

    const std::array<int, kItemKinds>& counts() const { return counts_; }

private:
    std::array<int, kItemKinds> counts_{};
};

}  // namespace game
