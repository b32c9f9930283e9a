/*
 * Tests a typed key-value store that keeps its settings as rows of a SQLite table, using real
 * files in a temporary folder. The store is a single shared object: the fixture opens it in the
 * test's own folder and closes it afterwards, and reopen() makes later reads come from the file
 * instead of memory. Some tests look at the file through a separate SQLite connection. Others kill
 * a forked writer, damage the file or take the folder away, then check what the store still holds
 * and what it reports. The store has to be closed before any fork.
 */
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SettingsStore;

// Numbered keys through snprintf: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string.
std::string numbered(const char* prefix, long i) {
    char buffer[64];
    // snprintf is bounded by the buffer, so a prefix too long for it would be cut, not overrun it.
    std::snprintf(buffer, sizeof buffer, "%s%ld", prefix, i);
    return buffer;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a store
        // that did not open.
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(store.open(dir.path()));
    }
    void TearDown() override { store.close(); }

    void reopen() {
        // Closing first drops what the store holds in memory, so values read after the reopen can
        // only have come from the file.
        store.close();
        ASSERT_TRUE(store.open(dir.path()));
    }

    // One query against the file itself, bypassing the store.
    std::string queryFile(const char* sql) {
        sqlite3* db = nullptr;
        std::string out;
        // Opened read-only, so the check can neither create the file nor change it. Any failure
        // leaves the result empty, which then differs from the expected text.
        if (sqlite3_open_v2(dir.file("settings.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                // SQLite returns a null pointer for a NULL column, and a std::string must not be
                // built from one.
                out = text ? reinterpret_cast<const char*>(text) : "";
            }
            // Finalizing a null statement does nothing, so this also covers a query that failed to
            // prepare.
            sqlite3_finalize(stmt);
        }
        // A failed open normally still yields a handle, so the close stands outside the success
        // branch.
        sqlite3_close(db);
        return out;
    }

    testsupport::TempDir dir{"settings"};
    SettingsStore& store = SettingsStore::instance();
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(store.getInt("missing", 3), 3);
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_TRUE(store.getBool("missing", true));
    EXPECT_DOUBLE_EQ(store.getDouble("missing", -1.5), -1.5);
    EXPECT_EQ(store.getString("missing", "dflt"), "dflt");
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_FALSE(store.hasKey("missing"));
    // A missing counter starts from 0, so adding 2 gives 2.
    EXPECT_EQ(store.increment("missing_counter", 2), 2);
}

