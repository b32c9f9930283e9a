#pragma once
// What a landing on a surprise cell of the property board drew: board cash, a die or extra
// coins for the big reward, with its picture, its amount and a line on where it went. The
// throw stored the draw already (PropertyBoardRules::throwDice); the popup only shows it, and
// its collect button closes it, after which the board's counters show the amount.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of
// "title_label"), the "picture" plate with "Image1".."Image3" (cash, die, coins; one shows),
// the "amount" and "message" texts and the collect button "btn_collect" ("Text").
#include <functional>
#include <string>

#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerPropertyBoardRandomReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2019;
    static constexpr const char* kNodeName = "ui_monopoly_rand_reward";
    static constexpr int kCollectTag = 1;
    static constexpr int kOpenLastFrame = 20;
    // Title and message rows by kind: cash, die, extra coins.
    static constexpr int kFirstTitleRow = 448;
    static constexpr int kFirstMessageRow = 451;
    static constexpr int kCollectRow = 444;
    static constexpr int kKinds = 3;

    static LayerPropertyBoardRandomReward* create(PropertyBoardRules::RandomReward reward, std::function<void()> done);
    bool initWith(PropertyBoardRules::RandomReward reward, std::function<void()> done);
    const char* typeName() const override { return "LayerPropertyBoardRandomReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // "8,000", "+1" or "+5,000".
    static std::string amountText(PropertyBoardRules::RandomReward reward);
    engine::Text* amountLabel() const { return amount_; }
    engine::Widget* collectButton() const { return collect_; }
    engine::Node* picture(int kind) const;

private:
    std::function<void()> done_;
    engine::Text* amount_ = nullptr;
    engine::Widget* collect_ = nullptr;
};

}  // namespace game
