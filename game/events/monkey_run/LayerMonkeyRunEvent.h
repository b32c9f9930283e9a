#pragma once
// The monkey-run event. For now only its least form: the tickets its shop's packs pay, and
// the purchase-complete popup of the ticket packs that both the monkey-run and the
// magic-pair shops sell; the event builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and the reopening request (never due yet).
#include "engine/core/Scene.h"
#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerMonkeyRunEvent : public engine::Layer, public TimedRun<LayerMonkeyRunEvent> {
public:
    static constexpr const char* kTicketKey = "monkey_run_ticket";
    static constexpr int kDefaultTickets = 30;

    // Stored tickets (default 30); a negative stored value reads as 0.
    static int ticketCount();
    // A negative stored value is replaced by n, otherwise n is added.
    static void changeTickets(int n);

    static constexpr const char* kEndTimeKey = "monkey_run_endtime";
    static constexpr int kRunSeconds = 172800;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void resetEventProgress() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Set by the monkey run when it asks to be reopened when the lobby is next entered.
    static inline bool isRestart = false;

    ENGINE_CREATE_FUNC(LayerMonkeyRunEvent)
    const char* typeName() const override { return "LayerMonkeyRunEvent"; }
};

// The popup after a ticket pack was bought: the booster, the coins and the tickets of the
// pack. `type` says which shop sold it (1 the monkey run, 0 the magic pair); a shop sets it
// before it sends the purchase request.
class LayerMonkeyRunPurchaseComplete : public engine::Layer {
public:
    static int type;

    ENGINE_CREATE_FUNC(LayerMonkeyRunPurchaseComplete)
    const char* typeName() const override { return "LayerMonkeyRunPurchaseComplete"; }

    // The three amounts, set before the items.
    void setRewardCounts(int items, int coins, int tickets);
    void setRewardItems(GameItem first, GameItem second, GameItem third);

    const int* rewardCounts() const { return counts_; }
    const GameItem* rewardItems() const { return items_; }

private:
    int counts_[3] = {0, 0, 0};
    GameItem items_[3] = {GameItem::none, GameItem::none, GameItem::none};
};

}  // namespace game
