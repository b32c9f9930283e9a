#pragma once
// The villa's descriptor: its guide among the arrival popups.
namespace game {

void registerVilla();

}  // namespace game
