#pragma once
// The wish wheel's descriptor: its run, lobby icon and its pack.
namespace game {

void registerWishWheelEvent();

}  // namespace game
