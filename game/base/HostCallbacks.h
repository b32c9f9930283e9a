#pragma once
// What the Java host's native callbacks do. The host may call them on a thread of its own, so
// each only stores a flag or raises one stored counter; the engine thread acts on them later
// (its one-second ticks). Nothing here touches the scene graph.
#include <string>

#include "game/base/HostMessages.h"

namespace game {

// "sendVideoWatched": a rewarded video was watched to the end.
void onHostVideoWatched();
// "sendVideoStatus": 1 = the host can show a rewarded video now; any other status = it cannot.
void onHostVideoStatus(int status);
// "notifyItemBought": product `productId` was paid; its pending counter grows by one.
void onHostItemBought(int productId);
// "sendOfferwallStatus" and "notifyShowOurBigAd": the game has no use for them.
void onHostOfferwallStatus(int status);
void onHostShowOurBigAd();

// Engine thread: true once per reported video (the report is consumed).
bool takeVideoWatched();
bool isVideoReady();

// Product ids the host may report (the catalogue, 1..46); anything else is not a product of
// ours, would never be delivered, and is ignored.
inline constexpr int kFirstProductId = kFirstPurchaseProduct;
inline constexpr int kLastProductId = kLastPurchaseProduct;
// The stored int counting bought products not yet delivered: "item_bought" + id.
std::string pendingPurchaseKey(int productId);

}  // namespace game
