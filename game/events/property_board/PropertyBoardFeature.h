#pragma once
// The property board's descriptor: its run, lobby icon, arrival popup and dice.
namespace game {

void registerPropertyBoardEvent();

}  // namespace game
