#pragma once
// The board journey's rules tests share a store with a running journey, records written slot
// by slot, a plain path to change point by point, and one comparable row of everything a
// journey action may store or pay (for the kill-at-every-write sweeps).
#include <string>
#include <utility>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/PendingPurchases.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "tests/game/app/EconomyFixture.h"

namespace journeytest {

using game::GameItem;
using Rules = game::BoardJourneyRules;
using Kind = game::BoardJourneyPointKind;

inline constexpr int kStartCoins = 500;
inline constexpr GameItem kWatched[] = {
    GameItem::wildBubble,       GameItem::plusFiveBubbles,  GameItem::undo,
    GameItem::preLevelBoosterA, GameItem::preLevelBoosterB, GameItem::preLevelBoosterC,
    GameItem::preLevelBoosterD, GameItem::journeyCoins};

struct Snapshot {
    std::string record;
    int coins = 0;
    std::vector<int> items;
    std::vector<int> pending;
    bool operator==(const Snapshot&) const = default;
};

inline std::string joined(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "*" : "") + std::to_string(values[i]);
    return text;
}

// A record of zeros but for the given slots.
inline std::vector<int> record(std::vector<std::pair<int, int>> slots) {
    std::vector<int> values(Rules::kConfigSize, 0);
    for (const auto& [slot, value] : slots) values[static_cast<size_t>(slot)] = value;
    return values;
}

// The start, plain points and the landmark, with the given points changed.
inline Rules::PathKinds path(std::vector<std::pair<int, int>> points = {}) {
    Rules::PathKinds kinds{};
    kinds.fill(Kind::plain);
    kinds[0] = Kind::start;
    kinds[Rules::kLandmarkIndex] = Kind::landmark;
    for (const auto& [index, kind] : points) kinds[static_cast<size_t>(index)] = kind;
    return kinds;
}

class JourneyTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setRunLeft(50000);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        Rules::resetStatics();
    }
    void setRunLeft(int left) const {
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + left);
    }
    void setRecord(const std::string& text) const { store().setString(Rules::kConfigKey, text); }
    void setRecord(const std::vector<int>& values) const { setRecord(joined(values)); }
    std::string storedRecord() const { return store().getString(Rules::kConfigKey); }
    int slot(int index) const { return Rules::config()[static_cast<size_t>(index)]; }
    int itemCount(GameItem item) const { return game::ItemInventory::itemCount(item); }
    int coins() const { return game::CoinCounter::count(); }
    Snapshot snapshot() const {
        Snapshot s{storedRecord(), coins(), {}, {}};
        for (GameItem item : kWatched) s.items.push_back(itemCount(item));
        for (int product = 40; product <= 45; ++product) s.pending.push_back(game::PendingPurchases::count(product));
        return s;
    }
    void setWatchedItems(int count) const {
        for (GameItem item : kWatched) setStored(game::ItemInventory::countKey(item), count);
    }
};

}  // namespace journeytest
