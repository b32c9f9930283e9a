#pragma once
// The descriptors of the farm pass and the monthly pass: their panels, lobby icons, the
// season-end popup and the passes' purchases.
namespace game {

void registerFarmPass();
void registerMonthlyPass();

}  // namespace game
