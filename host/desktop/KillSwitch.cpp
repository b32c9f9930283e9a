#include "host/desktop/KillSwitch.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/services/SettingsStore.h"

namespace runner {

void killSelf(const char* where, long count) {
    std::fprintf(stderr, "game_runner: killed %s %ld\n", where, count);
    std::raise(SIGKILL);
    std::abort();  // not reached: SIGKILL cannot be caught
}

void killAfterStoreWrites(long writes) {
    // The observer runs under the store's lock: it only counts, and never returns from the last.
    engine::SettingsStore::instance().setWriteObserver([writes, written = 0L]() mutable {
        if (++written >= writes) killSelf("after store write", written);
    });
}

}  // namespace runner