// Every stored type read through every getter, checked before and after a reopen so that the
// types survive the file. Defaults are distinctive so that a fallback shows.
TEST_F(SettingsStoreTest, CrossTypeReadsBeforeAndAfterReopen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<bool(SettingsStore&, const std::string&)> write;
        // What getInt must give; -99 is the default passed below and means that the value does not
        // convert.
        int asInt;
        double asDouble;  // NaN: expect NaN
        int asBool;       // 0, 1, or -1 for the default
        std::string asString;
    };
    // As an int, a double loses its fraction and is held to the int range: -2.9 gives -2 and 1e20
    // gives INT_MAX. A string counts as a number only if the whole text is one, spaces around it
    // aside, so " -12 " is -12 while "12abc" falls back to the defaults. The word "true" has a
    // meaning for getBool alone. A stored NaN double comes back as NaN from getDouble, but the
    // text "nan" is not accepted as a number.
    const std::vector<Case> cases = {
        {"int", [](SettingsStore& s, const std::string& k) { return s.setInt(k, 42); }, 42, 42.0, 1, "42"},
        {"negative int", [](SettingsStore& s, const std::string& k) { return s.setInt(k, -7); }, -7, -7.0, 1, "-7"},
        {"int zero", [](SettingsStore& s, const std::string& k) { return s.setInt(k, 0); }, 0, 0.0, 0, "0"},
        {"int max", [](SettingsStore& s, const std::string& k) { return s.setInt(k, INT_MAX); }, INT_MAX, 2147483647.0, 1, "2147483647"},
        {"bool true", [](SettingsStore& s, const std::string& k) { return s.setBool(k, true); }, 1, 1.0, 1, "1"},
        {"bool false", [](SettingsStore& s, const std::string& k) { return s.setBool(k, false); }, 0, 0.0, 0, "0"},
        {"end time as double", [](SettingsStore& s, const std::string& k) { return s.setDouble(k, 734000000.75); },
         734000000, 734000000.75, 1, "734000000.75"},
        {"negative double truncates toward zero", [](SettingsStore& s, const std::string& k) { return s.setDouble(k, -2.9); },
         -2, -2.9, 1, "-2.9"},
        {"huge double clamps", [](SettingsStore& s, const std::string& k) { return s.setDouble(k, 1e20); }, INT_MAX, 1e20, 1, "1e+20"},
        {"huge negative double clamps", [](SettingsStore& s, const std::string& k) { return s.setDouble(k, -1e20); },
         INT_MIN, -1e20, 1, "-1e+20"},
        {"NaN", [nan](SettingsStore& s, const std::string& k) { return s.setDouble(k, nan); }, -99, nan, -1, "nan"},
        {"numeric string", [](SettingsStore& s, const std::string& k) { return s.setString(k, "123"); }, 123, 123.0, 1, "123"},
        {"spaced numeric string", [](SettingsStore& s, const std::string& k) { return s.setString(k, " -12 "); }, -12, -12.0, 1, " -12 "},
        {"decimal string", [](SettingsStore& s, const std::string& k) { return s.setString(k, "3.9"); }, 3, 3.9, 1, "3.9"},
        {"string beyond int", [](SettingsStore& s, const std::string& k) { return s.setString(k, "99999999999"); },
         INT_MAX, 99999999999.0, 1, "99999999999"},
        {"trailing junk", [](SettingsStore& s, const std::string& k) { return s.setString(k, "12abc"); }, -99, -9.5, -1, "12abc"},
        {"list", [](SettingsStore& s, const std::string& k) { return s.setString(k, "1*2*3"); }, -99, -9.5, -1, "1*2*3"},
        {"empty string", [](SettingsStore& s, const std::string& k) { return s.setString(k, ""); }, -99, -9.5, -1, ""},
        {"word true", [](SettingsStore& s, const std::string& k) { return s.setString(k, "true"); }, -99, -9.5, 1, "true"},
        {"string nan", [](SettingsStore& s, const std::string& k) { return s.setString(k, "nan"); }, -99, -9.5, -1, "nan"},
    };
    // Every row gets a key of its own, so all types lie in the file together and are reopened at
    // once.
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(cases[i].write(store, numbered("key", static_cast<long>(i)))) << cases[i].what;
    }
    // The first pass reads from the store that made the writes, the second after the reopen at the
    // end of the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& row = cases[i];
            const std::string key = numbered("key", static_cast<long>(i));
            SCOPED_TRACE(std::string(row.what) + (pass ? " after reopen" : ""));
            EXPECT_EQ(store.getInt(key, -99), row.asInt);
            // NaN is unequal even to itself, so it cannot go through the equality check.
            if (std::isnan(row.asDouble)) {
                EXPECT_TRUE(std::isnan(store.getDouble(key, -9.5)));
            } else {
                EXPECT_DOUBLE_EQ(store.getDouble(key, -9.5), row.asDouble);
            }
            if (row.asBool < 0) {
                // Only a fallback can answer true and then false for the same key, so both
                // defaults are tried.
                EXPECT_TRUE(store.getBool(key, true));
                EXPECT_FALSE(store.getBool(key, false));
            } else {
                // The default passed is the opposite of the expected answer, so a fallback fails
                // the check: a row expecting 1 passes false.
                EXPECT_EQ(store.getBool(key, row.asBool == 0), row.asBool == 1);
            }
            EXPECT_EQ(store.getString(key, "dflt"), row.asString);
        }
        reopen();
    }
}

