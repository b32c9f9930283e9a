#include "game/economy/QuestRewards.h"

#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

std::vector<int> storedPairs() { return loadConfigList(QuestRewards::kUnpaidKey, 0); }

}  // namespace

std::vector<Item> QuestRewards::unpaid() {
    const std::vector<int> values = storedPairs();
    std::vector<Item> rewards;
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        if (values[i] < 0 || values[i + 1] < 1) continue;
        rewards.push_back(Item{gameItem(values[i]), values[i + 1]});
    }
    return rewards;
}

void QuestRewards::add(Item reward) {
    std::vector<int> values = storedPairs();
    // A damaged odd count would pair this reward's amount with the wrong item.
    if (values.size() % 2 != 0) values.pop_back();
    values.push_back(itemNumber(reward.item));
    values.push_back(reward.amount);
    saveConfigList(kUnpaidKey, values);
}

std::vector<Item> QuestRewards::payAll() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.hasKey(kUnpaidKey)) return {};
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
