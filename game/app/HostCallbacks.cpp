#include "game/app/HostCallbacks.h"

#include <atomic>

#include "engine/services/SettingsStore.h"

namespace game {

namespace {

std::atomic<bool> g_videoWatched{false};
std::atomic<bool> g_videoReady{false};

}  // namespace

void onHostVideoWatched() { g_videoWatched.store(true); }

void onHostVideoStatus(int status) { g_videoReady.store(status == 1); }

void onHostItemBought(int productId) {
    if (productId < kFirstProductId || productId > kLastProductId) return;
    // One locked read-modify-write in the store: the engine thread lowers the same counter when
    // it delivers, and neither side may lose the other's change.
    engine::SettingsStore::instance().increment(pendingPurchaseKey(productId), 1);
}

void onHostOfferwallStatus(int) {}

void onHostShowOurBigAd() {}

bool takeVideoWatched() { return g_videoWatched.exchange(false); }

bool isVideoReady() { return g_videoReady.load(); }

std::string pendingPurchaseKey(int productId) {
    return "item_bought" + std::to_string(productId);
}

}  // namespace game
