#pragma once
// The in-level item buttons of the play screen: the wild bubble, five extra bubbles and undo.
// Each shows the count of its item, or its coin price when none is left, and on a tap uses
// one or pays the price; applying the item on the board is the host's business, through the
// use handler.
//
// The handler is asked first and may refuse (the board is busy, the item is already armed):
// a refused tap neither pays nor uses anything, so a double tap on a busy board is charged
// once. Too few coins open the coin store and change nothing. While the item is unlimited (on
// its introduction level) a tap uses it for free.
//
// Layout (one per button, its timeline): the button is child 20 of the content node (3), and
// holds the count (163) and price (162) groups, each with a "Text".
#include <functional>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/ui/HudWidget.h"

namespace game {

class LevelItemButton : public HudWidget {
public:
    // True when the item was applied; false refuses the tap.
    using UseHandler = std::function<bool(GameItem item, bool paid)>;

    static constexpr int kContentEntry = 3;
    static constexpr int kButtonEntry = 20;
    static constexpr int kCountEntry = 163;
    static constexpr int kPriceEntry = 162;
    static constexpr uint8_t kLockedOpacity = 128;
    static constexpr const char* kUseSound = "kvx_whi_chicken";

    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void setUseHandler(UseHandler handler) { useHandler_ = std::move(handler); }
    void show() override = 0;
    void hide() override = 0;

    GameItem item() const { return itemKind(); }
    // The price of the next purchase in coins.
    virtual int coinPrice() const = 0;
    bool isShown() const { return shown_; }

    engine::Widget* button() const { return button_.get(); }
    engine::Node* countGroup() const { return countGroup_.get(); }
    engine::Node* priceGroup() const { return priceGroup_.get(); }
    engine::Text* countText() const { return countText_.get(); }
    engine::Text* priceText() const { return priceText_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    virtual int layoutEntry() const = 0;
    virtual GameItem itemKind() const = 0;
    // The frame the button rests on once bound.
    virtual void onAttached() = 0;
    // After a tap that paid or used the item.
    virtual void onUsed(bool paid) = 0;
    void playFrames(int from, int to);
    void setShown(bool shown) { shown_ = shown; }

private:
    void onTap();
    bool apply(bool paid);

    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Node> countGroup_;
    engine::RefPtr<engine::Node> priceGroup_;
    engine::RefPtr<engine::Text> countText_;
    engine::RefPtr<engine::Text> priceText_;
    UseHandler useHandler_;
    bool shown_ = false;
};

// The wild bubble. It costs the level's own price where the level sets one; ordinary levels
// set none (0), and a price of 0 would hand out wild bubbles for nothing, so they cost the
// inventory's price.
class WildBubbleButton : public LevelItemButton {
public:
    static constexpr int kLayoutEntry = 314;
    static constexpr const char* kAttentionSound = "kvx_she_waiter";

    ENGINE_CREATE_FUNC(WildBubbleButton)
    const char* typeName() const override { return "WildBubbleButton"; }
    int coinPrice() const override;
    void show() override;
    void hide() override;
    // A wobble that draws the eye, while the button shows.
    void playAttention();

protected:
    int layoutEntry() const override { return kLayoutEntry; }
    GameItem itemKind() const override { return GameItem::wildBubble; }
    void onAttached() override;
    void onUsed(bool paid) override;
};

// Five extra bubbles; each purchase in coins raises the next price.
class AddFiveBubblesButton : public LevelItemButton {
public:
    static constexpr int kLayoutEntry = 319;

    ENGINE_CREATE_FUNC(AddFiveBubblesButton)
    const char* typeName() const override { return "AddFiveBubblesButton"; }
    int coinPrice() const override;
    void show() override;
    void hide() override;
    int purchaseCount() const { return purchases_; }

protected:
    int layoutEntry() const override { return kLayoutEntry; }
    GameItem itemKind() const override { return GameItem::plusFiveBubbles; }
    void onAttached() override;
    void onUsed(bool paid) override;

private:
    int purchases_ = 0;
};

class UndoButton : public LevelItemButton {
public:
    static constexpr int kLayoutEntry = 309;

    ENGINE_CREATE_FUNC(UndoButton)
    const char* typeName() const override { return "UndoButton"; }
    int coinPrice() const override;
    void show() override;
    void hide() override;

protected:
    int layoutEntry() const override { return kLayoutEntry; }
    GameItem itemKind() const override { return GameItem::undo; }
    void onAttached() override;
    void onUsed(bool paid) override;
};

}  // namespace game
