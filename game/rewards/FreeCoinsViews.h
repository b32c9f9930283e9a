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
// The offer on show (three slots of coins, one of them a booster in most rolls) is kept in
// memory: it is rolled again whenever the panel opens. The offer the player took by asking for
// a video is stored, in the same transaction as the request ("free_coins_video_offer": item
// and amount of each slot joined by "*"), because the host's report of the video may come
// after the game was killed and relaunched; the transaction that pays the video removes it.
// A stored offer no roll can give reads as no video asked for.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/base/GameItem.h"

namespace game {

class FreeCoinsViews {
public:
    static constexpr const char* kViewsKey = "free_coins_w_times";
    static constexpr const char* kStartKey = "free_coins_add_start_time";
    static constexpr const char* kAskedKey = "free_coins_video_offer";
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

    // Whether some roll gives `offer` (coins of a drawn amount, at most one booster).
    static bool isRollable(const Offer& offer);
    // The stored form of an offer, and back; nullopt for a text that holds no rollable offer.
    static std::string format(const Offer& offer);
    static std::optional<Offer> parseOffer(const std::string& text);

    // --- payment ------------------------------------------------------------------------------
    // The watch button: the offer on show is stored as the one asked for, together with the
    // request of the video. Only a video asked for is paid.
    static void askVideo();
    // Stores the offer on show as asked for (inside the caller's transaction when there is one).
    static void markVideoAsked();
    // The offer asked for, read back from the store; nullopt when none (or a damaged one) is.
    static std::optional<Offer> askedOffer();
    static bool isVideoAsked() { return askedOffer().has_value(); }
    // Pays the asked-for offer of a finished video: one view used, the three goods credited and
    // the asked-for offer removed, in one store transaction; the paid offer is then the one in
    // memory, for the popup. Nothing is paid when no video was asked for or no view is left; a
    // second report of the same video finds nothing asked. Answers whether it paid; `paid`
    // receives what it paid.
    static bool payVideo(Offer* paid = nullptr);

    static void resetStatics();

private:
    static Offer offer_;
};

}  // namespace game
