#include "host/desktop/StoreIntegrity.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/services/SettingsStore.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/PassClaimsPaid.h"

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

// " K PAID HELD" for each item number a pass claim can pay, from the open store.
std::string passLedger() {
    const game::PassPay paid = game::passClaimsPaid();
    std::string line;
    for (int k = 0; k < game::kGameItemCount; ++k) {
        if (!game::passesPayItem(k)) continue;
        line += " " + std::to_string(k) + " " + std::to_string(paid[static_cast<size_t>(k)]) + " " +
                std::to_string(game::ItemInventory::itemCount(game::gameItem(k)));
    }
    return line;
}

}  // namespace

int printStoreCheck(const std::string& folder) { return printStoreCheck(folder, false); }

int printStoreCheck(const std::string& folder, bool passes) {
    std::string integrity;
    const bool whole = checkDatabaseIntegrity(folder, integrity);
    std::string level = "?", coins = "?", ledger = " ?";
    // A damaged file stays as it is: opening it through the store would move it aside.
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (whole && store.open(folder) && store.isPersistent()) {
        level = storedInt(store, game::LevelDataStore::kLevelKey);
        coins = storedInt(store, game::CoinCounter::kBalanceKey);
        if (passes) ledger = passLedger();
    }
    store.close();
    std::printf("store %s %s %s %s %s\n", integrity.c_str(), game::LevelDataStore::kLevelKey, level.c_str(),
                game::CoinCounter::kBalanceKey, coins.c_str());
    if (passes) std::printf("passes%s\n", ledger.c_str());
    return whole ? 0 : 1;
}

}  // namespace runner
