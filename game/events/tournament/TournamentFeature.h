#pragma once
// The tournament's descriptor: its run (by its own start rule), panel, lobby icon and intro popup.
namespace game {

void registerTournamentEvent();

}  // namespace game
