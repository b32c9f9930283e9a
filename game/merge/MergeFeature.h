#pragma once
// The merge game's descriptor: its lobby icon, arrival popup and store packs.
namespace game {

void registerMergeGame();

}  // namespace game
