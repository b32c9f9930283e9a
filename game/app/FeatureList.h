#pragma once
// Registers every feature's descriptor. Safe to call again: each feature replaces its own
// descriptor, so the registry always holds one of each.
namespace game {

void registerFeatures();

}  // namespace game
