#pragma once
// The lives refill popup, shown when no life is left and no unlimited window runs (the lives
// widget and the level-start popup open it, under the node name "LayerLivesRefill"). It shows
// the countdown to the next life and refills to 5 lives for one refill item when the player
// owns one, else for 5000 coins; without the coins it asks the scene for the coin store
// ("show_coins_store") and stays open. A refill closes it and shows a confirmation.
//
// Layout (layout-name entries): the root of entry 2098, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the title ("Text" of 17), the time label (305), the next-life caption
// (2109), the count label (43), the coin box (940, price label 43), the refill box (2104,
// count label 155), the close button (5, tag 0) and the refill button (2112, tag 1, label
// "Text").
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerLivesRefill : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2098;
    static constexpr int kRefillPrice = 5000;
    static constexpr const char* kNodeName = "LayerLivesRefill";
    // The confirmation shown after a refill, and its z-order in the popup's parent.
    static constexpr const char* kConfirmationLayout = "nt_chic_height.csb";
    static constexpr int kConfirmationZOrder = 20;

    static constexpr int kRefillTag = 1;

    ENGINE_CREATE_FUNC(LayerLivesRefill)
    bool init() override;
    const char* typeName() const override { return "LayerLivesRefill"; }

    void refreshView();
    void onSecondTick(float dt);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Text* timeLabel() const { return timeLabel_; }
    engine::Text* countLabel() const { return countLabel_; }
    engine::Text* priceLabel() const { return priceLabel_; }
    engine::Text* refillCountLabel() const { return refillCountLabel_; }
    engine::Node* coinBox() const { return coinBox_; }
    engine::Node* refillBox() const { return refillBox_; }
    engine::Widget* closeButton() const { return closeButton_; }
    engine::Widget* refillButton() const { return refillButton_; }

private:
    void refill();

    engine::Text* timeLabel_ = nullptr;
    engine::Text* nextLifeCaption_ = nullptr;
    engine::Text* countLabel_ = nullptr;
    engine::Text* priceLabel_ = nullptr;
    engine::Text* refillCountLabel_ = nullptr;
    engine::Node* coinBox_ = nullptr;
    engine::Node* refillBox_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Widget* refillButton_ = nullptr;
};

}  // namespace game
