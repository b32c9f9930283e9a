/*
 * Keeps earned rewards as one flat list of item and amount numbers under a single store key, and
 * turns that list into inventory counts when it is paid. add reads the list through unpaid,
 * changes it and writes it back whole, so a damaged pair disappears at the next add. payAll grants
 * and then removes the key; payLeftUnpaid wraps it for launch and logs what was granted.
 */
#include "game/economy/QuestRewards.h"

#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

// Adds `reward` to the held reward of its item; false when none is held.
bool addToHeld(std::vector<Item>& held, Item reward) {
    for (Item& h : held) {
        if (h.item != reward.item) continue;
        h.amount = saturatedSum(h.amount, reward.amount);
        return true;
    }
    return false;
}

}  // namespace

std::vector<Item> QuestRewards::unpaid() {
    const std::vector<int> values = loadConfigList(kUnpaidKey, 0, 2 * kMaxHeld);
    std::vector<Item> rewards;
    // Testing i + 1 drops a last number that has no partner: five values give two pairs.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        if (!isGameItem(values[i]) || values[i + 1] < 1) continue;
        rewards.push_back(Item{gameItem(values[i]), values[i + 1]});
    }
    return rewards;
}

void QuestRewards::add(Item reward) {
    if (!isGameItem(itemNumber(reward.item)) || reward.amount < 1) return;
    std::vector<Item> held = unpaid();
    if (held.size() >= kMaxHeld) {
        // One reward per item: then there is room, or the item is held already.
        std::vector<Item> merged;
        for (const Item& h : held) {
            if (!addToHeld(merged, h)) merged.push_back(h);
        }
        held.swap(merged);
    }
    if (held.size() >= kMaxHeld) {
        // Still full after merging means the entries are all of different items. As kMaxHeld
        // equals the item count, one of them matches, which is why the result is not checked.
        addToHeld(held, reward);
    } else {
        held.push_back(reward);
    }
    std::vector<int> values;
    for (const Item& h : held) {
        values.push_back(itemNumber(h.item));
        values.push_back(h.amount);
    }
    saveConfigList(kUnpaidKey, values);
}

std::vector<Item> QuestRewards::payAll() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.hasKey(kUnpaidKey)) return {};
    // Spans the grants and the removal. Stored apart, a stop between them would pay the same
    // rewards again at the next launch.
    engine::SettingsStore::Batch batch;
    const std::vector<Item> rewards = unpaid();
    for (const Item& reward : rewards) ItemInventory::addCount(reward.item, reward.amount);
    store.remove(kUnpaidKey);
    if (!batch.commit()) engine::EngineLog::instance().write("quest rewards paid in memory only: the store could not keep them");
    return rewards;
}

void QuestRewards::payLeftUnpaid() {
    if (!engine::SettingsStore::instance().hasKey(kUnpaidKey)) return;
    std::string paid;
    for (const Item& reward : payAll()) {
        paid += ' ';
        paid += std::to_string(itemNumber(reward.item));
        paid += 'x';
        paid += std::to_string(reward.amount);
    }
    engine::EngineLog::instance().write("quest rewards left unclaimed when the game stopped were granted:" +
                                        (paid.empty() ? std::string(" none readable") : paid));
}

}  // namespace game
