#pragma once
// What the dream board's side panels share: the sound they open and close with (not the panels'
// usual one) and the notice a closed pack-bought popup posts when the purchase owes the board
// its bonus dice (an open board shows its bonus popup; the owed dice are stored by the rules).
namespace game {

inline constexpr const char* kDreamPanelSound = "kvx_poi_align";
inline constexpr const char* kDreamFirstGiftNotice = "dream_dash_first_gift";

}  // namespace game
