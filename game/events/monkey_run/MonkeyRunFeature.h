#pragma once
// The monkey run's descriptor: its run, lobby icon, arrival popups, ticket shop and the ticket packs.
namespace game {

void registerMonkeyRunEvent();

}  // namespace game
