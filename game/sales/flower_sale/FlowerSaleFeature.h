#pragma once
// The flower sale's descriptor: its run, panel, lobby icon, arrival popup and bundles.
namespace game {

void registerFlowerSale();

}  // namespace game
