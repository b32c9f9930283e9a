#pragma once
// An in-level booster button of the play HUD, bound to one item. It shows the stock, the
// coin price when the stock is out, or an infinity sign while the item is unlimited, and a
// press arms the item's ball on the gameplay layer (payment happens when the ball is shot).
#include "engine/core/Node.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"

namespace engine {
class Text;
}

namespace game {

class BoosterButton : public engine::Node {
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

    void attachToLayout(engine::Node* layoutNode, engine::Node* host, GameItem item);
    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);
    void useBooster();
    void onRefreshNotice() { refreshView(); }

    GameItem item() const { return item_; }
    engine::Widget* button() const { return button_; }
    engine::Node* layout() const { return layout_.get(); }
    engine::Text* priceLabel() const { return price_; }
    engine::Text* countLabel() const { return count_; }

private:
    engine::RefPtr<engine::Node> layout_;
    engine::Widget* button_ = nullptr;
    engine::Node* icon_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::Text* count_ = nullptr;
    GameItem item_ = GameItem::none;
};

}  // namespace game
