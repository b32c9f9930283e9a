#pragma once
// The property board's big reward: with every building standing, the popup over the board shows
// the coins (40000 and the extra coins of the board) and its collect button pays them and starts
// a new board in one batch (PropertyBoardRules::collectBigReward), once however often it is
// tapped; `collected` then lets the board show the new board. While the buildings stand
// uncollected the board opens it again at every opening.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of
// "title_label"), "message", the "reward" picture with its "amount" and the collect button
// "btn_collect" ("Text").
#include <functional>

#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerPropertyBoardBigReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2031;
    static constexpr const char* kNodeName = "property_board_big_reward";
    static constexpr int kCollectTag = 1;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 442;
    static constexpr int kMessageRow = 443;
    static constexpr int kCollectRow = 444;

    static LayerPropertyBoardBigReward* create(std::function<void()> collected);
    bool initWith(std::function<void()> collected);
    const char* typeName() const override { return "LayerPropertyBoardBigReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* collectButton() const { return collect_; }
    engine::Text* amountLabel() const { return amount_; }

private:
    std::function<void()> collected_;
    engine::Widget* collect_ = nullptr;
    engine::Text* amount_ = nullptr;
};

}  // namespace game
