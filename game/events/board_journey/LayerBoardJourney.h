#pragma once
// The board journey event. For now only its least form: the event record (the dice in hand
// and the super-dice boost) that the inventory and the purchase delivery use, and the two
// redraws the delivery asks of an open map layer; the event builds the rest.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
//
// Stored: "asiajourney_config", the record's slots as decimal values joined by "*" (32 slots,
// more are not read; slot 1 the dice in hand, slot 6 the end of the super-dice boost).
#include <vector>

#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerBoardJourney : public engine::Layer, public TimedRun<LayerBoardJourney> {
public:
    static constexpr const char* kConfigKey = "asiajourney_config";
    static constexpr size_t kConfigSlots = 32;
    static constexpr int kDiceSlot = 1;
    static constexpr int kSuperDiceEndSlot = 6;
    // A boost reads as running only while this many seconds or fewer are left.
    static constexpr int kLongestSuperDiceBoost = 35999;

    // Loaded on first use and kept; every change is saved at once.
    static std::vector<int> configs;
    static void loadConfig();
    static void saveConfig();

    static int diceCount();
    // Slot 1 = max(0, slot 1 + n), posts "aisa_dice_changed", then saves.
    static void addDice(int n);
    // Seconds left of the super-dice boost when 1..35999, else 0.
    static int superDiceTimeLeft();

    static constexpr const char* kEndTimeKey = "asiajourney_endtime";
    static constexpr int kRunSeconds = 432000;
    // Prepares the event's own state for a new run (called right after a start); the event
    // fills it in.
    static void reset() {}
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

    ENGINE_CREATE_FUNC(LayerBoardJourney)
    const char* typeName() const override { return "LayerBoardJourney"; }
    // Redraws of the open map layer after a journey pack was bought.
    virtual void refreshView() {}
    virtual void animatePendingPathPoints() {}
};

}  // namespace game
