/*
 * Keeps the count of free video views with its refill timer, rolls the offer a video pays, and
 * pays it. The rules are pure functions of a state and a clock value (changed, regenerated,
 * rolledOffer); the other methods feed them the stored values and the local clock. An offer goes
 * from roll() into offer_, from there into the store when the video is asked for, and payVideo()
 * pays that stored copy.
 */
#include "game/rewards/FreeCoinsViews.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/VideoRewardWatcher.h"

namespace game {

// The offer last rolled or paid, held in memory only; the one a requested video will pay is kept
// under kAskedKey.
FreeCoinsViews::Offer FreeCoinsViews::offer_;

namespace {

constexpr GameItem kBoosters[] = {GameItem::preLevelBoosterA, GameItem::preLevelBoosterB, GameItem::undo};
constexpr int kBaseCoins = 1000;
constexpr int kCoinStep = 50;
constexpr int kCoinSteps = 4;
constexpr int kBoosterPercent = 79;
constexpr int kDoubleUndoPercent = 27;

// A remainder that stays in 0..n-1 for a clock value below 0 as well.
int slotOf(int64_t value, int n) { return static_cast<int>(((value % n) + n) % n); }

// Accepts what rolledOffer() can put in a coin slot: 1000, 1050, 1100 or 1150.
bool isDrawnCoins(int coins) {
    return coins >= kBaseCoins && coins < kBaseCoins + kCoinStep * kCoinSteps && (coins - kBaseCoins) % kCoinStep == 0;
}

bool isBooster(GameItem item) {
    return std::find(std::begin(kBoosters), std::end(kBoosters), item) != std::end(kBoosters);
}

int mostPieces(GameItem booster) { return booster == GameItem::undo ? 2 : 1; }

}  // namespace

// Using the last view starts the timer: 1 view and delta -1 give 0 views and start = now. With
// views still left, start is untouched, so a timer at 0 stays stopped. The sum is 64-bit so that a
// large delta cannot overflow before the clamp.
FreeCoinsViews::State FreeCoinsViews::changed(State state, int delta, int64_t now) {
    const int64_t sum = static_cast<int64_t>(state.views) + delta;
    if (sum < 1) state.start = now;
    state.views = static_cast<int>(std::clamp<int64_t>(sum, 0, kMaxViews));
    return state;
}

FreeCoinsViews::State FreeCoinsViews::regenerated(State state, int64_t now) {
    // A start of 0 means that no timer runs. With views left that is fine; with none, the wait has
    // to begin now or no view would ever come back.
    if (state.start <= 0) {
        if (state.start == 0 && state.views == 0) state.start = now;
        return state;
    }
    // The clock was set back behind the start. Without this the wait would last until the clock
    // caught up; instead it begins again from now, or stops when views are left.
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
        // Moves on by whole periods only, so the part already waited still counts: after one and a
        // half periods one view is added and half a period remains. It is worked out from the
        // saved start because changed() sets start to now when the sum is still 0.
        state.start = start + hours * kViewSeconds;
    } else {
        state = changed(state, missing, now);
        // Full again, so the timer stops.
        state.start = 0;
    }
    return state;
}

// The result stays at 0 or above even when the state passed in was not regenerated first and its
// wait is long over.
int64_t FreeCoinsViews::secondsToNextView(State state, int64_t now) {
    if (state.views > 0) return 0;
    return std::max<int64_t>(0, state.start + kViewSeconds - now);
}

