/*
 * Keeps typed key/value settings in a SQLite table and mirrors the whole table in memory. Opening
 * loads every row into cache_; reads are answered from there, while writes go to the database
 * first and then to the cache, whether or not the file took them. When the file cannot be used,
 * db_ stays null and the store works from memory alone. Entry points take mutex_ once, and the
 * methods named Locked expect it to be held already. The first read or write opens the store by
 * itself if nobody called open.
 */
#include "engine/services/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps an integer, real or text just as it was
// bound; the type column tells apart what storage alone cannot, such as a bool from an int.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value"
    ") WITHOUT ROWID";
// The conflict clause needs a unique key on `key`. Without one this statement does not even
// prepare, and openDatabaseLocked takes that as a table that does not fit.
const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
const char* kDelete = "DELETE FROM settings WHERE key = ?1";
const char* kSelectAll = "SELECT key, type, value FROM settings";
// A write that is rolled back at once: whether the game's own writes fit the table.
const char* kProbeKey = "settings.probe";

// Saturates instead of wrapping: 3000000000 becomes INT_MAX.
int clampToInt(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The limits are tested before the cast because casting a double outside int's range is undefined.
// NaN returns false and leaves `out` untouched; -2.7 gives -2.
bool truncateToInt(double v, int* out) {
    if (std::isnan(v)) return false;
    if (v >= static_cast<double>(INT_MAX)) {
        *out = INT_MAX;
    } else if (v <= static_cast<double>(INT_MIN)) {
        *out = INT_MIN;
    } else {
        *out = static_cast<int>(v);  // truncates toward zero
    }
    return true;
}

// The result is a view into `s` and must not outlive it. Text of blanks only gives an empty view.
std::string_view trimmed(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    size_t end = s.find_last_not_of(" \t\r\n");
    return std::string_view(s).substr(begin, end - begin + 1);
}

// from_chars takes neither blanks nor a leading '+', so both are stripped first. The whole text
// must be used up: " +42 " gives 42, while "12abc" and a number too large for 64 bits fail. `out`
// means something only when true is returned, since "12abc" has already stored 12 in it.
bool parseInteger(const std::string& s, int64_t* out) {
    std::string_view text = trimmed(s);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

bool parseReal(const std::string& s, double* out) {
    std::string_view text = trimmed(s);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    // from_chars also reads "inf" and "nan"; the finite check refuses them.
    return ec == std::errc() && ptr == end && std::isfinite(*out);
}

// The URI that opens `path` as a file no one changes while it is open: no lock, no WAL index
// beside it, so a read-only folder does not stop the read.
std::string unchangedFileUri(const std::string& path) {
    std::string uri = "file:";
    // Room for '%', two hex digits and the terminator.
    char escaped[4];
    for (unsigned char c : path) {
        // These three have a meaning in a URI and would cut or change the path: "a#1" has to
        // become "a%231".
        if (c == '%' || c == '?' || c == '#') {
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

// Where each piece of `text` between `separator`s starts, and its length; "" is one piece.
std::vector<std::pair<size_t, size_t>> cutAt(const std::string& text, char separator) {
    std::vector<std::pair<size_t, size_t>> pieces;
    size_t start = 0;
    // "a,,b" cut at ',' gives (0,1), (2,0) and (3,1): neighbouring separators yield an empty
    // piece, and so does a separator at the end.
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.emplace_back(start, at - start);
        start = at + 1;
    }
    pieces.emplace_back(start, text.size() - start);
    return pieces;
}

// Copies out at most maxItems pieces. The rest are dropped, not joined to the last one, and the
// reserve is bounded by the real count, so a huge maxItems costs nothing.
std::vector<std::string> piecesOf(const std::string& text, const std::vector<std::pair<size_t, size_t>>& pieces,
                                  size_t maxItems) {
    std::vector<std::string> list;
    list.reserve(std::min(maxItems, pieces.size()));
    for (size_t i = 0; i < pieces.size() && i < maxItems; ++i)
        list.push_back(text.substr(pieces[i].first, pieces[i].second));
    return list;
}

// Extended SQLite codes carry the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and
// 778 & 0xff is 10, SQLITE_IOERR.
bool primaryIs(int rc, int code) { return (rc & 0xff) == code; }

// Failures of a write that come from the file's place rather than from its content: the file
// or its folder is read-only, the disk is full.
bool isUnwritable(int rc) {
    for (int code : {SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_IOERR, SQLITE_FULL, SQLITE_PERM, SQLITE_AUTH,
                     SQLITE_NOMEM})
        if (primaryIs(rc, code)) return true;
    return false;
}

// The first column of the single row a pragma answers, compared without case.
bool firstColumnIs(sqlite3_stmt* stmt, const char* expected) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    return text && sqlite3_stricmp(reinterpret_cast<const char*>(text), expected) == 0;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() { close(); }

// False does not mean unusable: the store then counts as open, and reads and writes go on in
// memory.
bool SettingsStore::open(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    openLocked(folder);
    return db_ != nullptr;
}

void SettingsStore::ensureOpenLocked() {
    // Tests open_, not db_: after a failed open db_ is null but open_ is true, so later calls do
    // not go back to the disk each time.
    if (!open_) openLocked(FileUtils::instance().getWritablePath());
}

void SettingsStore::openLocked(const std::string& folder) {
    closeDatabaseLocked();
    cache_.clear();
    // revision_ moves on every reopen, close, write and removal, so comparing two readings shows
    // whether the cache may have changed between them.
    revision_.fetch_add(1, std::memory_order_acq_rel);
    batchDepth_ = 0;
    open_ = true;

    std::string dir = folder.empty() ? FileUtils::instance().getWritablePath() : folder;
    if (dir.empty() || dir.back() != '/') dir.push_back('/');
    std::error_code ec;
    // An error here is not reported by itself; a folder that could not be made shows up as a
    // failed open below.
    fs::create_directories(fs::path(dir), ec);
    path_ = dir + kFileName;

    OpenResult result = openDatabaseLocked();
    if (result == OpenResult::Damaged) {
        // Copied because the second openDatabaseLocked clears failure_. The move can go ahead
        // since every Damaged result has closed the connection first. There is one retry only: if
        // the new file proves damaged as well, the store ends up in memory.
        const std::string why = failure_;
        if (const std::string copy = quarantineLocked(); !copy.empty()) {
            EngineLog::instance().write("store " + path_ + ": " + why + "; moved aside as " + copy +
                                        ", a new store starts empty");
            result = openDatabaseLocked();
        } else {
            failure_ = why + ", and it could not be moved aside";
        }
    }
    // A file another connection holds locked may change under a read that takes no lock.
    if (result == OpenResult::Failed && isUnwritable(failureCode_)) result = openUnchangedLocked();
    // The cache is kept here but the connection is dropped, so from now on writeLocked finds db_
    // null, updates memory and returns false.
    if (result == OpenResult::ReadOnly) {
        // What the file holds is still read; nothing written from now on can be kept.
        closeDatabaseLocked();
        reportUnwritableLocked(failure_, "the game goes on from what it holds, new progress");
    } else if (result != OpenResult::Ok) {
        // Memory only: the game still runs, nothing it writes is kept.
        closeDatabaseLocked();
        // A failure after loadLocked, for instance in the test write, leaves rows behind; they
        // must not pass for settings.
        cache_.clear();
        reportUnwritableLocked(failure_);
    }
}

void SettingsStore::reportUnwritableLocked(const std::string& why, const char* kept) {
    EngineLog::instance().writeOnce("store unwritable " + path_, "store " + path_ + " cannot be written (" + why +
                                                                     "); " + kept + " is kept in memory only");
}

SettingsStore::OpenResult SettingsStore::openUnchangedLocked() {
    // A folder the game may not write cannot hold the WAL index a normal read needs, so the
    // file is read as a file nobody changes. That misses writes still waiting in a WAL file
    // the last run left, but keeps everything up to its last checkpoint, which a clean exit
    // makes complete.
    const std::string why = failure_;
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(path_), ec)) return OpenResult::Failed;
    const OpenResult result = openDatabaseLocked(kOpenUnchanged);
    // ReadOnly is the success of this mode. Any other result must leave neither a connection nor
    // loaded rows.
    if (result != OpenResult::ReadOnly) {
        closeDatabaseLocked();
        cache_.clear();
    }
    // The log should tell why the normal open failed, not what this second attempt said.
    failure_ = why;
    return result == OpenResult::ReadOnly ? result : OpenResult::Failed;
}

SettingsStore::OpenResult SettingsStore::openDatabaseLocked(OpenMode mode) {
    cache_.clear();  // rows read from a file that then proved damaged are not kept
    failure_.clear();
    failureCode_ = SQLITE_OK;
    const bool unchanged = mode == kOpenUnchanged;
    int rc = sqlite3_open_v2(
        unchanged ? unchangedFileUri(path_).c_str() : path_.c_str(), &db_,
        unchanged ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // `reason` "" takes the connection's own message.
    auto fail = [this](int code, const char* reason = "") {
        // The message belongs to the connection, so it is copied before the close. sqlite3_open_v2
        // can leave db_ null when memory runs out, and then the code's general text is used.
        failure_ = *reason ? reason : db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        failureCode_ = code;
        closeDatabaseLocked();
        // Only these two codes condemn the file and get it moved aside by openLocked. Everything
        // else, such as a lock or a full disk, leaves it where it is.
        return primaryIs(code, SQLITE_NOTADB) || primaryIs(code, SQLITE_CORRUPT) ? OpenResult::Damaged
                                                                                 : OpenResult::Failed;
    };
    // A statement of the game's own that the file refuses: the table is not the one this store
    // keeps (a column missing, a view, no unique key), which no later launch would change.
    auto misfit = [this](const char* what) {
        failure_ = std::string("the settings table does not fit (") + what + ": " + sqlite3_errmsg(db_) + ")";
        closeDatabaseLocked();
        return OpenResult::Damaged;
    };
    if (rc != SQLITE_OK) return fail(rc);

    // The first read of the file: one that is not a database fails here. Where WAL is not
    // available the rollback journal still commits every write whole, so go on without it.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail(rc);

    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // IF NOT EXISTS leaves a table of the same name but other columns in place; the prepares below
    // are what find it out.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    // A header that looks right can still hide broken pages.
    stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    // Read before the finalize, which frees the row's text.
    bool healthy = rc == SQLITE_ROW && firstColumnIs(stmt, "ok");
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail(rc);
    if (!healthy) return fail(SQLITE_CORRUPT, "its pages are damaged");

    // Both statements are kept for the life of the connection and reused by every write, so each
    // use has to end with a reset and cleared bindings.
    rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (primaryIs(rc, SQLITE_ERROR)) return misfit("writing");
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
    if (primaryIs(rc, SQLITE_ERROR)) return misfit("removing");
    if (rc != SQLITE_OK) return fail(rc);
    // Loading comes before the read-only check so that a ReadOnly result still leaves the cache
    // filled. SQLITE_DONE, not SQLITE_OK, is its success.
    rc = loadLocked();
    if (primaryIs(rc, SQLITE_ERROR)) return misfit("reading");
    if (rc != SQLITE_DONE) return fail(rc);

    if (sqlite3_db_readonly(db_, "main") == 1) {
        failure_ = "the file is read-only";
        return OpenResult::ReadOnly;
    }
    rc = probeWriteLocked();
    // Another connection writing at this moment says nothing about the file.
    if (rc == SQLITE_DONE || primaryIs(rc, SQLITE_BUSY) || primaryIs(rc, SQLITE_LOCKED)) return OpenResult::Ok;
    if (isUnwritable(rc)) {
        failure_ = sqlite3_errstr(rc);
        return OpenResult::ReadOnly;
    }
    // What is left is the table's own refusal of an ordinary row, such as SQLITE_CONSTRAINT from a
    // CHECK it carries.
    return misfit("a test write");
}

int SettingsStore::probeWriteLocked() {
    // IMMEDIATE asks for the write lock at once, so another writer shows as SQLITE_BUSY here,
    // before anything is bound.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(upsert_, 1, kProbeKey, -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, "probe", -1, SQLITE_STATIC);
    // This code is the answer; the reset and rollback after it must not replace it. The rollback
    // also restores any row that already had the probe's key, and the cache was loaded earlier, so
    // the probe does not appear there.
    rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

std::string SettingsStore::quarantineLocked() {
    // Kept rather than deleted, so that a damaged store can still be looked at. Each copy gets
    // a number of its own, above every copy still there ("settings.sqlite.broken" is the
    // first), and only the newest few are kept.
    const fs::path file(path_);
    const std::string stem = file.filename().string() + ".broken";
    std::vector<uint64_t> numbers;
    std::error_code ec;
    // Errors go to `ec` instead of being thrown; a listing that breaks off simply ends the loop
    // with the numbers found so far.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) continue;
        std::string_view rest = std::string_view(name).substr(stem.size());
        uint64_t number = 1;
        if (!rest.empty()) {
            if (rest.front() != '.') continue;
            rest.remove_prefix(1);
            auto [ptr, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // "settings.sqlite.broken.3" counts as 3. "settings.sqlite.broken.3-wal" is skipped
            // because digits must reach the end, and ".1" because 1 is written without a suffix.
            // The upper limit keeps the next number from wrapping.
            if (error != std::errc() || ptr != rest.data() + rest.size() || number < 2 || number > UINT32_MAX) continue;
        }
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    auto copyName = [this](uint64_t number) {
        return path_ + ".broken" + (number > 1 ? "." + std::to_string(number) : std::string());
    };
    const uint64_t next = numbers.empty() ? 1 : numbers.back() + 1;
    // Removes enough of the oldest to leave room for the copy about to be made. Were the limit 3
    // and four copies present, i = 0 and 1 would go, leaving two plus the new one.
    for (size_t i = 0; i + kKeptBrokenCopies <= numbers.size(); ++i) {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(copyName(numbers[i]) + suffix), ec);
    }

    const std::string target = copyName(next);
    bool moved = true;
    // The WAL and its index move along under matching names: left behind, they would sit beside
    // the new database, and the copy would lack its latest writes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = path_ + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, fs::path(target + suffix), ec);
        if (ec) {
            // The path has to be free for a new store, so a file that cannot be renamed is
            // deleted. Only when that fails too is the result empty, and openLocked then does not
            // retry.
            fs::remove(from, ec);
            if (ec) moved = false;
        }
    }
    return moved ? target : std::string();
}

int SettingsStore::loadLocked() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text is asked for before its byte count, because the conversion settles the length.
        // Using the count keeps zero bytes inside a key.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        const char* typeText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        std::string type = typeText ? typeText : "";
        // Taken before any read of the value, since a text conversion makes the column's reported
        // type undefined.
        int column = sqlite3_column_type(stmt, 2);

        Value value;
        // The type column decides first; the storage class is only a fallback for type names not
        // known here. Integers are kept in 64 bits and clamped when read as int.
        if (type == "int" || type == "bool") {
            value.type = type == "int" ? Type::Int : Type::Bool;
            value.number = sqlite3_column_int64(stmt, 2);
            if (value.type == Type::Bool) value.number = value.number != 0;
        } else if (type == "double") {
            value.type = Type::Double;
            // SQLite stores a NaN as NULL.
            value.real = column == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                               : sqlite3_column_double(stmt, 2);
        } else if (type == "string" || column == SQLITE_TEXT || column == SQLITE_BLOB) {
            value.type = Type::String;
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            value.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
        } else if (column == SQLITE_INTEGER) {
            value.type = Type::Int;
            value.number = sqlite3_column_int64(stmt, 2);
        } else if (column == SQLITE_FLOAT) {
            value.type = Type::Double;
            value.real = sqlite3_column_double(stmt, 2);
        } else {
            continue;  // a row this store never writes
        }
        cache_[key] = std::move(value);
    }
    sqlite3_finalize(stmt);
    // SQLITE_DONE when all rows were read, otherwise the code that stopped the loop; the cache may
    // then be partly filled.
    return rc;
}

// Can be called repeatedly and on a half-opened store: finalizing a null statement does nothing.
// The statements go before the connection they belong to.
void SettingsStore::closeDatabaseLocked() {
    // Closing with a transaction open rolls it back: a batch cut off by a reopen keeps nothing.
    inTransaction_ = false;
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = nullptr;
    erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Not final: the next read or write reopens the store, at the writable path and not at a folder
// given to open earlier.
void SettingsStore::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closeDatabaseLocked();
    cache_.clear();
    revision_.fetch_add(1, std::memory_order_acq_rel);
    batchDepth_ = 0;
    path_.clear();
    open_ = false;
}

bool SettingsStore::isOpen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

// A store running from memory is open but not persistent.
bool SettingsStore::isPersistent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return db_ != nullptr;
}

