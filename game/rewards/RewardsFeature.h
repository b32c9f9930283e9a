#pragma once
// The descriptors of the lobby's reward features: the piggy bank (panel, icon, arrival popup,
// purchase), the daily reward (arrival popup), the chest opening (a chest left uncollected,
// as an arrival popup) and the free coins (icon).
namespace game {

void registerPiggyBank();
void registerDailyReward();
void registerChestOpening();
void registerFreeCoins();

}  // namespace game
