#pragma once
// The sweep of a kill-at-every-write test: a change played in a child killed after its first,
// second, ... write to the store, until it plays out, each run from the same prepared store.
// Every kill must leave the store as before the change or as after it, and the sweep must see
// both; `eachKill` checks what else goes with the change (a paid mark) on the reopened store.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/services/SettingsStore.h"
#include "tests/support/KilledChild.h"

namespace testsupport {

template <class Snapshot>
void expectEveryKillKeepsTheChangeWhole(const std::string& folder, const std::function<void()>& prepare,
                                        const std::function<void()>& change, const std::function<Snapshot()>& snapshot,
                                        const std::function<void(const Snapshot& after, bool whole)>& eachKill = {},
                                        int mostWrites = 30) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    prepare();
    const Snapshot before = snapshot();
    change();
    const Snapshot done = snapshot();
    ASSERT_NE(done, before) << "the change changes nothing";
    bool sawNothing = false;
    bool sawAll = false;
    for (int killAt = 1; killAt <= mostWrites; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        prepare();
        const int status = playInChildKilledAtWrite(folder, killAt, change);
        ASSERT_TRUE(status == kKilledAtWrite || status == kPlayedOut) << status;
        store.close();
        ASSERT_TRUE(store.open(folder));
        const Snapshot after = snapshot();
        EXPECT_TRUE(after == before || after == done);
        sawNothing = sawNothing || after == before;
        sawAll = sawAll || after == done;
        if (eachKill) eachKill(after, after == done);
        if (status == kPlayedOut) break;
    }
    EXPECT_TRUE(sawNothing);
    EXPECT_TRUE(sawAll);
}

}  // namespace testsupport
