#pragma once
// The features the shared floors walk, registered once at launch (again is harmless: a
// descriptor of a registered name replaces the first).
namespace game {

void registerFeatures();

}  // namespace game
