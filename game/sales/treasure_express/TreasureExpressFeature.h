#pragma once
// The treasure express's descriptor: its run, lobby icon and packs.
namespace game {

void registerTreasureExpressSale();

}  // namespace game