std::string SettingsStore::databasePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

// The pointer is good only while mutex_ is held and the entry is not removed. The observer runs
// under that same non-recursive mutex, so it must not call back into the store.
const SettingsStore::Value* SettingsStore::findLocked(const std::string& key) const {
    if (readObserver_) readObserver_(key);
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

// Parses a text value on first use and keeps the outcome inside the value, also when it is no
// number. It cannot go stale, because a write replaces the whole Value.
const SettingsStore::TextNumbers& SettingsStore::numbersOf(const Value& value) const {
    if (!value.numbers) {
        TextNumbers numbers;
        int64_t integer = 0;
        double real = 0;
        if (parseInteger(value.text, &integer)) numbers.integer = integer;
        if (parseReal(value.text, &real)) numbers.real = real;
        value.numbers = numbers;
    }
    return *value.numbers;
}

void SettingsStore::reportNoNumber(const std::string& key, const Value& value) const {
    const TextNumbers& numbers = numbersOf(value);
    if (numbers.reported) return;
    // numbersOf has just filled `numbers`, so the dereference holds. The flag limits the log to
    // one line per stored value; writing the key again clears it.
    value.numbers->reported = true;
    constexpr size_t kShown = 40;
    const std::string shown = value.text.size() <= kShown ? value.text
                                                          : value.text.substr(0, kShown) + "... (" +
                                                                std::to_string(value.text.size()) + " bytes)";
    EngineLog::instance().write("store: \"" + key + "\" holds \"" + shown +
                                "\", which is no number; its default is read");
}

int SettingsStore::intOf(const std::string& key, const Value& value, int defaultValue) const {
    int out = defaultValue;
    switch (value.type) {
        case Type::Int:
        case Type::Bool: return clampToInt(value.number);
        case Type::Double: return truncateToInt(value.real, &out) ? out : defaultValue;
        case Type::String: {
            const TextNumbers& numbers = numbersOf(value);
            // "12" is taken here. "12.9" and "1e3" fail as integers and come out of the real
            // branch as 12 and 1000; twenty nines overflow 64 bits and end there as INT_MAX.
            if (numbers.integer) return clampToInt(*numbers.integer);
            if (numbers.real && truncateToInt(*numbers.real, &out)) return out;
            reportNoNumber(key, value);
            return defaultValue;
        }
    }
    return defaultValue;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    const Value* value = findLocked(key);
    return value ? intOf(key, *value, defaultValue) : defaultValue;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    const Value* value = findLocked(key);
    if (!value) return defaultValue;
    switch (value->type) {
        case Type::Int:
        case Type::Bool: return value->number != 0;
        case Type::Double: return std::isnan(value->real) ? defaultValue : value->real != 0.0;
        case Type::String: {
            // Only these exact lower-case words count. Other text must be a number: "0.0" is
            // false, "2" is true, and "TRUE" is logged and gives the default.
            if (value->text == "true") return true;
            if (value->text == "false") return false;
            const TextNumbers& numbers = numbersOf(*value);
            if (numbers.real) return *numbers.real != 0.0;
            reportNoNumber(key, *value);
            return defaultValue;
        }
    }
    return defaultValue;
}

double SettingsStore::getDouble(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    const Value* value = findLocked(key);
    if (!value) return defaultValue;
    switch (value->type) {
        case Type::Int:
        case Type::Bool: return static_cast<double>(value->number);
        // A stored NaN is handed back as it is, whereas getInt and getBool answer it with their
        // default.
        case Type::Double: return value->real;
        case Type::String: {
            const TextNumbers& numbers = numbersOf(*value);
            if (numbers.real) return *numbers.real;
            reportNoNumber(key, *value);
            return defaultValue;
        }
    }
    return defaultValue;
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    const Value* value = findLocked(key);
    return value ? textOf(*value, defaultValue) : defaultValue;
}

// to_chars ignores the locale and writes the shortest text that reads back to the same double, so
// 0.1 gives "0.1"; 64 bytes hold any result. A bool comes out as "1" or "0", not as a word.
std::string SettingsStore::textOf(const Value& value, const std::string& defaultValue) {
    char buffer[64];
    switch (value.type) {
        case Type::Int:
        case Type::Bool: {
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.number);
            return ec == std::errc() ? std::string(buffer, end) : defaultValue;
        }
        case Type::Double: {
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.real);
            return ec == std::errc() ? std::string(buffer, end) : defaultValue;
        }
        case Type::String: return value.text;
    }
    return defaultValue;
}

