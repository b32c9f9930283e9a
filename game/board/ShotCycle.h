#pragma once
// The shot cycle of one level: a shot fired, its flight and landing, the matches and
// reactions it causes, the removal and the drops, the turn end, and the end of the level. A
// node attached to the gameplay layer holds the state of the turn in progress and the parts
// that play it; it lives and dies with the layer, so no timed step of a turn outlives the
// board it works on.
//
// The layer calls `fire` when a touch ends (after its own fire step has hidden the aim) and
// `of` to reach it; while a shot resolves the cycle keeps the layer's `inputBlocked` set,
// which the touch callbacks check. Everything else runs from the cycle's own timed steps.
//
// What the special bubbles, the panels and the HUD add to the cycle is reached through
// ShotCycleHooks, which the cycle owns and whose defaults keep plain levels playable.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "game/board/ColorMatcher.h"
#include "game/board/GridIndex.h"
#include "game/board/HoldSurvey.h"
#include "game/board/LandingEffects.h"
#include "game/board/LevelCompletion.h"
#include "game/board/MarkedRemoval.h"
#include "game/board/ShotCycleHooks.h"
#include "game/board/ShotFlight.h"
#include "game/board/TurnEnd.h"

namespace game {

class Bubble;
class LayerBoardPlay;

// What one turn and one level carry between the steps of the cycle.
struct TurnState {
    // From the fire step to the outcome check that gives input back.
    bool shotResolving = false;
    // The outcome check of this shot is scheduled: later turn ends of the shot are ignored.
    bool outcomeScheduled = false;
    int shotSegment = 0;
    bool firedHouseShot = false;
    // Removal passes of the current shot (those that took a bubble raise the combo, the first
    // of them pays), bubbles removed or dropped in the level and at the shot.
    int shotRemovalPasses = 0;
    int shotTakingPasses = 0;
    int removedCount = 0;
    int removedAtShot = 0;
    // Turns whose outcome check has run (one per shot).
    int turnsEnded = 0;
    // Removal passes whose continuation has not run yet.
    int pendingContinuations = 0;
    // Mode 7.
    bool villainTurn = false;
    bool villainTouched = false;
    bool modeSevenHold = false;
    int villainShots = 0;
    // The villain has lost a life to a drop during this shot (cleared by every landing).
    bool villainHitThisShot = false;
    // Coins earned in the level (the bonus and the combo coins).
    int levelCoins = 0;
    // The once-per-level effect of a flagged type-26 bubble has played.
    bool modifierShown = false;
    // Set by the survey.
    bool hasTopRuleOverlays = false;

    // The current shot has taken nothing off the board: no pass took a bubble, none dropped.
    bool shotTookNothing() const { return shotTakingPasses == 0 && removedCount == removedAtShot; }
};

class ShotCycle : public engine::Node {
    // First: the parts below are built with it.
    LayerBoardPlay& layer_;

public:
    static constexpr const char* kNodeName = "ShotCycle";

    // The cycle of `layer`, attached on first use; null without a layer.
    static ShotCycle* of(LayerBoardPlay* layer);

    static ShotCycle* create(LayerBoardPlay& layer);
    const char* typeName() const override { return "ShotCycle"; }

    LayerBoardPlay& layer() const { return layer_; }
    ShotCycleHooks& specials() const { return *specials_; }
    void setSpecials(std::unique_ptr<ShotCycleHooks> specials);

    // ---- entry points --------------------------------------------------------------------------
    // A touch ended: fires the aimed shot when one can be fired. True when a shot went.
    bool fire();
    bool isResolving() const { return state.shotResolving; }
    // Blocks or gives back input (the layer's flag and its touch blocker).
    void blockInput(bool blocked);
    // Runs `callback` after `seconds` on a helper node of the layer (cancelled with it).
    void after(float seconds, std::function<void()> callback);

    // ---- the parts of the cycle ------------------------------------------------------------------
    ColorMatcher matcher;
    HoldSurvey hold;
    MarkedRemoval removal;
    TurnEnd turn;
    LevelCompletion completion;
    ShotFlight flight;
    LandingEffects landing;

    TurnState state;
    // Cells to match again after color changes (emptied by each continuing removal pass).
    std::vector<GridIndex> rematchCells;
    // Lists the survey and the drop check keep; held by reference so that a removed bubble
    // never dangles here.
    std::vector<engine::RefPtr<Bubble>> lockBubbles;
    std::vector<engine::RefPtr<Bubble>> mirrorBosses;
    std::vector<engine::RefPtr<Bubble>> floatingBubbles;
    // Path pieces the shot collected on its way (the walking path takes them).
    std::vector<engine::RefPtr<Bubble>> collectedPathPieces;
    // Elves and fairies freed during the turn; a fairy's tag holds its color.
    std::vector<engine::RefPtr<engine::Node>> elves;
    std::vector<engine::RefPtr<engine::Node>> fairies;

private:
    explicit ShotCycle(LayerBoardPlay& layer);

    std::unique_ptr<ShotCycleHooks> specials_;
};

}  // namespace game
