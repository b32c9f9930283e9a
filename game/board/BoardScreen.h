#pragma once
// What the board's rules ask of the screen it is played on: the HUD's counters and places,
// the level panels' figures and the play scene's flags. The board owns one; the play scene
// hands it its own when it makes the board, and a board made without one (tests, a level
// editor) gets this base, which shows nothing and remembers nothing.
//
// Every call comes from the engine thread while the board lives; the board is passed once, to
// addHud, and outlives its screen's use of it.
#include <array>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class LayerBoardPlay;

class BoardScreen {
public:
    static constexpr int kPreLevelBoosterCount = 4;
    using PreLevelBoosters = std::array<bool, kPreLevelBoosterCount>;

    BoardScreen() = default;
    virtual ~BoardScreen() = default;
    BoardScreen(const BoardScreen&) = delete;
    BoardScreen& operator=(const BoardScreen&) = delete;

    // ---- set-up ---------------------------------------------------------------------------------
    // The screen's widgets over the board, added as the board's first widgets (under its
    // booster gauges, booster ball and tips).
    virtual void addHud(LayerBoardPlay&) {}

    // ---- HUD --------------------------------------------------------------------------------------
    virtual void setTargetCount(int) {}
    virtual int targetCount() const { return 0; }
    // The walking-path counter: the row the walker heads for.
    virtual void setPathCount(int) {}
    // The booster buttons follow the armed ball.
    virtual void refreshHud() {}
    // Where a collected target flies to: the HUD's target icon, in the board layer's space.
    virtual engine::Vec2 targetIconPosition() const { return {360.0f, 1200.0f}; }
    // The node an armed ball's pay-and-disarm steps run on, so that a ball armed by a paint
    // bubble can cancel them; null runs them on the board.
    virtual engine::Node* boosterStepsNode() const { return nullptr; }
    // A ball armed by the board itself cannot be cancelled by the player.
    virtual void hideBoosterCancel() {}
    // Tickets a popped bubble carried, flying from `from` (world space) to the counter of
    // their channel; a screen without that counter lets them go uncounted.
    virtual void flyTicketsIn(int channel, const engine::Vec2& from, int n) {}

    // ---- level panels and the play scene ---------------------------------------------------------
    // The bubbles the level started with (the failed panel's figure).
    virtual void setStartingBubbleCount(int) {}
    // The boosters chosen before the level; the board clears each as it applies it.
    virtual bool* preLevelBoosters() { return noPreLevelBoosters_.data(); }
    // The first shot went: leaving the level now counts as losing it.
    virtual void markLevelPlayed() {}

private:
    PreLevelBoosters noPreLevelBoosters_{};
};

}  // namespace game