std::vector<std::string> SettingsStore::getList(const std::string& key, char separator, size_t maxItems) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    const Value* value = findLocked(key);
    if (!value || value->type != Type::String) {
        // A number's text is short: cut at once.
        const std::string text = value ? textOf(*value, "") : "";
        // An absent key is cut as "", so it yields one empty string, not an empty list, unless
        // maxItems is 0.
        return piecesOf(text, cutAt(text, separator), maxItems);
    }
    // Only offsets for the last separator used are kept with the value; asking with another one
    // cuts the text again.
    if (!value->pieces || value->pieces->separator != separator) {
        value->pieces = TextPieces{separator, cutAt(value->text, separator)};
    }
    return piecesOf(value->text, value->pieces->pieces, maxItems);
}

// Returns whether the database took the row. The cache is updated either way, so later reads see
// the new value even when it will not outlast the run. Inside a batch, true means only that the
// row is in the open transaction.
bool SettingsStore::writeLocked(const std::string& key, Value value) {
    ensureOpenLocked();
    bool durable = false;
    // SQLite's bind calls take an int length; anything longer is kept in memory only.
    if (db_ && key.size() <= INT_MAX && value.text.size() <= INT_MAX) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const char* type = "string";
        switch (value.type) {
            case Type::Int:
                type = "int";
                sqlite3_bind_int64(upsert_, 3, value.number);
                break;
            case Type::Bool:
                type = "bool";
                sqlite3_bind_int64(upsert_, 3, value.number);
                break;
            case Type::Double:
                type = "double";
                sqlite3_bind_double(upsert_, 3, value.real);
                break;
            case Type::String:
                sqlite3_bind_text(upsert_, 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_STATIC);
                break;
        }
        sqlite3_bind_text(upsert_, 2, type, -1, SQLITE_STATIC);
        durable = sqlite3_step(upsert_) == SQLITE_DONE;
        if (!durable) reportUnwritableLocked(sqlite3_errmsg(db_));
        sqlite3_reset(upsert_);
        // SQLITE_STATIC bindings point straight into `key` and `value.text`, so they are cleared
        // before the value is moved into the cache.
        sqlite3_clear_bindings(upsert_);
        // Runs for failed steps too, but not for memory-only writes, and under mutex_, so it must
        // not call the store.
        if (writeObserver_) writeObserver_();
    }
    cache_[key] = std::move(value);
    revision_.fetch_add(1, std::memory_order_acq_rel);
    return durable;
}