FreeCoinsViews::State FreeCoinsViews::stored() {
    const State fresh;
    const int views = getStoredInt(kViewsKey, kMaxViews);
    const int start = getStoredInt(kStartKey, 0);
    // One bad value discards both, since views and start have meaning only as a pair.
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

// Depends on its arguments alone, so the same draws and clock value give the same offer. A coin
// draw of 7 gives 7 % 4 = 3 and 1000 + 3 * 50 = 1150.
FreeCoinsViews::Offer FreeCoinsViews::rolledOffer(const std::array<int, kSlots>& coinDraws, int boosterDraw,
                                                  int64_t now) {
    Offer offer;
    for (int i = 0; i < kSlots; ++i) {
        offer.items[i] = GameItem::coins;
        offer.counts[i] = kBaseCoins + kCoinStep * slotOf(coinDraws[i], kCoinSteps);
    }
    // Remainders 0 to 79 put a booster in place of one slot's coins. A draw of 110 passes with 10,
    // and 110 % 3 = 2 picks undo; the clock then picks the slot, and a clock value ending in 00 to
    // 27 makes it two pieces.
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

// The test for text read back from the store: every slot must hold something rolledOffer() can
// give, with at most one booster in the whole offer.
bool FreeCoinsViews::isRollable(const Offer& offer) {
    int boosters = 0;
    for (int i = 0; i < kSlots; ++i) {
        const GameItem item = offer.items[static_cast<size_t>(i)];
        const int count = offer.counts[static_cast<size_t>(i)];
        if (item == GameItem::coins) {
            if (!isDrawnCoins(count)) return false;
        } else if (!isBooster(item) || count < 1 || count > mostPieces(item) || ++boosters > 1) {
            return false;
        }
    }
    return true;
}

// Writes item and count in turn for each slot, the order parseOffer() reads; two undos make the
// pair 2 and 2.
std::string FreeCoinsViews::format(const Offer& offer) {
    std::string text;
    for (int i = 0; i < kSlots; ++i) {
        if (i > 0) text += kListSeparator;
        text += std::to_string(itemNumber(offer.items[static_cast<size_t>(i)])) + kListSeparator +
                std::to_string(offer.counts[static_cast<size_t>(i)]);
    }
    return text;
}

std::optional<FreeCoinsViews::Offer> FreeCoinsViews::parseOffer(const std::string& text) {
    const std::vector<std::string> parts = splitString(text, kListSeparator, false);
    if (parts.size() != static_cast<size_t>(2 * kSlots)) return std::nullopt;
    Offer offer;
    for (size_t i = 0; i < static_cast<size_t>(kSlots); ++i) {
        // Every part a whole number: a torn or padded text is no offer anyone took.
        if (std::to_string(leadingInt(parts[2 * i])) != parts[2 * i] ||
            std::to_string(leadingInt(parts[2 * i + 1])) != parts[2 * i + 1])
            return std::nullopt;
        // Any number is cast to an item here; isRollable() below turns away those that no offer
        // contains.
        offer.items[i] = static_cast<GameItem>(leadingInt(parts[2 * i]));
        offer.counts[i] = leadingInt(parts[2 * i + 1]);
    }
    if (!isRollable(offer)) return std::nullopt;
    return offer;
}

// Copies the current offer_ into the store, so a roll() made while the video plays does not change
// what it pays. Call it after roll(), or the default offer is what gets written.
void FreeCoinsViews::askVideo() {
    // A kill leaves both the request and the offer it pays, or neither.
    engine::SettingsStore::Batch batch;
    markVideoAsked();
    VideoRewardWatcher::requestVideo(VideoRequestType::freeCoins);
}

void FreeCoinsViews::markVideoAsked() { engine::SettingsStore::instance().setString(kAskedKey, format(offer_)); }

std::optional<FreeCoinsViews::Offer> FreeCoinsViews::askedOffer() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.hasKey(kAskedKey)) return std::nullopt;
    return parseOffer(store.getString(kAskedKey));
}

// Without a stored request nothing is paid, so a second report for the same video finds the key
// gone and answers false. `paid` may be null and is written only on success.
bool FreeCoinsViews::payVideo(Offer* paid) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.hasKey(kAskedKey)) return false;
    const std::optional<Offer> asked = askedOffer();
    const int64_t now = localClockSeconds();
    // Views earned up to now count, even if no refresh has stored them yet.
    const State state = regenerated(stored(), now);
    engine::SettingsStore::Batch batch;
    // Taken with this report whatever it pays (a damaged offer too): the next report is of
    // another video.
    store.remove(kAskedKey);
    if (!asked || state.views <= 0) return false;
    const State used = changed(state, -1, now);
    setStoredInt(kViewsKey, used.views);
    setStoredInt(kStartKey, clampToInt(used.start));
    for (int i = 0; i < kSlots; ++i) ItemInventory::addCount(asked->items[i], asked->counts[i]);
    // A failed commit is only logged: the grants stand in memory, so the caller is still told that
    // the video paid.
    if (!batch.commit())
        engine::EngineLog::instance().write("free coins video paid in memory only: the store could not keep it");
    offer_ = *asked;
    if (paid) *paid = *asked;
    return true;
}

void FreeCoinsViews::resetStatics() { offer_ = Offer{}; }

}  // namespace game
