#include "host/desktop/StoreIntegrity.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/services/SettingsStore.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"

namespace runner {

bool checkDatabaseIntegrity(const std::string& folder, std::string& result) {
    const std::filesystem::path file = std::filesystem::path(folder) / engine::SettingsStore::kFileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result = "missing " + file.string();
        return false;
    }
    // Read-write without create: a journal the killed run left is rolled back or replayed as
    // the next launch would, and a missing file is not made.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("unopenable ") + (db ? sqlite3_errmsg(db) : "database");
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    result.clear();
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (!result.empty()) result += "; ";
        result += text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) result = std::string("unreadable ") + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result == "ok";
}

namespace {

std::string storedInt(engine::SettingsStore& store, const char* key) {
    return store.hasKey(key) ? std::to_string(store.getInt(key, 0)) : "none";
}

}  // namespace

int printStoreCheck(const std::string& folder) {
    std::string integrity;
    const bool whole = checkDatabaseIntegrity(folder, integrity);
    std::string level = "?", coins = "?";
    // A damaged file stays as it is: opening it through the store would move it aside.
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (whole && store.open(folder) && store.isPersistent()) {
        level = storedInt(store, game::LevelDataStore::kLevelKey);
        coins = storedInt(store, game::CoinCounter::kBalanceKey);
    }
    store.close();
    std::printf("store %s %s %s %s %s\n", integrity.c_str(), game::LevelDataStore::kLevelKey, level.c_str(),
                game::CoinCounter::kBalanceKey, coins.c_str());
    return whole ? 0 : 1;
}

}  // namespace runner
