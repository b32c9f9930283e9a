#include "game/rewards/FreeCoinsViews.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"

namespace game {

FreeCoinsViews::Offer FreeCoinsViews::offer_;
bool FreeCoinsViews::videoAsked_ = false;

namespace {

constexpr GameItem kBoosters[] = {GameItem::preLevelBoosterA, GameItem::preLevelBoosterB, GameItem::undo};
constexpr int kBaseCoins = 1000;
constexpr int kCoinStep = 50;
constexpr int kCoinSteps = 4;
constexpr int kBoosterPercent = 79;
constexpr int kDoubleUndoPercent = 27;

// A remainder that stays in 0..n-1 for a clock value below 0 as well.
int slotOf(int64_t value, int n) { return static_cast<int>(((value % n) + n) % n); }

}  // namespace

FreeCoinsViews::State FreeCoinsViews::changed(State state, int delta, int64_t now) {
    const int64_t sum = static_cast<int64_t>(state.views) + delta;
    if (sum < 1) state.start = now;
    state.views = static_cast<int>(std::clamp<int64_t>(sum, 0, kMaxViews));
    return state;
}

FreeCoinsViews::State FreeCoinsViews::regenerated(State state, int64_t now) {
    if (state.start <= 0) {
        if (state.start == 0 && state.views == 0) state.start = now;
        return state;
    }
    if (now < state.start) {
        state.start = state.views == 0 ? now : 0;
        return state;
    }
    if (state.views >= kMaxViews) return state;
    const int64_t hours = (now - state.start) / kViewSeconds;
    const int missing = kMaxViews - state.views;
    if (hours < missing) {
        const int64_t start = state.start;
        state = changed(state, static_cast<int>(hours), now);
        state.start = start + hours * kViewSeconds;
    } else {
        state = changed(state, missing, now);
        state.start = 0;
    }
    return state;
}

int64_t FreeCoinsViews::secondsToNextView(State state, int64_t now) {
    if (state.views > 0) return 0;
    return std::max<int64_t>(0, state.start + kViewSeconds - now);
}

FreeCoinsViews::State FreeCoinsViews::stored() {
    const State fresh;
    const int views = getStoredInt(kViewsKey, kMaxViews);
    const int start = getStoredInt(kStartKey, 0);
    if (views < 0 || views > kMaxViews || start < 0) return fresh;
    return {views, start};
}

void FreeCoinsViews::store(State state) {
    engine::SettingsStore::Batch batch;
    setStoredInt(kViewsKey, state.views);
    setStoredInt(kStartKey, clampToInt(state.start));
}

FreeCoinsViews::State FreeCoinsViews::regenerate() {
    const State before = stored();
    const State after = regenerated(before, localClockSeconds());
    // A fresh install keeps its keys unwritten until something changes.
    if (!(after == before)) store(after);
    return after;
}

FreeCoinsViews::Offer FreeCoinsViews::rolledOffer(const std::array<int, kSlots>& coinDraws, int boosterDraw,
                                                  int64_t now) {
    Offer offer;
    for (int i = 0; i < kSlots; ++i) {
        offer.items[i] = GameItem::coins;
        offer.counts[i] = kBaseCoins + kCoinStep * slotOf(coinDraws[i], kCoinSteps);
    }
    if (slotOf(boosterDraw, 100) <= kBoosterPercent) {
        const int kind = slotOf(boosterDraw, 3);
        const int slot = slotOf(now, kSlots);
        offer.items[slot] = kBoosters[kind];
        offer.counts[slot] = kBoosters[kind] == GameItem::undo && slotOf(now, 100) <= kDoubleUndoPercent ? 2 : 1;
    }
    return offer;
}

const FreeCoinsViews::Offer& FreeCoinsViews::roll() {
    std::array<int, kSlots> coinDraws{};
    for (int& draw : coinDraws) draw = std::rand();
    const int boosterDraw = std::rand();
    offer_ = rolledOffer(coinDraws, boosterDraw, localClockSeconds());
    return offer_;
}

bool FreeCoinsViews::payVideo(Offer* paid) {
    if (!videoAsked_) return false;
    const int64_t now = localClockSeconds();
    const State state = regenerated(stored(), now);
    if (state.views <= 0) return false;
    videoAsked_ = false;
    const State used = changed(state, -1, now);
    engine::SettingsStore::Batch batch;
    setStoredInt(kViewsKey, used.views);
    setStoredInt(kStartKey, clampToInt(used.start));
    for (int i = 0; i < kSlots; ++i) ItemInventory::addCount(offer_.items[i], offer_.counts[i]);
    if (!batch.commit()) engine::EngineLog::instance().write("free coins video paid in memory only: the store could not keep it");
    if (paid) *paid = offer_;
    return true;
}

void FreeCoinsViews::resetStatics() {
    offer_ = Offer{};
    videoAsked_ = false;
}

}  // namespace game