bool SettingsStore::setInt(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    Value v;
    v.type = Type::Int;
    v.number = value;
    return writeLocked(key, std::move(v));
}

bool SettingsStore::setBool(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    Value v;
    v.type = Type::Bool;
    v.number = value ? 1 : 0;
    return writeLocked(key, std::move(v));
}

bool SettingsStore::setDouble(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    Value v;
    v.type = Type::Double;
    v.real = value;
    return writeLocked(key, std::move(v));
}

bool SettingsStore::setString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    Value v;
    v.type = Type::String;
    v.text = value;
    return writeLocked(key, std::move(v));
}

bool SettingsStore::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    return findLocked(key) != nullptr;
}

bool SettingsStore::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    cache_.erase(key);
    revision_.fetch_add(1, std::memory_order_acq_rel);
    if (!db_ || key.size() > INT_MAX) return false;
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that has no row also ends in SQLITE_DONE, so true does not prove the key
    // existed. The cache entry is gone even if this fails.
    bool durable = sqlite3_step(erase_) == SQLITE_DONE;
    if (!durable) reportUnwritableLocked(sqlite3_errmsg(db_));
    sqlite3_reset(erase_);
    sqlite3_clear_bindings(erase_);
    if (writeObserver_) writeObserver_();
    return durable;
}

