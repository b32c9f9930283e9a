/*
 * Describes the tournament to the feature registry by pointing at LayerTournament's static
 * members, so the rules themselves stay in that class.
 */
#include "game/events/tournament/TournamentFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/events/tournament/LayerTournament.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(TournamentIcon)

void openIntro(engine::Node& lobby) { addNewPanel<LayerTournamentIntro>(lobby, 0); }

}  // namespace

void registerTournamentEvent() {
    FeatureDescriptor d;
    d.name = "tournament";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::tournament);
    // The address of the run clock is given, not its present value, so an end stored later by
    // reset can be seen through it.
    d.end = &LayerTournament::runEnd;
    // Shares its constant with the level test in tryStartRun, so the two limits cannot drift
    // apart.
    d.startLevel = LayerTournament::kMinLevel;
    d.reset = &LayerTournament::reset;
    d.startRun = &LayerTournament::tryStartRun;
    d.shouldShow = &LayerTournament::shouldShow;
    d.panels = {{static_cast<int>(ELayers::tournament), 3238, &createNode<LayerTournament>}};
    d.icons = {{3189, false, &createNode<TournamentIcon>}};
    d.arrivals = {{"tournament intro", 140, true, nullptr, &openIntro}};
    FeatureRegistry::add(d);
}

}  // namespace game
