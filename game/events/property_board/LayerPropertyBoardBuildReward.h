#pragma once
// What a new building of the property board paid: its coins, its item and its die in three
// slots. The build stored all of it with the price already (PropertyBoardRules::build); the
// popup only shows it, and its collect button closes it.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of
// "title_label"), the slots "slot_1".."slot_3" and the collect button "btn_collect" ("Text").
#include <functional>

#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerPropertyBoardBuildReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2061;
    static constexpr const char* kNodeName = "property_board_build_reward";
    static constexpr int kCollectTag = 1;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kSlots = 3;
    static constexpr int kTitleRow = 445;
    static constexpr int kCollectRow = 444;

    static LayerPropertyBoardBuildReward* create(const PropertyBoardRules::Build& build, std::function<void()> done);
    bool initWith(const PropertyBoardRules::Build& build, std::function<void()> done);
    const char* typeName() const override { return "LayerPropertyBoardBuildReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Node* slot(int s) const;

private:
    std::function<void()> done_;
};

}  // namespace game
