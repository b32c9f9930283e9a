#pragma once
// The shop's descriptor: the sale-offer panels and their packs, the sales icon, the rotating
// sale and the video offer.
namespace game {

void registerShop();

}  // namespace game
