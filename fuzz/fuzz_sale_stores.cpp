// Bytes as the rotating sale's stored values: its end, kind, shown mark and the five counts of
// kinds started. Lines of the input go to the keys in turn. Whatever a key holds, the sale's
// readers answer within their ranges, a due sale starts once and is then running with its whole
// half hour and a counted kind, and a running sale is never started again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/StoredKeysInput.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleScheduler.h"

using namespace game;

namespace {

constexpr int kLevel = 20;  // sales run from level 19 on

const std::string kCountKeys[] = {SaleScheduler::showTimesKey(0), SaleScheduler::showTimesKey(1),
                                  SaleScheduler::showTimesKey(2), SaleScheduler::showTimesKey(3),
                                  SaleScheduler::showTimesKey(4)};
const char* const kKeys[] = {
    SaleScheduler::kEndTimeKey, SaleScheduler::kKindKey, SaleScheduler::kShownKey, kCountKeys[0].c_str(),
    kCountKeys[1].c_str(),      kCountKeys[2].c_str(),   kCountKeys[3].c_str(),    kCountKeys[4].c_str(),
};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkReaders() {
    const int left = SaleScheduler::remainingSeconds();
    check(left == -1 || (left >= 1 && left <= SaleScheduler::kSaleSeconds));
    for (int kind = -1; kind <= SaleKinds::kCount; ++kind) {
        const int times = SaleScheduler::showTimes(kind);
        check(times >= 0 && times <= SaleScheduler::kCountCap);
    }
    const int next = SaleScheduler::nextKind();
    check(next >= 0 && next < SaleKinds::kCount);
    if (SaleScheduler::shouldShow()) check(left >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::storeLines(data, size, kKeys, kLevel);
    checkReaders();
    const int next = SaleScheduler::nextKind();
    const int before = SaleScheduler::showTimes(next);
    if (SaleScheduler::tryStartRun()) {
        check(SaleScheduler::remainingSeconds() == SaleScheduler::kSaleSeconds);
        check(SaleScheduler::currentKind() == next);
        check(SaleScheduler::showTimes(next) == (before < SaleScheduler::kCountCap ? before + 1 : before));
        check(SaleScheduler::shouldShow());
    }
    check(!SaleScheduler::tryStartRun());  // never two at once
    checkReaders();
    return 0;
}
