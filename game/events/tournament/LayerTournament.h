#pragma once
// The tournament. For now only its least form: its run clock, the rule by which a new run may
// start and the reset that starts it, and the introduction popup the arrival queue opens; the
// event builds the ranking, the mails and the panels.
//
// Stored: "tournament_endtime" (double, local clock), "tournament_showed", "tournament_idx",
// "tournament_user_star" (ints).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerTournament : public engine::Layer, public TimedRun<LayerTournament> {
public:
    static constexpr const char* kEndTimeKey = "tournament_endtime";
    static constexpr const char* kShowedKey = "tournament_showed";
    static constexpr const char* kIndexKey = "tournament_idx";
    static constexpr const char* kUserStarKey = "tournament_user_star";
    static constexpr int kRunSeconds = 172800;
    static constexpr int kMinLevel = 31;

    // Whether a new run may start now: never below level 31; allowed when no end is stored,
    // when the stored end lies more than 172799 s in the past, or more than 172800 s ahead
    // (a value no run of ours can have written).
    static bool tryStartRun();
    // Starts a new run: a new end one run length from now, "tournament_showed" = 0,
    // "tournament_idx" + 1, "tournament_user_star" = 0.
    static void reset();

    // Whether the introduction is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }

    ENGINE_CREATE_FUNC(LayerTournament)
    const char* typeName() const override { return "LayerTournament"; }
};

class LayerTournamentIntro : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerTournamentIntro)
    const char* typeName() const override { return "LayerTournamentIntro"; }
};

}  // namespace game
