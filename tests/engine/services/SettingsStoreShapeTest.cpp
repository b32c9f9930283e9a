// Stores the game cannot use as they are: a table of another shape, a file or folder that
// cannot be written. Each is either replaced by a fresh store or kept in memory, and said so
// in the log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/WithoutRoot.h"

namespace {

using engine::EngineLog;
using engine::SettingsStore;
using testsupport::WithoutRoot;

constexpr const char* kMovedAside = "moved aside as";
constexpr const char* kUnwritable = "cannot be written";

size_t logLinesWith(const std::string& text) {
    size_t n = 0;
    for (const std::string& line : EngineLog::instance().lines()) n += line.find(text) != std::string::npos;
    return n;
}

class SettingsStoreShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        store.close();
        EngineLog::instance().clear();
    }
    void TearDown() override {
        store.close();
        chmod(dir.path().c_str(), 0700);
    }

    std::string file() const { return dir.file(SettingsStore::kFileName); }
    std::string broken() const { return file() + ".broken"; }

    // A database file made by other means than the store.
    void makeFile(const std::string& sql) {
        for (const std::string& path : {file(), broken()}) std::remove(path.c_str());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    testsupport::TempDir dir{"settings-shape"};
    SettingsStore& store = SettingsStore::instance();
};

// Every shape holds the row coins = 7 where it can. A shape the store cannot write is moved
// aside, as a damaged file is; one it can use is kept with what it holds.
TEST_F(SettingsStoreShapeTest, ATableOfAnotherShapeIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::string sql;
        bool fits;
    };
    const std::string row = "INSERT INTO settings VALUES ('coins', 'int', 7);";
    const std::vector<Case> cases = {
        {"no type column", "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
                           "INSERT INTO settings VALUES ('coins', 7);", false},
        {"no value column", "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL);", false},
        {"settings is a view", "CREATE TABLE kept (key TEXT, type TEXT, value);"
                               "INSERT INTO kept VALUES ('coins', 'int', 7);"
                               "CREATE VIEW settings AS SELECT key, type, value FROM kept;", false},
        {"duplicate keys without a primary key", "CREATE TABLE settings (key TEXT, type TEXT, value);" + row + row,
         false},
        {"keys must be row numbers", "CREATE TABLE settings (key INTEGER PRIMARY KEY, type TEXT, value);", false},
        {"an extra column that needs a value",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, owner TEXT NOT NULL);"
         "INSERT INTO settings VALUES ('coins', 'int', 7, 'me');", false},
        {"a table with row ids", "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);" + row,
         true},
        {"an extra column that may stay empty",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, note TEXT);"
         "INSERT INTO settings VALUES ('coins', 'int', 7, NULL);", true},
        {"a unique key instead of a primary key", "CREATE TABLE settings (key TEXT UNIQUE NOT NULL, type TEXT, value);" + row,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineLog::instance().clear();
        makeFile(c.sql);
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(access(broken().c_str(), F_OK) == 0, !c.fits);
        EXPECT_EQ(logLinesWith(kMovedAside), c.fits ? 0u : 1u);
        EXPECT_EQ(store.getInt("coins", -1), c.fits ? 7 : -1);
        EXPECT_TRUE(store.setInt("after", 1));
        store.close();
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(store.getInt("after"), 1);
        EXPECT_EQ(store.getInt("coins", -1), c.fits ? 7 : -1);
        store.close();
        EXPECT_EQ(logLinesWith(kUnwritable), 0u);
    }
}

// A file or folder the game may not write: what the file holds is read, every write stays in
// memory, and the log says so once however often the game writes. The store runs as "nobody",
// since root would write the folder whatever its mode.
TEST_F(SettingsStoreShapeTest, AStoreThatCannotBeWrittenRunsInMemoryAndIsReportedOnce) {
    struct Case {
        const char* what;
        bool withFile;
        mode_t fileMode;
        mode_t folderMode;
        int coinsRead;  // -1: nothing could be read
    };
    const Case cases[] = {
        {"read-only file", true, 0444, 0777, 7},
        {"read-only folder, no file yet", false, 0, 0555, -1},
        // The WAL index a normal read keeps beside the file cannot be made there.
        {"read-only folder", true, 0644, 0555, 7},
        {"read-only folder and file", true, 0444, 0555, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineLog::instance().clear();
        chmod(dir.path().c_str(), 0700);
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((file() + suffix).c_str());
        if (c.withFile) {
            ASSERT_TRUE(store.open(dir.path()));
            ASSERT_TRUE(store.setInt("coins", 7));
            store.close();
            chmod(file().c_str(), c.fileMode);
        }
        chmod(dir.path().c_str(), c.folderMode);
        {
            WithoutRoot unprivileged;
            ASSERT_EQ(WithoutRoot::canWrite(dir.path()), c.folderMode == 0777) << "file modes must count";
            EXPECT_FALSE(store.open(dir.path()));
            EXPECT_TRUE(store.isOpen());
            EXPECT_FALSE(store.isPersistent());
            EXPECT_EQ(store.getInt("coins", -1), c.coinsRead);
            EXPECT_FALSE(store.setInt("coins", 8));
            EXPECT_FALSE(store.setString("name", "x"));
            EXPECT_EQ(store.getInt("coins"), 8);
            store.close();
        }
        chmod(dir.path().c_str(), 0700);
        EXPECT_EQ(logLinesWith(kUnwritable), 1u);
        EXPECT_EQ(logLinesWith("the game goes on from what it holds"), c.withFile ? 1u : 0u);
        EXPECT_EQ(logLinesWith(kMovedAside), 0u);
        EXPECT_NE(access(broken().c_str(), F_OK), 0);
        if (c.withFile) {
            chmod(file().c_str(), 0644);
            ASSERT_TRUE(store.open(dir.path()));
            EXPECT_EQ(store.getInt("coins"), 7);
            store.close();
        }
    }
}

}  // namespace
