#pragma once
// The map's layout-name entries, texts, pictures and timings, shared by the map's files.
#include <array>

namespace game::journeymap {


// --- layout-name entries ------------------------------------------------------------------------
inline constexpr int kMainEntry = 3;
inline constexpr int kCloseButtonEntry = 5;
inline constexpr int kMapViewEntry = 10;
inline constexpr int kPlayTextEntry = 11;
inline constexpr int kCoinMarkerEntry = 66;
inline constexpr int kHintTextEntry = 80;
inline constexpr int kLandmarkBarEntry = 129;
inline constexpr int kMapInnerEntry = 177;  // the scroll view's content, and the die's
inline constexpr int kLandmarkDoneEntry = 205;
inline constexpr int kBuildingSpriteEntry = 220;
inline constexpr int kPanelInnerEntry = 329;
inline constexpr int kProgressLabelEntry = 411;
inline constexpr int kDiceBadgeEntry = 413;
inline constexpr int kCornerEntry = 886;
inline constexpr int kSideGroupEntry = 888;
inline constexpr int kHelpButtonEntry = 892;
inline constexpr int kTopTextEntry = 1026;
inline constexpr int kPointPrefixEntry = 1044;
inline constexpr int kGuideTargetEntry = 1153;
inline constexpr int kPathEntry = 1157;
inline constexpr int kStartPointEntry = 1158;
inline constexpr int kTravellerEntry = 1170;
inline constexpr int kTopGroupEntry = 1172;
inline constexpr int kTopPanelEntry = 1173;
inline constexpr int kBonusNodeEntry = 1180;
inline constexpr int kBonusLabelEntry = 1181;
inline constexpr int kExtraCoinsHolderEntry = 1184;
inline constexpr int kSuperDiceHolderEntry = 1185;
inline constexpr int kThrowPanelEntry = 1186;
inline constexpr int kDieGlowEntry = 1190;
inline constexpr int kPictureButtonEntry = 1191;  // the throw button, and the building picture
inline constexpr int kDieEntry = 1192;
inline constexpr int kDieFaceEntry = 1195;
inline constexpr int kDiceLabelEntry = 1197;
inline constexpr int kThrowHintEntry = 1198;
inline constexpr int kPlayPanelEntry = 1200;
inline constexpr int kPlayInnerEntry = 1202;
inline constexpr int kWideButtonEntry = 1204;  // the play button, and the build button
inline constexpr int kTicketBarEntry = 1206;
inline constexpr int kBuildPanelEntry = 1208;
inline constexpr int kHelpGroupEntry = 1215;
inline constexpr int kTaskHolderEntry = 1218;
inline constexpr int kLandmarkTipEntry = 1220;
inline constexpr int kTipTextEntry = 1221;
inline constexpr int kLandmarkGroupEntry = 1224;
inline constexpr int kLandmarkBuildingEntry = 1226;
inline constexpr int kLandmarkFlashEntry = 1227;
inline constexpr int kArrivalEffectEntry = 1231;
inline constexpr int kCoinAwardEntry = 1233;
// A point's looks: a plain point lit (with its coin marker), a building lot and its building.
inline constexpr int kPointLitEntry = 1161;
inline constexpr int kLotEntry = 1162;
inline constexpr int kBuiltEntry = 1163;

// --- texts of the journey's table ---------------------------------------------------------------
inline constexpr int kThrowHintRow = 15;
inline constexpr int kPlayTextRow = 27;
inline constexpr int kLandmarkTipRow = 28;
inline constexpr int kTopTextRow = 30;
inline constexpr int kPlayButtonRow = 34;

// --- sounds -------------------------------------------------------------------------------------
inline constexpr const char* kThrowSound = "kvx_tur_couple";
inline constexpr const char* kJumpSound = "kvx_pum_floor";
inline constexpr const char* kSlideSound = "kvx_yip_makaha";
inline constexpr const char* kArrivalSound = "kvx_gam_approximate";
inline constexpr const char* kLandmarkSound = "kvx_ser_close";
inline constexpr const char* kCoinAwardSound = "kvx_med_subroutine";
inline constexpr const char* kProgressFlySound = "kvx_rol_race";
inline constexpr const char* kProgressLandSound = "kvx_con_display";
inline constexpr const char* kLandmarkDoneSound = "kvx_ref_multi_thread";
inline constexpr const char* kBalloonSound = "kvx_par_app";

// --- pictures -----------------------------------------------------------------------------------
inline constexpr const char* kBalloonPicture = "board_journey_map/balloon.png";

// --- timings and distances ----------------------------------------------------------------------
// A tall screen is 160 higher than the layout. The panel's root already sits 80 up on it, so
// in the root the map reaches 80 down to fill the screen, the top, side and help groups go 80
// up to the screen's top, and the bottom panels, inside the side group, 160 down to its bottom.
inline constexpr float kTallMapHeight = 1440.0f;
inline constexpr float kTallMapY = -80.0f;
inline constexpr float kTallShiftUp = 80.0f;
inline constexpr float kTallPanelDrop = 160.0f;
inline constexpr float kPanelDrop = -420.0f;
inline constexpr float kPanelSlideSeconds = 0.35f;
inline constexpr float kScrollLead = 20.0f;
// How far above a point what it carries reaches (a building, the landmark with its tip).
inline constexpr float kPointReach = 120.0f;
inline constexpr float kLandmarkReach = 420.0f;
inline constexpr float kTravellerLift = 18.0f;
inline constexpr float kBobSeconds = 0.6f;
inline constexpr float kBobStretch = 1.05f;
inline constexpr int kBobTag = 0x0b0b;
inline constexpr float kHintDelay = 0.7f;
inline constexpr float kHintShown = 2.0f;
inline constexpr float kPopSeconds = 0.2f;
inline constexpr float kTipScale = 1.2f;
inline constexpr float kTipShown = 3.0f;
inline constexpr float kMarkerGrowSeconds = 20.0f / 60;
inline constexpr float kBumpSeconds = 1.0f / 6;
inline constexpr float kBonusBumpScale = 1.5f;
inline constexpr float kRollSeconds = 0.6f;
inline constexpr float kRollHeight = 150.0f;
inline constexpr float kJumpSeconds = 0.5f;
inline constexpr float kJumpHeight = 60.0f;
inline constexpr float kArrivalLead = 0.7222222f;
inline constexpr float kArrivalTail = 0.6666667f;
inline constexpr float kArrivalDelay = 0.6f;
inline constexpr float kGuideStep4Delay = 0.5f;
inline constexpr int kGuideStepAtBuilding = 3;
inline constexpr float kCoinAwardScale = 1.3f;
inline constexpr float kCoinAwardSeconds = 1.25f;
inline constexpr float kProgressFlySeconds = 0.7666667f;
inline constexpr float kProgressHeight = 80.0f;
inline constexpr float kRewardDelay = 1.6833333f;
inline constexpr float kBalloonSeconds = 1.5f;
inline constexpr float kBalloonStep = 0.33f;
inline constexpr float kBalloonRise = 120.0f;
// Flights and balloons above the map and its panels.
inline constexpr int kEffectZ = 100;

}  // namespace game::journeymap
