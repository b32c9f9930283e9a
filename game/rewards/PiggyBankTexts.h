#pragma once
// The piggy bank's rows of the main string table (docs/tables.md).
namespace game::piggytext {

inline constexpr int kTitle = 579;
// The progress below 40000 coins: "<kOnly> <coins> <kMoreToOpen>".
inline constexpr int kOnly = 580;
inline constexpr int kMoreToOpen = 581;
inline constexpr int kYourCoins = 582;
inline constexpr int kLastDay = 583;
inline constexpr int kOpenable = 584;
inline constexpr int kHelpTitle = 585;
inline constexpr int kHelpFill = 586;
inline constexpr int kHelpOpen = 587;
inline constexpr int kHelpFull = 588;
inline constexpr int kFull = 589;
// The deposit popup's introduction, on the first deposit ever (four lines). Below the bank's
// other rows because 590 is the load-failure panel's title.
inline constexpr int kIntroduction = 578;
// The payout's button, a row of its own: kOnly opens the progress sentence ("Nur noch", "あと"),
// which reads as no button label in any language.
inline constexpr int kCollect = 577;

}  // namespace game::piggytext
