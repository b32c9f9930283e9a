#pragma once
// A view of the whole inventory at once: every item's icon with its count, or with the time
// left for the timed items (unlimited boosters, the coin bonus, unlimited lives), in a grid of
// six columns. A snapshot taken when it opens; its close button closes it.
//
// Layout (layout-name entries): the root of entry 2232, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the close button (5); the cells are added to the panel under the name
// "item".
#include <string>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerInventoryOverview : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2232;
    static constexpr const char* kCellName = "item";
    static constexpr float kCellScale = 0.6f;

    // The cell of item i: six columns 90 apart from x 80, rows 100 apart from y 333 down.
    static engine::Vec2 cellPosition(int item);
    // What the cell of the item shows instead of its amount: the time left of timed items
    // ("" for counted ones).
    static std::string cellTimeText(GameItem item);

    ENGINE_CREATE_FUNC(LayerInventoryOverview)
    bool init() override;
    const char* typeName() const override { return "LayerInventoryOverview"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The cell of an item, or null for items without an icon.
    engine::Node* cell(GameItem item) const;

private:
    void buildGrid();
    engine::Node* cells_[kGameItemCount] = {};
};

}  // namespace game