// What a read made of a text is kept only until the next write of that key.
TEST_F(SettingsStoreTest, ListsAreCutAtTheSeparatorAndEveryWriteIsReadAnew) {
    using List = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> write;
        char separator;
        size_t maxItems;
        List pieces;
    };
    // A missing key reads as empty text, and cutting that gives one empty piece, not none.
    // Separators at the end or side by side also leave empty pieces, so "a**b*" gives four. Past
    // maxItems the rest is dropped, not joined to the last piece: "1*2*3*4" with a limit of 2
    // gives 1 and 2. A limit of 0 gives an empty list.
    const std::vector<Case> cases = {
        {"missing", [](SettingsStore& s) { s.remove("list"); }, '*', 9, {""}},
        {"empty pieces kept", [](SettingsStore& s) { s.setString("list", "a**b*"); }, '*', 9, {"a", "", "b", ""}},
        {"the first pieces only", [](SettingsStore& s) { s.setString("list", "1*2*3*4"); }, '*', 2, {"1", "2"}},
        {"another separator", [](SettingsStore& s) { s.setString("list", "1*2#3"); }, '#', 9, {"1*2", "3"}},
        {"an int", [](SettingsStore& s) { s.setInt("list", -45); }, '*', 9, {"-45"}},
        {"nothing asked", [](SettingsStore& s) { s.setString("list", "1*2"); }, '*', 0, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.write(store);
        EXPECT_EQ(store.getList("list", row.separator, row.maxItems), row.pieces);
        // The same question again, so that an answer kept from the first read is checked as well.
        EXPECT_EQ(store.getList("list", row.separator, row.maxItems), row.pieces);
    }
    store.setString("list", "7*8");
    EXPECT_EQ(store.getList("list", '*', 9), (List{"7", "8"}));
    // Pieces cut at '*' must not be handed out for '#', although the text has not changed.
    EXPECT_EQ(store.getList("list", '#', 9), (List{"7*8"}));
    EXPECT_EQ(store.getInt("list", -1), -1);
    // The key has just been read as two pieces and as no number. Both results must be forgotten
    // here, or the next reads would still see "7*8".
    store.setString("list", "9");
    EXPECT_EQ(store.getList("list", '*', 9), (List{"9"}));
    EXPECT_EQ(store.getInt("list", -1), 9);
    // Counting up is a write too: the 9 read just before becomes 10.
    EXPECT_EQ(store.increment("list", 1), 10);
    store.setString("list", "x");
    EXPECT_EQ(store.getInt("list", -1), -1);
}

TEST_F(SettingsStoreTest, OneRowPerKeyInAWalFileAndTheLastTypeWins) {
    store.setDouble("end", 1.5);
    store.setInt("end", 5);
    store.setString("end", "7");
    // The fourth write of the same key and its third type. It must replace the row, type included,
    // so the file ends with one row marked "int".
    store.setInt("end", 9);
    EXPECT_EQ(store.getString("end"), "9");
    EXPECT_EQ(queryFile("SELECT COUNT(*) FROM settings WHERE key = 'end'"), "1");
    EXPECT_EQ(queryFile("SELECT type FROM settings WHERE key = 'end'"), "int");
    // SQLite stores WAL mode in the database file, so a separate connection sees it too.
    EXPECT_EQ(queryFile("PRAGMA journal_mode"), "wal");
}

TEST_F(SettingsStoreTest, WritesRemovalsAndCountersPersistAcrossReopen) {
    EXPECT_TRUE(store.setInt("level", 12));
    EXPECT_TRUE(store.setBool("sound", false));
    EXPECT_TRUE(store.setString("gone", "x"));
    EXPECT_TRUE(store.remove("gone"));
    // Removing a key that does not exist counts as success: the state asked for is already there.
    EXPECT_TRUE(store.remove("never_there"));
    // Starts as false, so a true afterwards can only have been set by the store.
    bool durable = false;
    EXPECT_EQ(store.increment("item_bought3", 1, &durable), 1);
    EXPECT_TRUE(durable);
    EXPECT_EQ(store.increment("item_bought3", 1), 2);
    // The written row is already in the file while the store is still open.
    EXPECT_EQ(queryFile("SELECT value FROM settings WHERE key = 'level'"), "12");

    reopen();
    EXPECT_EQ(store.getInt("level"), 12);
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_EQ(store.getInt("item_bought3"), 2);
    EXPECT_EQ(store.databasePath(), dir.file("settings.sqlite"));
}