void SettingsStore::beginBatch() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    // Depth is counted even without a database, so that begin and commit still pair up; only the
    // outermost call starts a transaction.
    if (batchDepth_++ > 0 || !db_) return;
    // If this fails, writes inside the batch commit one by one and the closing commitBatch returns
    // false.
    inTransaction_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SettingsStore::commitBatch() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Reached without a matching begin, or when a reopen or close in mid-batch has set the depth
    // back to 0.
    if (batchDepth_ == 0) return false;
    // An inner commit writes nothing yet; its true says only that a database is there. The
    // outermost result is the one that counts.
    if (--batchDepth_ > 0) return db_ != nullptr;
    if (!inTransaction_) return false;
    inTransaction_ = false;
    const bool committed = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed) {
        reportUnwritableLocked(sqlite3_errmsg(db_));
        // A failed COMMIT can leave the transaction open, and later writes would then pile up in
        // it. The rollback ends it; the cache still holds the batch's values.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (writeObserver_) writeObserver_();
    return committed;
}

void SettingsStore::setReadObserver(std::function<void(const std::string& key)> observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    readObserver_ = std::move(observer);
}

void SettingsStore::setWriteObserver(std::function<void()> observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    writeObserver_ = std::move(observer);
}

int SettingsStore::increment(const std::string& key, int delta, bool* durable) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    const Value* current = findLocked(key);
    // Absent keys and text that is no number count from 0; a stored "7" with delta 3 becomes the
    // int 10. Read and write share one hold of the lock, so no other thread's change is lost
    // between them.
    int64_t base = current ? intOf(key, *current, 0) : 0;
    Value v;
    v.type = Type::Int;
    // The sum is made in 64 bits, so INT_MAX plus 1 clamps to INT_MAX instead of overflowing.
    v.number = clampToInt(base + delta);
    int result = static_cast<int>(v.number);
    bool ok = writeLocked(key, std::move(v));
    if (durable) *durable = ok;
    return result;
}

}  // namespace engine
