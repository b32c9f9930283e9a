#include "game/base/HostCallbacks.h"

#include <atomic>
#include <mutex>

#include "engine/services/SettingsStore.h"
#include "game/base/PendingPurchases.h"

namespace game {

namespace {

std::atomic<bool> g_videoReady{false};

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

// A report must not fall between the engine thread's read of the mark and its removal.
std::mutex& videoMarkMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void onHostVideoWatched() {
    std::lock_guard<std::mutex> lock(videoMarkMutex());
    store().setInt(kVideoWatchedKey, 1);
}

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

bool hasVideoWatched() { return store().getInt(kVideoWatchedKey, 0) == 1; }

bool takeVideoWatched() {
    std::lock_guard<std::mutex> lock(videoMarkMutex());
    if (!store().hasKey(kVideoWatchedKey)) return false;
    const bool watched = hasVideoWatched();
    // A damaged mark holds no video; it goes too.
    store().remove(kVideoWatchedKey);
    return watched;
}

bool isVideoReady() { return g_videoReady.load(); }

std::string pendingPurchaseKey(int productId) { return PendingPurchases::key(productId); }

}  // namespace game
