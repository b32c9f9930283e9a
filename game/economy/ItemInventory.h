#pragma once
// The inventory: the count of every item, the timed unlimited items, the routing of items
// that another service owns (coins to the wallet, unlimited lives to the lives, event
// currencies to their events), booster unlock levels and prices, and the icon and reward
// nodes that show an item with its amount. Nothing is cached: every call reads the store.
//
// Stored: "booster_count" + item number (default 3; 0 for the percent bonuses 33..37) and
// "unlimitied_booster_end_time" + item number (spelled so; an end time on the local clock).
// Sums are taken in 64 bits: counts never go below 0 and never wrap past INT32_MAX.
//
// A change of a counted item posts "booster_count_change" (item 35 "refresh_level_chest"
// first, item 36 only "refresh_star_chest"). Routed and timed items post nothing here; their
// owners post their own notifications.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/base/GameItem.h"

namespace game {

class ItemInventory {
public:
    static constexpr const char* kCountKeyPrefix = "booster_count";
    static constexpr const char* kUnlimitedKeyPrefix = "unlimitied_booster_end_time";
    static constexpr int kDefaultCount = 3;
    // The four percent bonuses that one allBonuses stands for (each gets its count).
    static constexpr GameItem kPercentBonuses[] = {GameItem::coinRewardBonus, GameItem::lifeIntervalBonus,
                                                   GameItem::levelChestBonus, GameItem::starChestBonus};

    static std::string countKey(GameItem item);
    static std::string unlimitedKey(GameItem item);

    // --- counts -----------------------------------------------------------------------------
    // 14 answers the coin balance and 17 the property-board dice; every other item (any
    // number) its stored counter.
    static int itemCount(GameItem item);
    // Adds n (negative spends; counters never go below 0) by the item's rule.
    static void addCount(GameItem item, int n);
    // The grant entry of chests and event rewards: like addCount for the items it grants,
    // nothing for the others.
    static void addItem(GameItem item, int n);

    // --- timed items ------------------------------------------------------------------------
    // Extends the item's own end time while it runs, else starts it now (no mapping of 3..6).
    static void addUnlimitedSeconds(GameItem item, int seconds);
    // Items 3..6 read the end times of 7..10.
    static int unlimitedSecondsLeft(GameItem item);
    // Items 3..6 read as 7..10; items 0, 2, 11 and 42 are also free on their unlock level.
    static bool isUnlimited(GameItem item);

    // --- boosters ---------------------------------------------------------------------------
    static bool isUnlocked(GameItem item);
    static int unlockLevel(GameItem item);
    // The coin price at the current level (0 for items without one).
    static int coinPrice(GameItem item);
    static int coinPriceAtLevel(GameItem item, int level);

    // --- icons ------------------------------------------------------------------------------
    // A text offset that moves the amount label from the picture's foot to just under it, clear
    // of the badges some pictures carry there (the clock of timed items).
    static constexpr int kAmountUnderPicture = -28;
    // The item's icon with its amount label; an empty node for GameItem::none; null for items
    // without an icon (11, 12, 13, 42, 43, numbers outside the table) or a missing layout.
    static engine::Node* createItemIcon(GameItem item, int amount, int textOffsetY, bool bitmapFont);
    // The icon on a glowing background whose rays turn forever. A reward without an icon
    // gives the background alone.
    static engine::Node* createRewardRaysNode(GameItem item, int amount, int textOffsetY, bool showText,
                                              bool bitmapFont);
    static engine::Node* createRewardRaysNode(Item reward, int textOffsetY, bool bitmapFont);
    // The icon in a looping frame without rays.
    static engine::Node* createRewardNode(GameItem item, int amount, int textOffsetY, bool showText);
    // The text an icon's amount label shows ("" when the item shows none).
    static std::string amountText(GameItem item, int amount);
    // The icon's layout-name entry, or -1 for items without an icon.
    static int iconEntry(GameItem item);

    // --- fly-in (ItemFlyIn.cpp) --------------------------------------------------------------
    // The item's icon (at `scale`, added to `parent` at `from`) flies to `to` along a 1 s curve
    // and the amount is credited by addCount when it arrives. A flight cut short (its parent
    // removed, the scene changed) credits at that moment; an item without an icon, or no
    // parent, is credited at once.
    static void flyItemAndAdd(GameItem item, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                              int amount, float scale);
    // The same flight for an amount credited already: it only shows the item coming.
    static void flyItem(GameItem item, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                        float scale);
    static constexpr float kFlightSeconds = 1.0f;
    // A random control point: the middle of the path pushed to the right of the direction of
    // flight (to its left for the Left form) by 0.15 to 0.35 of its length; two rand() draws,
    // x first.
    static engine::Vec2 curveControlPoint(const engine::Vec2& from, const engine::Vec2& to);
    static engine::Vec2 curveControlPointLeft(const engine::Vec2& from, const engine::Vec2& to);
};

}  // namespace game
