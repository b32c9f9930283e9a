#pragma once
// Rows of the main string table the monthly pass shows.
namespace game::monthlytext {

inline constexpr int kOk = 3;
inline constexpr int kBought = 17;
inline constexpr int kNowHeading = 68;
inline constexpr int kLaterHeading = 69;
inline constexpr int kOfferLine1 = 70;
inline constexpr int kOfferLine2 = 71;
inline constexpr int kOfferTitle = 72;
// The bonus tips of items 33..36: row = tag - 60.
inline constexpr int kTipTagToRow = 60;
inline constexpr int kDaysLeft = 125;
inline constexpr int kUnlock = 133;
inline constexpr int kFinished = 141;
inline constexpr int kDone = 142;
inline constexpr int kBuyVip = 143;
inline constexpr int kClaim = 144;
inline constexpr int kWinMore = 145;
inline constexpr int kMoreLevels = 146;
inline constexpr int kMonthPass = 147;
inline constexpr int kHowTo = 148;

}  // namespace game::monthlytext
