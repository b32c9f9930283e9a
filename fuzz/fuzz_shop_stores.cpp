// Bytes as the magical sale's and the video x2 offer's stored values: the sale's four slots and
// its run's end, and the offer's question count. Lines of the input go to the keys in turn.
// Whatever a key holds, the slots read as four, clamped where they are shown, the bonus is one
// of the sale's, opening the panel moves stars once and leaves no full bar behind, the run's
// seconds left stay within one run, and the question count only grows, never below 1.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "fuzz/StoredKeysInput.h"
#include "game/base/TimedEventEnd.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/shop/LayerVideoOffer.h"

using namespace game;

namespace {

constexpr int kLevel = 70;  // the sale and the offer both run from here

const char* const kKeys[] = {LayerMagicalSale::kConfigKey, LayerMagicalSale::kEndTimeKey, LayerVideoOffer::kAskedKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkMagicalSale() {
    LayerMagicalSale::configs.clear();
    check(LayerMagicalSale::stage() >= 0 && LayerMagicalSale::stage() <= LayerMagicalSale::kStages);
    check(LayerMagicalSale::progress() >= 0 && LayerMagicalSale::progress() <= LayerMagicalSale::kBarStars);
    check(LayerMagicalSale::configs.size() == LayerMagicalSale::kConfigSlots);
    const int bonus = LayerMagicalSale::bonusPercent(LayerMagicalSale::stage());
    check(bonus == 0 || bonus == 60 || bonus == 120 || bonus == 150 || bonus == 210);
    const int left = LayerMagicalSale::remainingSeconds();
    check(left == -1 || (left >= 1 && left <= LayerMagicalSale::kRunSeconds));
    (void)LayerMagicalSale::shouldShow();
    LayerMagicalSale::addWonStars(3);
    if (LayerMagicalSale::movePendingOntoBar()) check(LayerMagicalSale::configs[LayerMagicalSale::kProgressSlot] == 0);
    // The stored list reads back as the slots it was saved from.
    const std::vector<int> saved = LayerMagicalSale::configs;
    LayerMagicalSale::configs.clear();
    LayerMagicalSale::loadConfig();
    check(LayerMagicalSale::configs == saved);
}

void checkVideoOffer() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    (void)LayerVideoOffer::shouldShow();
    const int first = store.getInt(LayerVideoOffer::kAskedKey, 0);
    check(first >= 1);
    (void)LayerVideoOffer::shouldShow();
    check(store.getInt(LayerVideoOffer::kAskedKey, 0) >= first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::storeLines(data, size, kKeys, kLevel);
    TimedEventEnd::forgetAll();
    checkMagicalSale();
    checkVideoOffer();
    return 0;
}