TEST_F(SettingsStoreTest, IncrementSaturatesAndReadsOtherTypesAsInt) {
    store.setInt("c", INT_MAX - 1);
    // INT_MAX - 1 plus 5 would overflow an int; the counter stops at INT_MAX, and likewise at
    // INT_MIN on the way down.
    EXPECT_EQ(store.increment("c", 5), INT_MAX);
    store.setInt("c", INT_MIN + 1);
    EXPECT_EQ(store.increment("c", -5), INT_MIN);
    store.setDouble("c", 7.9);
    // 7.9 is read as the int 7 before 1 is added, which gives 8.
    EXPECT_EQ(store.increment("c", 1), 8);
    store.setString("c", "not a number");
    // Text that is no number counts as 0, so adding -1 gives -1 instead of failing.
    EXPECT_EQ(store.increment("c", -1), -1);
}

TEST_F(SettingsStoreTest, KeysAndValuesAreDataNotSql) {
    // Spliced into a statement, this text would end the string and drop the table. Reading "keep"
    // at the end shows that the table is still there.
    const std::string hostile = "x'); DROP TABLE settings; --";
    // The explicit lengths here and below keep the NUL bytes, at which a std::string built from
    // the bare literal would stop.
    const std::string withNul("a\0b", 3);
    const std::string bytes("\0\xff\n'\"*", 6);
    store.setInt("keep", 1);
    EXPECT_TRUE(store.setString(hostile, hostile));
    EXPECT_TRUE(store.setInt(withNul, 5));
    EXPECT_TRUE(store.setString("bytes", bytes));
    // If the key were cut at its NUL, it would have been stored as "a".
    EXPECT_FALSE(store.hasKey("a"));
    reopen();
    EXPECT_EQ(store.getString(hostile), hostile);
    EXPECT_EQ(store.getInt(withNul), 5);
    EXPECT_EQ(store.getString("bytes"), bytes);
    EXPECT_EQ(store.getInt("keep"), 1);
}

TEST_F(SettingsStoreTest, HostThreadWritesAreSeenAndCountersDoNotLoseUpdates) {
    constexpr int kEach = 1500;
    std::thread host([this] {
        // Both threads raise the same counter 1500 times. If reading and writing back were two
        // separate steps, both could read 10 and both write 11, and the total would fall short of
        // 3000.
        for (int i = 0; i < kEach; ++i) store.increment("item_bought1", 1);
        store.setString("from_host", "done");
    });
    for (int i = 0; i < kEach; ++i) store.increment("item_bought1", 1);
    // Joined before the reads, so the other thread's last writes are complete by then.
    host.join();
    EXPECT_EQ(store.getString("from_host"), "done");
    EXPECT_EQ(store.getInt("item_bought1"), 2 * kEach);
    reopen();
    EXPECT_EQ(store.getInt("item_bought1"), 2 * kEach);
}

