#pragma once
// The rewards of completed quests that the player has not claimed yet, kept in the store so
// that a process killed between a quest's end and the claim pays them exactly once.
//
// A completed quest adds its reward here in the same transaction that starts the next quest
// (NodeQuest::completeQuest); the claim of the reward popup, or the popup leaving unclaimed,
// grants every reward held and removes them in one transaction. A launch that finds rewards
// held grants them the same way, so a kill at any moment leaves a reward either held or paid.
//
// Stored: "quest_rewards_unpaid", item number and amount pairs joined by "*" (a config list),
// at most kMaxHeld pairs: a reward that would pass them is added to one held of its item, so
// that a run of quests completed at once is still paid whole.
#include <cstddef>
#include <vector>

#include "game/base/GameItem.h"

namespace game {

class QuestRewards {
public:
    static constexpr const char* kUnpaidKey = "quest_rewards_unpaid";
    // One of each item: full, the held rewards always include the item of the next one.
    static constexpr size_t kMaxHeld = kGameItemCount;

    // The rewards held, in the order their quests ended; damaged pairs (an amount below 1, no
    // game item) are left out, and pairs past kMaxHeld are not read.
    static std::vector<Item> unpaid();
    // Holds one more reward (inside the caller's transaction when there is one).
    static void add(Item reward);
    // Grants every reward held and forgets them, together. Answers what it granted.
    static std::vector<Item> payAll();
    // At launch: rewards held by a game that stopped before the claim are granted now.
    static void payLeftUnpaid();
};

}  // namespace game
