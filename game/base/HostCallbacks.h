#pragma once
// What the Java host's native callbacks do. The host may call them on a thread of its own, so
// each only stores a flag or raises one stored counter; the engine thread acts on them later
// (its one-second ticks). Nothing here touches the scene graph.
//
// A finished video is a mark in the store ("video_watched" = 1), so a video the host reported
// is still owed after the process dies before the engine paid it. Two reports before the
// payment are one video; any other stored value is no video.
#include <string>

#include "game/base/HostMessages.h"

namespace game {

inline constexpr const char* kVideoWatchedKey = "video_watched";

// "sendVideoWatched": a rewarded video was watched to the end.
void onHostVideoWatched();
// "sendVideoStatus": 1 = the host can show a rewarded video now; any other status = it cannot.
void onHostVideoStatus(int status);
// "notifyItemBought": product `productId` was paid; its pending counter grows by one.
void onHostItemBought(int productId);
// "sendOfferwallStatus" and "notifyShowOurBigAd": the game has no use for them.
void onHostOfferwallStatus(int status);
void onHostShowOurBigAd();

// Engine thread: a reported video is owed (the mark is left in place).
bool hasVideoWatched();
// Engine thread: true once per reported video (the mark is removed). Called inside the batch
// that stores the video's reward, the mark and the reward reach the store together.
bool takeVideoWatched();
bool isVideoReady();

// Product ids the host may report (the catalogue, 1..46); anything else is not a product of
// ours, would never be delivered, and is ignored.
inline constexpr int kFirstProductId = kFirstPurchaseProduct;
inline constexpr int kLastProductId = kLastPurchaseProduct;
// The stored int counting bought products not yet delivered: "item_bought" + id.
std::string pendingPurchaseKey(int productId);

}  // namespace game
