#pragma once
// A pre-level booster slot of the level-start popup (items 3..6): shows whether the booster is
// locked, unlimited for a while, selected, for sale or owned, and toggles its selection in
// PreLevelBoosterChoice. A tap on a booster the player has none of buys one for coins (or
// opens the coin store when the coins do not reach) and selects it; deselecting refunds
// nothing, and the bought booster stays in the inventory.
//
// Layout (layout-name entry 395, its timeline; children of the layout node by entry): the
// button (20), the badge (127), the pictures ("<403>1".."<403>4", one per item), the tick
// (398), the selection frame (401), and the price (162), count (163) and timer (402) groups,
// each with a "Text"; by plain name, the lock ("lock_area", a widget over the button that a
// locked slot shows) and the unlock tip ("unlock_tip", with a "Text").
//
// The button of a locked slot takes no touch; the lock over it does, and a tap there tells the
// player at which level the booster unlocks.
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/ui/HudWidget.h"

namespace game {

class LevelStartBoosterSlot : public HudWidget {
public:
    enum class State { locked, unlimited, selected, buy, owned };

    static constexpr int kTimelineEntry = 395;
    static constexpr int kButtonEntry = 20;
    static constexpr int kBadgeEntry = 127;
    static constexpr int kPictureEntry = 403;
    static constexpr int kTickEntry = 398;
    static constexpr int kFrameEntry = 401;
    static constexpr int kPriceEntry = 162;
    static constexpr int kCountEntry = 163;
    static constexpr int kTimerEntry = 402;
    static constexpr const char* kTickKey = "booster_slot_tick";
    static constexpr const char* kLockName = "lock_area";
    static constexpr const char* kUnlockTipName = "unlock_tip";
    static constexpr int kUnlockTipRow = 606;
    static constexpr int kUnlockTipLines = 2;
    static constexpr float kUnlockTipSeconds = 2.5f;
    static constexpr uint8_t kLockedOpacity = 128;
    static constexpr float kPressedScale = 1.05f;
    static constexpr float kPressSeconds = 0.05f;

    // Takes one of a selected booster at the start of the level, unless it is unlimited or
    // none is left. Returns the count before.
    static int consumeBooster(GameItem item);

    ENGINE_CREATE_FUNC(LevelStartBoosterSlot)
    const char* typeName() const override { return "LevelStartBoosterSlot"; }

    // Items 3..6; set before attaching.
    void setItem(GameItem item) { item_ = item; }
    GameItem item() const { return item_; }

    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void onLockTouch(engine::Ref* sender, engine::TouchEventType type);
    // The unlimited timer counts down while it shows.
    void onSecondTick(float dt);

    State state() const;
    bool isSelected() const;

    engine::Widget* button() const { return button_.get(); }
    engine::Node* badge() const { return badge_.get(); }
    engine::Node* picture() const { return picture_.get(); }
    engine::Node* tick() const { return tick_.get(); }
    engine::Node* selectionFrame() const { return frame_.get(); }
    engine::Node* priceGroup() const { return priceGroup_.get(); }
    engine::Node* countGroup() const { return countGroup_.get(); }
    engine::Node* timerGroup() const { return timerGroup_.get(); }
    engine::Text* priceText() const { return priceText_.get(); }
    engine::Text* countText() const { return countText_.get(); }
    engine::Text* timerText() const { return timerText_.get(); }
    engine::Widget* lock() const { return lock_.get(); }
    engine::Node* unlockTip() const { return unlockTip_.get(); }
    engine::Text* unlockTipText() const { return unlockTipText_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    void onTap();
    void setSelected(bool selected);
    void showUnlockTip();

    GameItem item_ = GameItem::preLevelBoosterA;
    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Node> badge_;
    engine::RefPtr<engine::Node> picture_;
    engine::RefPtr<engine::Node> tick_;
    engine::RefPtr<engine::Node> frame_;
    engine::RefPtr<engine::Node> priceGroup_;
    engine::RefPtr<engine::Node> countGroup_;
    engine::RefPtr<engine::Node> timerGroup_;
    engine::RefPtr<engine::Text> priceText_;
    engine::RefPtr<engine::Text> countText_;
    engine::RefPtr<engine::Text> timerText_;
    engine::RefPtr<engine::Widget> lock_;
    engine::RefPtr<engine::Node> unlockTip_;
    engine::RefPtr<engine::Text> unlockTipText_;
};

}  // namespace game
