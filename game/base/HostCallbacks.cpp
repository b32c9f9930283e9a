#include "game/base/HostCallbacks.h"

#include <atomic>

#include "game/base/PendingPurchases.h"

namespace game {

namespace {

std::atomic<bool> g_videoWatched{false};
std::atomic<bool> g_videoReady{false};

}  // namespace

void onHostVideoWatched() { g_videoWatched.store(true); }

void onHostVideoStatus(int status) { g_videoReady.store(status == 1); }

void onHostItemBought(int productId) {
    if (productId < kFirstProductId || productId > kLastProductId) return;
    // One locked read-modify-write in the store (for a ticket pack under the shop that sold
    // it): the engine thread lowers the same counter when it delivers, and neither side may
    // lose the other's change.
    PendingPurchases::record(productId);
}

void onHostOfferwallStatus(int) {}

void onHostShowOurBigAd() {}

bool takeVideoWatched() { return g_videoWatched.exchange(false); }

bool isVideoReady() { return g_videoReady.load(); }

std::string pendingPurchaseKey(int productId) { return PendingPurchases::key(productId); }

}  // namespace game
