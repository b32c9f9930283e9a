#pragma once
// The property board's box pick, owed from a landing on the box cell: four boxes drawn when the
// popup opens, three of them opened by taps, and the collect button (once three are open)
// grants what they hold and clears the owed pick in one batch. Closed before that (or killed),
// the pick stays owed and the board offers it again at its next opening, with new boxes.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of
// "title_label"), the "counter", the boxes "Node_1".."Node_4" (buttons, each with its "mark"
// and an "icon" holder) and the collect button "btn_collect" ("Text").
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerPropertyBoardBoxPick : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2070;
    static constexpr const char* kNodeName = "property_board_box_pick";
    static constexpr int kCollectTag = 5;
    static constexpr int kPicks = 3;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 446;
    static constexpr int kCollectRow = 444;

    static LayerPropertyBoardBoxPick* create(std::function<void()> done);
    bool initWith(std::function<void()> done);
    const char* typeName() const override { return "LayerPropertyBoardBoxPick"; }
    // Tags 0..3 open a box; kCollectTag collects.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* box(int b) const { return boxes_[static_cast<size_t>(b)]; }
    engine::Widget* collectButton() const { return collect_; }
    int opened() const { return static_cast<int>(opened_.size()); }
    // What the four boxes hold, drawn at the opening.
    const std::vector<std::pair<GameItem, int>>& contents() const { return contents_; }

private:
    void open(int b);
    void refreshCounter();

    std::vector<std::pair<GameItem, int>> contents_;
    std::vector<std::pair<GameItem, int>> opened_;
    std::array<engine::Widget*, PropertyBoardRules::kBoxes> boxes_{};
    engine::Widget* collect_ = nullptr;
    engine::Text* counter_ = nullptr;
    std::function<void()> done_;
};

}  // namespace game
