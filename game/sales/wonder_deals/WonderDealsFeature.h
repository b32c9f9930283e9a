#pragma once
// The wonder deals' descriptor: its run, panel, lobby icon, arrival popup and pack.
namespace game {

void registerWonderDealsSale();

}  // namespace game