bool readAck(int fd, int32_t* ack) {
    char* out = reinterpret_cast<char*>(ack);
    size_t got = 0;
    while (got < sizeof *ack) {
        // A pipe may deliver fewer bytes than asked for, so the loop goes on until the whole
        // number has arrived. End of stream or an error gives false, even when part of a number
        // was already read.
        ssize_t n = read(fd, out + got, sizeof *ack - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// A child writes as fast as it can and reports each write set once it has returned; it is
// killed mid-stream. Everything it reported must be in the file, and nothing may be torn.
TEST_F(SettingsStoreTest, KilledWriterLeavesEveryAcknowledgedWrite) {
    store.close();  // a connection must not cross fork
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        SettingsStore& child = SettingsStore::instance();
        // _exit skips the exit handlers and stream buffers the child inherited from the test
        // process. The different codes tell which step failed.
        if (!child.open(dir.path())) _exit(2);
        // The end of the range is only a backstop; the parent is expected to kill the child long
        // before.
        for (int32_t i = 0; i < 1000000; ++i) {
            if (!child.setInt(numbered("k", i), i * 7)) _exit(3);
            // The whole text is one repeated letter that changes with each turn, so a half-written
            // value would show as a mix of letters.
            if (!child.setString("blob", std::string(2048, static_cast<char>('a' + i % 26)))) _exit(3);
            bool durable = false;
            // The counter must be one ahead of the index and reported as durable, or the child
            // gives up.
            if (child.increment("count", 1, &durable) != i + 1 || !durable) _exit(4);
            // Sent only after all three writes have returned, so a number in the pipe stands for a
            // finished set.
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(5);
        }
        _exit(0);
    }
    // While the parent held this end open, its reads would never see the end of the stream after
    // the child's death.
    close(fds[1]);
    int32_t ack = -1;
    int32_t last = -1;
    while (last < 400 && readAck(fds[0], &ack)) last = ack;
    // Sets reported before the signal took effect may still be in the pipe. The loop that follows
    // drains them, so that `last` is the final one reported.
    kill(pid, SIGKILL);
    while (readAck(fds[0], &ack)) last = ack;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that ended by itself was not stopped in mid-stream, so the run would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with code " << WEXITSTATUS(status);
    ASSERT_GE(last, 400);

    ASSERT_TRUE(store.open(dir.path()));
    for (int32_t i = 0; i <= last; ++i) {
        ASSERT_EQ(store.getInt(numbered("k", i), -1), i * 7) << "acknowledged write " << i;
    }
    const int count = store.getInt("count");
    EXPECT_GE(count, last + 1);
    // The child may have raised the counter for one more set and died before reporting it. With
    // 400 as the last report, the count is 401 or 402.
    EXPECT_LE(count, last + 2);
    const std::string blob = store.getString("blob");
    ASSERT_EQ(blob.size(), 2048u);
    EXPECT_EQ(blob.find_first_not_of(blob[0]), std::string::npos);
    // The blob is written before the counter. A kill between the two leaves the letter of turn
    // `count`; otherwise it is the letter of turn `count - 1`. For a count of 401 these are 'l'
    // and 'k'.
    const char newest = static_cast<char>('a' + count % 26);
    const char previous = static_cast<char>('a' + (count - 1) % 26);
    EXPECT_TRUE(blob[0] == newest || blob[0] == previous) << blob[0];
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // A real store, then the file cut short or overwritten by garbage.
    for (int i = 0; i < 300; ++i) store.setString(numbered("k", i), std::string(200, 'x'));
    // Closing the last connection normally folds the WAL into the main file, so the bytes read
    // next hold all 300 rows.
    store.close();
    const std::string healthy = dir.read("settings.sqlite");
    struct Case {
        const char* what;
        std::string content;
        bool mustMoveAside;  // a cut database may still open with what it kept
    };
    const std::vector<Case> cases = {
        {"garbage", std::string(8192, '\x5a'), true},
        {"garbage shorter than a header", "not a database", true},
        {"database cut short", healthy.substr(0, healthy.size() / 3), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A WAL left from an earlier round could be applied to the new file and change what is
        // being tested.
        std::remove(dir.file("settings.sqlite-wal").c_str());
        std::remove(dir.file("settings.sqlite-shm").c_str());
        // Frees the name for this round's copy, so a match below cannot come from the row before.
        std::remove(dir.file("settings.sqlite.broken").c_str());
        ASSERT_TRUE(dir.write("settings.sqlite", row.content));
        engine::EngineLog::instance().clear();
        EXPECT_TRUE(store.open(dir.path()));
        EXPECT_TRUE(store.isPersistent());
        // Compares bytes, which shows both that the file was moved and that it was not altered on
        // the way.
        const bool movedAside = dir.read("settings.sqlite.broken") == row.content;
        if (row.mustMoveAside) {
            EXPECT_TRUE(movedAside);
        }
        if (movedAside) {
            EXPECT_FALSE(store.hasKey("k0"));
        }
        // Checked in both directions: a move must be logged, and a file that was kept must not be
        // reported as moved.
        EXPECT_EQ(engine::EngineLog::instance().contains("moved aside as " + dir.file("settings.sqlite.broken")),
                  movedAside);
        // Whatever became of the old file, the store now in place has to accept a write and keep
        // it across a reopen.
        EXPECT_TRUE(store.setInt("after", 1));
        store.close();
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(store.getInt("after"), 1);
        store.close();
    }
}

// Every damaged file keeps a copy of its own, so a second damage does not erase the first copy;
// past the limit the oldest copies go first.
TEST_F(SettingsStoreTest, EachDamagedFileIsKeptUnderItsOwnNameAndOnlyTheNewestStay) {
    // Two more than are kept, so exactly the first two copies have to disappear.
    const size_t damages = SettingsStore::kKeptBrokenCopies + 2;
    auto copyName = [](size_t number) {
        // The first copy has no number and the second ends in ".2". The numbers keep rising after
        // old copies have been deleted, so a name is not used twice here.
        return "settings.sqlite.broken" + (number > 1 ? numbered(".", static_cast<long>(number)) : std::string());
    };
    auto content = [](size_t number) { return numbered("damaged store number ", static_cast<long>(number)); };
    for (size_t n = 1; n <= damages; ++n) {
        SCOPED_TRACE(n);
        store.close();
        ASSERT_TRUE(dir.write("settings.sqlite", content(n)));
        engine::EngineLog::instance().clear();
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(dir.read(copyName(n)), content(n));
        // The comma ends the name; without it, the first copy's name would also match the longer
        // name of a later one.
        EXPECT_TRUE(engine::EngineLog::instance().contains("moved aside as " + dir.file(copyName(n)) + ","));
    }
    for (size_t n = 1; n <= damages; ++n) {
        SCOPED_TRACE(n);
        // Were the limit 3, there would be 5 damages: 2 + 3 is not above 5, so copy 2 is gone,
        // while 3 + 3 is, so copy 3 stays.
        const bool kept = n + SettingsStore::kKeptBrokenCopies > damages;
        EXPECT_EQ(access(dir.file(copyName(n)).c_str(), F_OK) == 0, kept);
        if (kept) {
            EXPECT_EQ(dir.read(copyName(n)), content(n));
        }
    }
}

TEST_F(SettingsStoreTest, UnusableFolderRunsInMemoryAndReportsWritesAsNotDurable) {
    store.close();
    // A plain file where a folder is needed makes the path impossible even for root, whom file
    // modes would not stop.
    ASSERT_TRUE(dir.write("plainfile", "x"));
    engine::EngineLog::instance().clear();
    EXPECT_FALSE(store.open(dir.file("plainfile/sub")));
    EXPECT_TRUE(engine::EngineLog::instance().contains("store " + dir.file("plainfile/sub/settings.sqlite") +
                                                       " cannot be written"));
    EXPECT_TRUE(store.isOpen());
    EXPECT_FALSE(store.isPersistent());
    // The false means "not kept on disk", not "ignored": the value can be read back on the next
    // line.
    EXPECT_FALSE(store.setInt("coins", 50));
    EXPECT_EQ(store.getInt("coins"), 50);
    // Starts as true, so the store has to clear it.
    bool durable = true;
    EXPECT_EQ(store.increment("coins", 5, &durable), 55);
    EXPECT_FALSE(durable);
    // Removal follows the same rule: it reports that nothing durable happened, yet the key is gone
    // from memory.
    EXPECT_FALSE(store.remove("coins"));
    EXPECT_FALSE(store.hasKey("coins"));
}

TEST_F(SettingsStoreTest, UseWhileClosedOpensTheWritableFolder) {
    store.close();
    auto& files = engine::FileUtils::instance();
    // The writable path is shared by the whole process, so the old one is put back for whatever
    // runs next.
    const std::string saved = files.getWritablePath();
    files.setWritablePath(dir.file("writable"));
    // No open() comes before this write; the store opens itself in the writable folder.
    EXPECT_TRUE(store.setInt("lazy", 3));
    EXPECT_EQ(store.databasePath(), dir.file("writable/settings.sqlite"));
    store.close();
    files.setWritablePath(saved);
    // Opening that folder by name shows that the value really went there.
    ASSERT_TRUE(store.open(dir.file("writable")));
    EXPECT_EQ(store.getInt("lazy"), 3);
}

}  // namespace

namespace {

// Forks a child that writes "before" alone, then "a", "b" and "c" in one batch, and is killed
// after the second write of the batch (`commitFirst`: after the batch committed).
int killWriterInsideBatch(const std::string& folder, bool commitFirst) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(fds[0]);
        SettingsStore& child = SettingsStore::instance();
        if (!child.open(folder)) _exit(2);
        // Written outside the batch, so it has to survive in both variants.
        child.setInt("before", 1);
        {
            SettingsStore::Batch batch(child);
            child.setInt("a", 1);
            child.setString("b", "two");
            // Opens an inner level. Its commit below must succeed, yet "c" stays as uncommitted as
            // "a" and "b" until the outer batch commits.
            child.beginBatch();  // nested: only the outermost commit writes
            child.setInt("c", 3);
            if (!child.commitBatch()) _exit(3);
            if (commitFirst && !batch.commit()) _exit(4);
            // Tells the parent that all three writes, and the commit if asked for, have returned,
            // so the kill cannot come too early.
            char ready = 1;
            if (write(fds[1], &ready, 1) != 1) _exit(5);
            // Waits inside the scope of the batch, so its destructor has not run when the kill
            // arrives.
            pause();
        }
        _exit(0);
    }
    // With this end closed, the read below returns at once if the child dies before reporting,
    // instead of blocking forever.
    close(fds[1]);
    char ready = 0;
    const bool gotReady = read(fds[0], &ready, 1) == 1;
    kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // 0 means that the child got to the intended point and died from the signal. Anything else
    // would make the caller's checks of the file meaningless.
    return gotReady && WIFSIGNALED(status) ? 0 : 1;
}

}  // namespace

