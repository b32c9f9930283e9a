#pragma once
// Links the quit warning to what it lists and opens from the floors above it: the quest's
// pending progress and picture, the score bar's stars, the failed panel and the
// out-of-bubbles offer.
namespace game {

void linkQuitWarning();

}  // namespace game
