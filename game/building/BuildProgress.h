#pragma once
// The rules of room building on the stored build record alone: what each area holds and costs,
// what is built, what the player can afford, what the purchase popup offers, the purchase and
// the style confirm, and the area reward. The screens (LayerBuildArea and its popups) only
// show what these answer.
//
// The record is "build_config" (BuildRecord): 37 ints joined by "*" (slot 0 the current area, 1 the area
// guide shown, 2..20 area 0's items, 21..35 area 1's, 36 the lobby build-button guide shown).
// An item slot holds 0 (not built), 1 (paid, default look) or style + 1 once a style is
// confirmed. The area reward's paid mark is kept apart from the record, under
// kRewardPaidKeyPrefix followed by the area, so the record's slots keep their meaning.
#include <array>
#include <string>
#include <vector>

#include "game/base/BuildRecord.h"
#include "game/base/GameItem.h"

namespace game {

struct BuildReward {
    GameItem item;
    int count;
};

// What a purchase did.
enum class BuildPurchase { bought, notEnoughStars, notOffered };

class BuildProgress {
public:
    static constexpr const char* kConfigKey = BuildRecord::kKey;
    static constexpr const char* kRewardPaidKeyPrefix = "build_reward_paid_";
    static constexpr int kSlotCount = BuildRecord::kSlots;
    static constexpr int kAreaCount = 2;
    static constexpr int kCurrentAreaSlot = 0;
    static constexpr int kAreaGuideSlot = 1;
    static constexpr int kButtonGuideSlot = 36;
    static constexpr std::array<int, kAreaCount> kItemCounts = {19, 15};
    static constexpr std::array<int, kAreaCount> kFirstItemSlots = {2, 21};
    static constexpr std::array<int, kAreaCount> kItemPrices = {3, 6};
    static constexpr int kStyleCount = 3;
    // Area 0 opens with this item alone on offer, until it is built.
    static constexpr int kFirstOfferedItem = 3;
    static constexpr int kOfferRows = 3;
    static constexpr std::array<BuildReward, 8> kAreaRewards = {{
        {GameItem::coins, 5000},
        {GameItem::wildBubble, 1},
        {GameItem::plusFiveBubbles, 1},
        {GameItem::undo, 1},
        {GameItem::preLevelBoosterD, 1},
        {GameItem::unlimitedBoosterA, 30},
        {GameItem::unlimitedBoosterB, 30},
        {GameItem::unlimitedBoosterC, 30},
    }};

    // The record as stored (a malformed or short list reads as zeros, see loadConfigList).
    static std::vector<int>& configs();
    static void loadConfig();
    static void saveConfig();
    // Forgets the loaded record, so the next use reads the store again (a new launch, a test).
    static void forget();

    // The shown area: slot 0 as 0 or 1 (any other stored value reads as area 0).
    static int currentArea();
    static void setCurrentArea(int area);
    // 0 for an area or item out of range.
    static int itemCount(int area);
    static int itemPrice(int area);
    static int itemSlotValue(int area, int item);
    static bool isItemBuilt(int area, int item);
    static int countBuiltItems(int area);
    static bool isAreaComplete(int area);
    // How much of the area is built, in whole percent (rounded down), and as "built/count".
    static int builtPercent(int area);
    static std::string progressText(int area);
    // The unbuilt items of the current area the star budget buys, in index order.
    static int countAffordableItems();
    static bool isAreaGuideShown();
    static void setAreaGuideShown();
    static bool isButtonGuideShown();
    static void setButtonGuideShown();
    // The lobby build-button guide: not shown yet and more than one item affordable.
    static bool isButtonGuideDue();

    // The purchase popup's rows: up to three unbuilt items of the area in offer order; area 0
    // offers kFirstOfferedItem alone until it is built.
    static std::vector<int> offeredItems(int area);
    // Buys an offered item: with enough stars, the stars and the item's paid mark are stored
    // in one batch; otherwise nothing changes.
    static BuildPurchase buy(int area, int item);
    // Gives a paid item its style (0..2); false for an unbuilt item or a style out of range.
    static bool confirmStyle(int area, int item, int style);

    // The area's reward is due once every item of it is built and it has not been paid.
    static bool isAreaRewardDue(int area);
    static bool isAreaRewardPaid(int area);
    // Pays the area's eight rewards with the paid mark in one batch (area 0 also moves the
    // record on to area 1 there); false, paying nothing, when it is not due.
    static bool payAreaReward(int area);

    // The star budget the items are bought with (StarBalance).
    static int starCount();
};

}  // namespace game
