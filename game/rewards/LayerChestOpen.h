#pragma once
// The opening of a full level chest or star chest: the chest comes in ("init", "whereabouts",
// then "standby"), the first tap opens it ("oppen1", "oppen2", sparkles, its three slots
// showing one by one and wobbling), the second tap collects it and the popup goes. The chest
// icons open it through the panel directory (setChestKind); the lobby opens it again, from
// its arrival popups, for a chest the game stopped before collecting (showWaitingChest).
//
// What it holds is drawn when the icon opens it and kept in ChestContents, in the icon's
// transaction; the collect grants it there (items to the inventory, coins to the wallet) and
// only then flies the coins, which show what was paid. A popup that goes before the collect
// grants nothing, and its chest waits in the store.
//
// Layout (layout-name entries): the root of entry 1697 with its timeline (opens with 0..20,
// the opening with 30..196, the collect with 300..320); entry 1 dimmed; on the panel (entry 4
// of entry 3): the button (20, label "Text"), the chest holder (345) and the slots group
// (1124) with the slots 1704 followed by 1..3, each with its icon holder (1705) and effect
// holder (1706).
#include <array>

#include "engine/skeleton/SkeletonNode.h"
#include "game/rewards/ChestContents.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelDirectory.h"

namespace game {

class LayerChestOpen : public LayerPanel {
public:
    // The node name the chest icons add it under.
    static constexpr const char* kNodeName = kChestOpenNodeName;

    static constexpr int kLayoutEntry = 1697;
    static constexpr int kButtonEntry = 20;
    static constexpr int kChestHolderEntry = 345;
    static constexpr int kSlotsEntry = 1124;
    static constexpr int kSlotEntry = 1704;
    static constexpr int kIconHolderEntry = 1705;
    static constexpr int kEffectHolderEntry = 1706;
    static constexpr int kSparklesEntry = 1135;
    static constexpr int kSlots = 3;

    static constexpr int kOpenRow = 35;
    static constexpr int kCollectRow = 36;
    // The one button; the load-failure's button (the close tag) only closes.
    static constexpr int kButtonTag = 1;

    static constexpr const char* kLevelChestSkeleton = "sus_young/sus_castle/chest_blue.skel";
    static constexpr const char* kLevelChestAtlas = "sus_young/sus_castle/chest_blue.atlas";
    static constexpr const char* kStarChestSkeleton = "sus_young/sus_come/chest_purple.skel";
    static constexpr const char* kStarChestAtlas = "sus_young/sus_come/chest_purple.atlas";

    // When the button shows after the chest came in, and when it shows again once opened.
    static constexpr float kButtonShowsAt = 1.4f;
    static constexpr float kCollectShowsAt = 2.4051f;

    ENGINE_CREATE_FUNC(LayerChestOpen)
    bool init() override;
    const char* typeName() const override { return "LayerChestOpen"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // A new chest of the kind (non-zero: the purple star chest, 0: the blue level chest):
    // draws its slots, keeps them in ChestContents (in the caller's transaction) and shows it.
    void setChestKind(int kind);
    // A chest that waits in ChestContents, shown as it was drawn; the popup posts
    // "check_show_layer" when it goes, as the lobby's arrival popups do.
    void showWaitingChest(const ChestDraw& chest);

    bool isPurple() const { return chest_.kind != 0; }
    bool isOpened() const { return opened_; }
    bool isCollected() const { return collected_; }
    const ChestDraw& contents() const { return chest_; }
    engine::Widget* button() const { return button_; }
    engine::SkeletonNode* chestSkeleton() const { return skeleton_; }
    engine::Node* slot(int i) const { return slots_[static_cast<size_t>(i)]; }

private:
    void present();
    void fillSlot(int i, GameItem item, int amount);
    void open();
    void collect();
    void leave();
    void showButton(int row);
    void playChest(const char* animation, bool loop, float timeScale);

    ChestDraw chest_;
    engine::Widget* button_ = nullptr;
    engine::Node* chestHolder_ = nullptr;
    std::array<engine::Node*, kSlots> slots_{};
    engine::SkeletonNode* skeleton_ = nullptr;
    bool opened_ = false;
    bool collected_ = false;
    bool waiting_ = false;
};

}  // namespace game
