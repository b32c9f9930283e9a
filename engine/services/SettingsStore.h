#pragma once
// Persistent key/value settings in one SQLite file, "settings.sqlite" in the writable folder.
//
// Storage: one row per key (key, type, value) in WAL mode (the rollback journal where a file
// system cannot do WAL) with synchronous=NORMAL. Every set
// is committed before it returns, so a write that returned true survives the process being
// killed at any point; a power cut may lose the last writes but never tears a value (that
// would need synchronous=FULL and an fsync per write, which would stall frames on phones).
// SQLite's transactions keep each write whole.
//
// Reads come from an in-memory copy loaded at open and updated by every set. A set always
// updates that copy, so the running game sees its own writes; it returns false when the value
// could not be made durable (a write error, or the store runs in memory only).
//
// Cross-type reads, for keys one part of the game writes as a double and another reads as an
// int (and the reverse):
//   getInt     int, bool: the value; double: truncated toward zero, clamped to the int range
//              (NaN gives the default); string: the whole text must be a number (surrounding
//              spaces allowed), an integer or a decimal truncated as above, else the default.
//   getDouble  int, bool: the same value; string: the whole text as a finite number, else the
//              default.
//   getBool    non-zero numbers are true (NaN gives the default); string: "true", "false" or a
//              number, else the default.
//   getString  string: the text; numbers: their decimal form (a bool is "0" or "1").
//   getList    the getString text cut at a separator.
// A bool is stored as the int 0 or 1 with type bool. What a read makes of a text (its number,
// its pieces) is worked out once per write and kept with the value, so a long text costs its
// length once, not at every read; a text a number read cannot use is logged once per write,
// with its key.
//
// open(folder) chooses the folder (tests use a temporary one); any call while closed opens
// the writable folder of FileUtils. A file that is not a database, is damaged, or holds a
// "settings" table the store's own writes do not fit (a column missing, a view, no unique key,
// a column that needs a value the store never gives) is moved aside and the store starts empty:
// the first copy is "settings.sqlite.broken", later ones "settings.sqlite.broken.2", ".3"...,
// each above the highest still there, and only the newest kKeptBrokenCopies stay. A file that can be read but not
// written (the file or its folder is read-only) keeps what it holds for reading; when no database can be used at all
// (no file in a read-only folder, the file is locked), the store starts empty. Either way it keeps working in memory,
// and writes answer false. Each of these goes to EngineLog: a file moved aside every time, a store that cannot be
// written once per path (also when a write fails later on).
//
// Thread-safe: the Java host may write from its own thread; one mutex guards the copy and the
// connection, so a write from any thread is seen by every later read.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.sqlite";
    // Damaged files moved aside that are kept; a newer one drops the oldest.
    static constexpr size_t kKeptBrokenCopies = 5;

    static SettingsStore& instance();
    ~SettingsStore();

    // True when the store is backed by its database file; false when it fell back to memory.
    bool open(const std::string& folder);
    void close();
    bool isOpen() const;
    bool isPersistent() const;
    // Full path of the database file ("" while closed).
    std::string databasePath() const;

    int getInt(const std::string& key, int defaultValue = 0);
    bool getBool(const std::string& key, bool defaultValue = false);
    double getDouble(const std::string& key, double defaultValue = 0.0);
    std::string getString(const std::string& key, const std::string& defaultValue = "");
    // The getString text of `key` ("" when missing) cut at every `separator`, empty pieces kept
    // ("" gives one empty piece), at most the first `maxItems` pieces.
    std::vector<std::string> getList(const std::string& key, char separator, size_t maxItems);

    bool setInt(const std::string& key, int value);
    bool setBool(const std::string& key, bool value);
    bool setDouble(const std::string& key, double value);
    bool setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    bool remove(const std::string& key);

    // Adds `delta` to the int value of `key` (0 when missing, read as getInt does) as one step
    // no other thread can interleave with; the sum saturates at the int range. Returns the new
    // value; `durable` tells whether it reached the database.
    int increment(const std::string& key, int delta, bool* durable = nullptr);

    // Writes between beginBatch() and its commitBatch() reach the file in one transaction: a
    // kill before the commit keeps none of them, after it all of them. Reads see each write at
    // once, as outside a batch. Batches nest; the outermost commit writes. commitBatch() tells
    // whether the batch reached the database (false in memory, or when the commit failed, in
    // which case the file keeps its state from before the batch).
    void beginBatch();
    bool commitBatch();

    // Called after every statement that writes the file (a set, a removal, a batch's commit),
    // under the store's lock: it must not call the store. The desktop runner uses it to kill
    // the process at a chosen write, so crash tests can stop the game between any two writes.
    void setWriteObserver(std::function<void()> observer);
    // Called with the key of every read (get*, hasKey, increment), under the store's lock: it
    // must not call the store. Tests use it to list the keys the game reads.
    void setReadObserver(std::function<void(const std::string& key)> observer);

    // Grows with every change to what reads can answer (a set, a removal, an open, a close), so
    // a caller may keep a value it read while the revision it saw before reading is unchanged.
    uint64_t revision() const { return revision_.load(std::memory_order_acquire); }

    // A batch over a scope, for grants that must be stored together with their marker.
    class Batch {
    public:
        explicit Batch(SettingsStore& store = SettingsStore::instance()) : store_(store) { store_.beginBatch(); }
        ~Batch() { commit(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Commits early; later calls (and the destructor) do nothing and answer the first result.
        bool commit() {
            if (!done_) {
                done_ = true;
                result_ = store_.commitBatch();
            }
            return result_;
        }

    private:
        SettingsStore& store_;
        bool done_ = false;
        bool result_ = false;
    };

private:
    enum class Type { Int, Bool, Double, String };
    // A String value read as a number.
    struct TextNumbers {
        std::optional<int64_t> integer;
        std::optional<double> real;  // finite
        bool reported = false;       // the log said it is no number
    };
    // A String value cut at `separator`: where each piece starts and how long it is.
    struct TextPieces {
        char separator = 0;
        std::vector<std::pair<size_t, size_t>> pieces;
    };
    struct Value {
        Type type = Type::Int;
        int64_t number = 0;  // Int and Bool
        double real = 0.0;   // Double
        std::string text;    // String
        // Made by the first read that needs them; a write replaces the whole value.
        mutable std::optional<TextNumbers> numbers;
        mutable std::optional<TextPieces> pieces;
    };
    // Damaged: not a database, broken pages, or a table that does not fit; moved aside.
    // ReadOnly: read, but no write can be kept. Failed: no database could be used.
    enum class OpenResult { Ok, Damaged, ReadOnly, Failed };
    // Normal: read and write, made when missing. Unchanged: read only, as a file no one changes.
    enum OpenMode { kOpenNormal, kOpenUnchanged };

    SettingsStore() = default;
    void ensureOpenLocked();
    void openLocked(const std::string& folder);
    OpenResult openDatabaseLocked(OpenMode mode = kOpenNormal);
    OpenResult openUnchangedLocked();  // after a failed normal open: ReadOnly or Failed
    // The name the damaged file was moved to, "" when it could not be moved.
    std::string quarantineLocked();
    int probeWriteLocked();  // SQLite result code, SQLITE_DONE when the game's write fits
    // `kept`: what stays in memory.
    void reportUnwritableLocked(const std::string& why, const char* kept = "progress");
    void closeDatabaseLocked();
    int loadLocked();  // SQLite result code, SQLITE_DONE when every row was read
    bool writeLocked(const std::string& key, Value value);
    const Value* findLocked(const std::string& key) const;
    int intOf(const std::string& key, const Value& value, int defaultValue) const;
    const TextNumbers& numbersOf(const Value& value) const;
    static std::string textOf(const Value& value, const std::string& defaultValue);
    // Logs, once per write, that the text of `key` was read as a number and is none.
    void reportNoNumber(const std::string& key, const Value& value) const;

    mutable std::mutex mutex_;
    bool open_ = false;
    std::string path_;
    std::string failure_;  // why the last open did not give a usable database
    int failureCode_ = 0;  // and its SQLite result code
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::unordered_map<std::string, Value> cache_;
    std::function<void()> writeObserver_;
    std::function<void(const std::string&)> readObserver_;
    int batchDepth_ = 0;
    bool inTransaction_ = false;
    std::atomic<uint64_t> revision_{1};
};

}  // namespace engine
