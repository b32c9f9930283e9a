#pragma once
// An in-level booster button of the play HUD, bound to one item. It shows the stock, the
// coin price when the stock is out, or an infinity sign while the item is unlimited, and a
// press arms the item's ball on the gameplay layer (payment happens when the ball is shot).
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/ui/HudWidget.h"

namespace engine {
class Text;
}

namespace game {

class BoosterButton : public HudWidget {
public:
    static constexpr int kHolderEntry = 3;
    static constexpr int kButtonEntry = 20;
    static constexpr int kIconEntry = 112;
    static constexpr int kPriceBadgeEntry = 162;
    static constexpr int kCountBadgeEntry = 163;
    static constexpr int kGlowEntry = 168;
    static constexpr int kGlowLayoutEntry = 131;
    static constexpr const char* kNoStockSound = "kvx_cai_cool";

    // The ball slot an item arms: 2 blue, 0 rainbow, 11 bird, 12 fire, 42 magic; -1 otherwise.
    static int ballSlotForItem(GameItem item);

    ENGINE_CREATE_FUNC(BoosterButton)
    ~BoosterButton() override;
    const char* typeName() const override { return "BoosterButton"; }

    // Binds the button to `item`; without a layout node it still joins the host and arms the
    // item on a call to useBooster.
    void attachToLayout(engine::Node* layoutNode, engine::Node* host, GameItem item);
    using HudWidget::attachToLayout;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void useBooster();
    void onRefreshNotice() { refreshView(); }

    GameItem item() const { return item_; }
    engine::Widget* button() const { return button_; }
    engine::Text* priceLabel() const { return price_; }
    engine::Text* countLabel() const { return count_; }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    bool joinsWithoutLayout() const override { return true; }

private:
    engine::Widget* button_ = nullptr;
    engine::Node* icon_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::Text* count_ = nullptr;
    GameItem item_ = GameItem::none;
};

}  // namespace game
