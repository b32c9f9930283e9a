#pragma once
// The dream board's descriptor: its run, panels, lobby icon, arrival popup, dice and dice packs.
namespace game {

void registerDreamBoardEvent();

}  // namespace game
