/*
 * Makes oversized list values and gathers store keys in two ways: keysReadBy listens through the
 * store's read observer while a function runs, and keysInStoreFile queries the file over its own
 * read-only SQLite connection.
 */
#include "tests/support/StoredListFlood.h"

#include <sqlite3.h>

#include "engine/services/SettingsStore.h"

namespace testsupport {

std::string longList(const std::string& entry, size_t bytes) {
    std::string text;
    text.reserve(bytes + entry.size() + 1);
    // For "ab" and 5 bytes the text grows to "ab", then "ab*ab", and stops. `entry` must not be
    // empty when `bytes` is above 0, or the text would never grow.
    while (text.size() < bytes) {
        if (!text.empty()) text += '*';
        text += entry;
    }
    return text;
}

std::set<std::string> keysReadBy(const std::function<void()>& run) {
    std::set<std::string> keys;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setReadObserver([&keys](const std::string& key) { keys.insert(key); });
    run();
    // The observer refers to the local set, so it must not outlive this call.
    store.setReadObserver(nullptr);
    return keys;
}

std::set<std::string> keysInStoreFile(const std::string& folder) {
    std::set<std::string> keys;
    const std::string path =
        folder + (folder.empty() || folder.back() == '/' ? "" : "/") + engine::SettingsStore::kFileName;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM settings", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* key = sqlite3_column_text(stmt, 0);
                keys.insert(key ? reinterpret_cast<const char*>(key) : "");
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return keys;
}

}  // namespace testsupport
