#pragma once
// The string-table rows room building shows.
namespace game::buildtext {

inline constexpr int kRewardCaption = 21;
// The area's name before its number ("Room 1").
inline constexpr int kRoom = 292;
// An offered item's name before its row number ("Item 1").
inline constexpr int kItem = 293;
inline constexpr int kNotEnoughTitle = 295;
inline constexpr int kNotEnoughBody = 296;
inline constexpr int kPlay = 297;
inline constexpr int kBuild = 530;
inline constexpr int kConfirm = 531;
inline constexpr int kCollect = 532;
inline constexpr int kChooseStyle = 533;
inline constexpr int kRewardTitle = 534;

}  // namespace game::buildtext
