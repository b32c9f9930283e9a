#pragma once
// The coin store: the panel that sells the six coin packs, opened by every scene when a
// feature posts "show_coins_store". It also answers for the pending purchases of every
// product (PendingPurchases.h): a purchase is counted when the host reports it and taken by
// the one-second delivery, so bought goods survive restarts until they are delivered.
//
// Layout (layout-name entries): the root of entry 1672, its entry 1 dimmed; the panel is
// entry 4 of entry 3 with the title ("Text" of 17), the balance ("Text" of 298), the close
// button (5) and in entry 1677 the packs, named entry 1044 followed by 1..6; each pack holds
// its buy button (60, label "Text"), its coins (43 of 162) and a badge (1684, hidden).
#include <string>

#include "engine/ui/Widget.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerCoinStore : public LayerPanel {
public:
    static constexpr int kPackCount = 6;
    static constexpr int kLayoutEntry = 1672;
    // The node name the scenes add the store under.
    static constexpr int kNodeNameEntry = 3149;
    static constexpr int kTitleRow = 14;

    // Coins of packs 1..6 and their shown dollar prices.
    static const int coinsCount[kPackCount];
    static const float storePrice[kPackCount];

    // One more (add) or one fewer (never below 0) pending purchase of the product.
    static void adjustPendingPurchase(int productId, bool add);
    static bool hasPendingPurchase(int productId);
    // "$" and the price of pack 1..6 with two decimals; "" for other packs.
    static std::string priceText(int pack);

    ENGINE_CREATE_FUNC(LayerCoinStore)
    bool init() override;
    const char* typeName() const override { return "LayerCoinStore"; }

    // Shows the wallet's balance with digit grouping.
    void refreshBalance();
    // Tag 0 closes; tags 1..6 ask the host to sell that pack (the store stays open, and a
    // closing store still passes a pack's release on).
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Text* balanceText() const { return balance_; }
    // The buy button of pack 1..6 (null when the layout lacks it), and the close button.
    engine::Widget* buyButton(int pack) const;
    engine::Widget* closeButton() const { return closeButton_; }

protected:
    // The store sits higher than the other panels on tall screens.
    float tallScreenShift() const override;

private:
    engine::Text* balance_ = nullptr;
    engine::Widget* buyButtons_[kPackCount] = {};
    engine::Widget* closeButton_ = nullptr;
};

}  // namespace game