TEST_F(SettingsStoreTest, BatchReachesTheFileWholeOrNotAtAll) {
    store.close();  // a connection must not cross fork
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "killed after the commit" : "killed inside the batch");
        // The first round leaves a store behind; its rows must not be able to satisfy the checks
        // of the second.
        std::remove(dir.file("settings.sqlite").c_str());
        std::remove(dir.file("settings.sqlite-wal").c_str());
        std::remove(dir.file("settings.sqlite-shm").c_str());
        ASSERT_EQ(killWriterInsideBatch(dir.path(), committed), 0);
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(store.getInt("before", -1), 1);
        // "a", "b" and "c" must agree with each other and with the commit: all there after it,
        // none without it.
        EXPECT_EQ(store.hasKey("a"), committed);
        EXPECT_EQ(store.hasKey("b"), committed);
        EXPECT_EQ(store.hasKey("c"), committed);
        store.close();
    }
}

TEST_F(SettingsStoreTest, BatchWritesAreReadAtOnceAndAStrayCommitIsRefused) {
    // No batch is open, so there is nothing to commit and the call reports failure.
    EXPECT_FALSE(store.commitBatch());
    {
        SettingsStore::Batch batch;
        store.setInt("coins", 7);
        EXPECT_EQ(store.getInt("coins"), 7);
        EXPECT_TRUE(batch.commit());
        // Committing the same batch object twice is allowed and gives true again.
        EXPECT_TRUE(batch.commit());
    }
    // The batch must leave no level open behind it, or this commit would find one and succeed.
    EXPECT_FALSE(store.commitBatch());
    reopen();
    EXPECT_EQ(store.getInt("coins"), 7);
    // A batch in memory only says it was not kept.
    store.close();
    ASSERT_TRUE(dir.write("plainfile", "x"));
    EXPECT_FALSE(store.open(dir.file("plainfile/sub")));
    SettingsStore::Batch memoryOnly;
    store.setInt("coins", 8);
    // A store held in memory cannot keep the batch, and its commit says so, but the value written
    // stays readable.
    EXPECT_FALSE(memoryOnly.commit());
    EXPECT_EQ(store.getInt("coins"), 8);
}
