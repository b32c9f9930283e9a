#pragma once
// The free-coins views and the offer they pay. The player has four views; each paid video
// uses one. Once all four are used the hour starts, and one view comes back every full hour
// (the part of an hour already passed counts on) until there are four again.
//
// Stored: "free_coins_w_times" (views left, 0..4; default 4) and "free_coins_add_start_time"
// (the local-clock second from which the next view is counted; 0 while nothing regenerates).
// A stored view count outside 0..4 or a negative start reads as a fresh install (four views,
// nothing regenerating), so damage never hands out views or stalls them for good.
//
// The offer (three slots of coins, one of them a booster in most rolls) is kept in memory
// only: it is rolled again whenever the panel opens, so nothing of it needs to survive.
#include <array>
#include <cstdint>

#include "game/base/GameItem.h"

namespace game {

class FreeCoinsViews {
public:
    static constexpr const char* kViewsKey = "free_coins_w_times";
    static constexpr const char* kStartKey = "free_coins_add_start_time";
    static constexpr int kMaxViews = 4;
    static constexpr int kViewSeconds = 3600;
    static constexpr int kSlots = 3;

    struct State {
        int views = kMaxViews;
        int64_t start = 0;
        bool operator==(const State&) const = default;
    };

    struct Offer {
        std::array<GameItem, kSlots> items{GameItem::coins, GameItem::coins, GameItem::coins};
        std::array<int, kSlots> counts{0, 0, 0};
        bool operator==(const Offer&) const = default;
    };

    // --- rules on a state (no store) ----------------------------------------------------------
    // The views after `delta`: reaching 0 (or below) starts the hour at `now`.
    static State changed(State state, int delta, int64_t now);
    // The views that came back by `now`. A clock set back (now before the start) stops the
    // hour, and restarts it from now when no view is left: nothing comes back twice.
    static State regenerated(State state, int64_t now);
    // Seconds until the next view comes back (never negative); 0 while views are left.
    static int64_t secondsToNextView(State state, int64_t now);

    // --- stored -------------------------------------------------------------------------------
    static State stored();
    static void store(State state);
    // Brings the stored views up to date with the local clock; answers them.
    static State regenerate();
    static int views() { return regenerate().views; }

    // --- offer --------------------------------------------------------------------------------
    // Each slot's coins are 1000 + 50 * (coinDraws[i] % 4); then, when boosterDraw % 100 is
    // 79 or less, slot now % 3 holds a booster ({3, 4, 2}[boosterDraw % 3]), one piece, or
    // two of the undo booster while now % 100 is 27 or less.
    static Offer rolledOffer(const std::array<int, kSlots>& coinDraws, int boosterDraw, int64_t now);
    // Rolls with rand() (three coin draws, then the booster draw) and keeps it as the offer.
    static const Offer& roll();
    static const Offer& offer() { return offer_; }
    static void setOffer(const Offer& offer) { offer_ = offer; }

    // --- payment ------------------------------------------------------------------------------
    // The watch button asked for a video; only a video asked for is paid.
    static void markVideoAsked() { videoAsked_ = true; }
    static bool isVideoAsked() { return videoAsked_; }
    // Pays the offer of a finished video: one view used and the three goods credited, in one
    // store transaction. Nothing when no video was asked for or no view is left (a second
    // report of the same video). Answers whether it paid; `paid` receives what it paid.
    static bool payVideo(Offer* paid = nullptr);

    static void resetStatics();

private:
    static Offer offer_;
    static bool videoAsked_;
};

}  // namespace game
