#pragma once
// The coin wallet, the coin widget and the coin fly-in.
//
// Wallet: the balance in the stored int "goldCount" (default 5000). Sums are taken in 64 bits:
// the balance never goes below 0 and saturates at INT32_MAX instead of wrapping. Every change
// posts "gold_count_change".
//
// Widget: a controller node bound to a node of its host's layout that shows the balance with
// digit grouping, follows "gold_count_change" and posts "show_coins_store" when its button is
// tapped. Binding also sets endPos, where flying coins land.
//
// Fly-in: twelve coins fly from a point to the widget and the amount is credited as they land
// (amount / 12 per coin, the remainder after the last). A coin or the remainder whose flight
// is cut short (its parent removed, the scene changed) is credited at that moment instead.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ui/HudWidget.h"

namespace game {

class NodeFlyingReward;

class CoinCounter : public HudWidget {
public:
    static constexpr const char* kBalanceKey = "goldCount";
    static constexpr int kDefaultBalance = 5000;

    // Layout-name entries: the widget's timeline, its button, the flying coin.
    static constexpr int kWidgetTimelineEntry = 297;
    static constexpr int kButtonEntry = 298;
    static constexpr int kCoinEntry = 299;
    // Flying coins land on the coin icon at the widget's left end, this far from its anchor.
    static constexpr float kEndOffsetX = -84.0f;

    static constexpr int kFlyingCoins = 12;
    static constexpr float kCoinFlightSeconds = 1.5f;
    static constexpr int kCoinZOrder = 11;

    // --- wallet -----------------------------------------------------------------------------
    static int count();
    static void addCount(int delta);

    // --- fly-in -----------------------------------------------------------------------------
    // Nothing is credited at the call; without a parent the whole amount is credited at once.
    static void flyCoinsAndAdd(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount);
    // The same flight for coins credited already: it only shows them coming. The counters
    // leave `shown` of those coins out of the total they show until the coins carrying them
    // land, so the total counts up as they arrive rather than before they set off; the wallet
    // itself is not touched.
    static void flyCoins(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int shown = 0);
    // The total the counters show: the wallet less the coins still in flight to them.
    static int shownCount();
    // For coins credited already that another picture shows on their way: the counters leave
    // them out of their total until the returned carrier lands, or leaves the scene unlanded.
    // Null (and nothing held) for no coins or no carrier.
    static NodeFlyingReward* holdShown(int coins);
    // A random control point: the middle of the path pushed to the left of the direction of
    // flight by 0.15 to 0.35 of its length (two rand() draws, x first).
    static engine::Vec2 curveControlPoint(const engine::Vec2& from, const engine::Vec2& to);
    // World position the last bound widget receives coins at; (0, 0) until one is bound.
    static engine::Vec2 endPos;

    // --- widget -----------------------------------------------------------------------------
    ENGINE_CREATE_FUNC(CoinCounter)
    ~CoinCounter() override;
    const char* typeName() const override { return "CoinCounter"; }

    void refreshView() override;
    void onCoinsChanged();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_.get(); }
    engine::Text* label() const { return label_.get(); }

protected:
    // Binding again moves the landing point of flying coins to the new node.
    void bindLayout(engine::Node* layoutNode) override;

private:
    static void flyCoinsCrediting(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                                  bool credits);
    static void releaseShown(int coins);

    // Coins credited already whose flight has not landed yet (display only, never stored).
    static int inFlight_;

    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> label_;
};

}  // namespace game
