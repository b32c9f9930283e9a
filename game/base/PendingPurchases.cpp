#include "game/base/PendingPurchases.h"

#include <mutex>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"

namespace game {

namespace {

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

bool isShop(int shop) { return shop == PendingPurchases::kFirstTicketShop || shop == PendingPurchases::kSecondTicketShop; }

// Lowers a counter that is above 0. Only the engine thread lowers counters, so a value read
// above 0 cannot be taken by anyone else before the decrement; the host can only raise it.
bool takeOne(const std::string& key) {
    if (store().getInt(key, 0) <= 0) return false;
    store().increment(key, -1);
    return true;
}

// Host threads may report purchases at the same time; the repair of a damaged counter and
// the increment after it must not interleave with another report's.
std::mutex& recordMutex() {
    static std::mutex mutex;
    return mutex;
}

// One more purchase on the counter. A damaged negative counter holds no purchase: it is set to 0
// first, or the increment would leave it at 0 or below and the paid purchase would never be
// delivered. The engine thread never writes a counter that is 0 or below, so the repair cannot
// undo a delivery.
void raiseOne(const std::string& key) {
    std::lock_guard<std::mutex> lock(recordMutex());
    if (store().getInt(key, 0) < 0) {
        engine::EngineLog::instance().write("purchase counter " + key + " was negative; counted from 0");
        store().setInt(key, 0);
    }
    store().increment(key, 1);
}

}  // namespace

std::string PendingPurchases::key(int productId) { return kKeyPrefix + std::to_string(productId); }

std::string PendingPurchases::key(int productId, int shop) {
    return key(productId) + "_shop" + std::to_string(shop);
}

bool PendingPurchases::isTicketPack(int productId) {
    return productId >= kFirstTicketPack && productId <= kLastTicketPack;
}

void PendingPurchases::noteTicketPackShop(int shop) {
    if (isShop(shop)) store().setInt(kTicketShopKey, shop);
}

int PendingPurchases::notedTicketPackShop() {
    int shop = store().getInt(kTicketShopKey, kUnknownShop);
    return isShop(shop) ? shop : kUnknownShop;
}

void PendingPurchases::record(int productId) {
    if (isTicketPack(productId)) {
        int shop = notedTicketPackShop();
        if (shop != kUnknownShop) {
            raiseOne(key(productId, shop));
            return;
        }
    }
    raiseOne(key(productId));
}

int PendingPurchases::count(int productId) {
    auto positive = [](int v) { return v > 0 ? v : 0; };
    long long total = positive(store().getInt(key(productId), 0));
    if (isTicketPack(productId)) {
        total += positive(store().getInt(key(productId, kFirstTicketShop), 0));
        total += positive(store().getInt(key(productId, kSecondTicketShop), 0));
    }
    return total > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(total);
}

bool PendingPurchases::has(int productId) { return count(productId) > 0; }

bool PendingPurchases::take(int productId, int* shop) {
    if (shop) *shop = kUnknownShop;
    if (isTicketPack(productId)) {
        for (int s : {kFirstTicketShop, kSecondTicketShop}) {
            if (takeOne(key(productId, s))) {
                if (shop) *shop = s;
                return true;
            }
        }
    }
    return takeOne(key(productId));
}

}  // namespace game
