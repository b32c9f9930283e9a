#pragma once
// The board journey's descriptor: its run, panel, lobby icon, arrival popup, dice and its two shops.
namespace game {

void registerBoardJourneyEvent();

}  // namespace game
