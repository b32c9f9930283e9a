// Checks stored settings a run left behind: runner_store_check DATA_DIR key=value ...
// Exit 0 when every key holds its int value, 1 otherwise (each mismatch is printed).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/services/SettingsStore.h"

// Opens the store and compares the keys one after another. A mismatch is counted and the loop goes
// on, so one run reports them all, but a malformed pair ends it at once with exit code 2.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: runner_store_check DATA_DIR key=value ...\n");
        return 2;
    }
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.open(argv[1]) || !store.isPersistent()) {
        std::fprintf(stderr, "runner_store_check: no settings database in %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string pair = argv[i];
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "runner_store_check: '%s' is not key=value\n", argv[i]);
            return 2;
        }
        const std::string key = pair.substr(0, eq);
        // For "coins=12" the '=' is at index 5, so the key is "coins" and the number is read from
        // index 6.
        const int expected = std::atoi(pair.c_str() + eq + 1);
        // Presence is tested first because getInt falls back to 0, which would let a missing key
        // pass as an expected 0.
        if (!store.hasKey(key)) {
            std::fprintf(stderr, "%s: missing (expected %d)\n", key.c_str(), expected);
            ++failures;
            continue;
        }
        const int value = store.getInt(key, 0);
        std::printf("%s = %d\n", key.c_str(), value);
        if (value != expected) {
            std::fprintf(stderr, "%s: %d, expected %d\n", key.c_str(), value, expected);
            ++failures;
        }
    }
    store.close();
    return failures == 0 ? 0 : 1;
}
