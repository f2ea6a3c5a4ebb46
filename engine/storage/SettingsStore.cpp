/*
 * Holds settings in an in-memory cache that answers the reads, and writes changes through to one
 * SQLite table before the setter returns. The constructor opens the file, checks it and loads its
 * rows; a damaged or locked file is renamed and a new one begun, and if no file can be used the
 * same code runs on the cache alone. Writers change the cache first and then the file, so after a
 * failed write the cache is the truth, and the next change or Save() rewrites the table from it.
 * One mutex guards cache, connection and statements.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// How long a write waits for another connection (a second copy of the game) before giving up, and how
// long opening waits before treating the file as locked.
constexpr int kBusyTimeoutMs = 250;

// With is_transparent here and equal_to<> in Cache, find() takes a string_view directly and builds
// no temporary string. Stored keys convert to string_view and pass through the same operator, so
// both forms hash alike.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// Floats compare by bits so a NaN written twice is not written twice, and -0 differs from 0.
bool SameValue(const Value& a, const Value& b) {
    // Also protects the std::get<float>(b) below, which throws when b holds another type.
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// A string_view may carry a null pointer; SQLite would bind that as NULL instead of "".
const char* TextOf(std::string_view s) { return s.data() ? s.data() : ""; }

// Decides what Open() does with the file: a Damaged or Locked one is renamed and replaced, an
// Unusable one stays where it is and the session runs in memory.
enum class OpenFailure { Damaged, Locked, Unusable };

struct Failure {
    OpenFailure kind;
    std::string what;
};

OpenFailure Classify(int rc) {
    // Extended result codes keep the primary code in their low byte, so the mask lets one case
    // catch a whole family: SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Locked;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // after the file opened: a table that is not ours
            return OpenFailure::Damaged;
        // I/O errors, a full disk and missing permissions end here; they concern the place more
        // than the contents, so renaming the file would not help.
        default:
            return OpenFailure::Unusable;
    }
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        // Adds the connection's own message only when it says more than the generic text, so the
        // same words do not appear twice.
        if (detail && text != detail) text += std::string(": ") + detail;
    }
    return text;
}

const char* TypeName(PrefType t) {
    switch (t) {
        case PrefType::Int:
            return "a whole number";
        case PrefType::Float:
            return "a number";
        default:
            return "a text";
    }
}

const char* StorageName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_INTEGER:
            return "a whole number";
        case SQLITE_FLOAT:
            return "a number";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "binary data";
        default:
            return "NULL";
    }
}

/// A row's value as the type the row declares, or nothing (with `problem` saying why) when the stored
/// value is of another kind or does not fit: the file may have been edited or written by another program.
std::optional<Value> ReadValue(sqlite3_stmt* s, int column, PrefType type, std::string& problem) {
    // Asked before the value is fetched, because fetching may convert the cell, after which SQLite
    // no longer defines the reported type.
    const int storage = sqlite3_column_type(s, column);
    switch (type) {
        case PrefType::Int: {
            if (storage == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(s, column);
                // Compared in 64 bits before narrowing: 3000000000 is above 2147483647 and is
                // refused instead of turning into some other int.
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    return Value(static_cast<int>(v));
                problem = fmt::format("{} does not fit a whole-number setting", v);
                return std::nullopt;
            }
            if (storage == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(s, column);
                // A whole number stored as a real still counts: 3.0 gives 3, while 3.5 fails the
                // floor test and 1e10 the range test. The tests precede the cast, which is
                // undefined for a value that int cannot hold.
                if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                    d <= std::numeric_limits<int>::max())
                    return Value(static_cast<int>(d));
                problem = fmt::format("{} is not a whole number that fits the setting", d);
                return std::nullopt;
            }
            break;
        }
        case PrefType::Float: {
            // SQLite stores a NaN as NULL; NaN is the only float that reads back as NULL.
            if (storage == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(s, column);
                // Infinity passes because float has it too; a finite 1e300 is refused, since
                // converting it to float would be undefined.
                if (!std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max())
                    return Value(static_cast<float>(d));
                problem = fmt::format("{} is beyond the range of a number setting", d);
                return std::nullopt;
            }
            break;
        }
        case PrefType::String: {
            if (storage == SQLITE_TEXT) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
                // The byte count is asked after the text, so it is the length of the UTF-8 form,
                // and passing it keeps zero bytes inside a string.
                return Value(std::string(text ? text : "", text ? sqlite3_column_bytes(s, column) : 0));
            }
            break;
        }
    }
    // Reached when the stored kind does not suit the declared type, such as a blob in a Float row;
    // values out of range have already returned with their own message.
    problem = fmt::format("holds {} where {} was saved", StorageName(storage), TypeName(type));
    return std::nullopt;
}

// "20240131-142501" in local time, for the name of a file set aside.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

// Lives behind a pointer so that a SettingsStore can be moved while the mutex and the SQLite
// handles stay at one address.
struct SettingsStore::Impl {
    std::string path;  // "" while not persistent
    // Null for a store without a usable file; the write paths update the cache, test this and
    // stop.
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    Cache cache;
    // Mutable so that const readers can lock it. Open() runs without it, because the constructor
    // has not yet handed the store to anyone.
    mutable std::mutex mutex;
    bool unsaved = false;  // a write failed: the file lags the cache until a resync succeeds
    mutable std::set<std::string, std::less<>> misread;  // keys already read with the wrong type

    ~Impl() { Close(); }

    void Close() {
        // May run after a half-finished TryOpen(), when some statements are still null; finalizing
        // null does nothing. Statements go before the connection, since sqlite3_close() refuses to
        // close while one is left. Clearing the pointers allows another TryOpen() or Close().
        for (sqlite3_stmt** s : {&upsert, &remove, &removeAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    // ---- opening --------------------------------------------------------------------------------------

    void Open(const std::string& dataDir) {
        const std::string file = (fs::path(dataDir) / "prefs.sqlite").string();
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        if (ec) {
            Log::Error(
                "Settings: cannot create the data folder '{}' ({}); settings are kept in memory and will "
                "not be saved this session. Check that the folder can be created and written.",
                dataDir, ec.message());
            return;
        }

        if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec)
            Log::Warning("Settings: '{}' is empty (0 bytes); starting from defaults.", file);
        std::optional<Failure> failure = OpenFile(file);
        // An Unusable file is left untouched, as its contents may be fine and only access to it
        // failed.
        if (failure && failure->kind != OpenFailure::Unusable) {
            const char* state = failure->kind == OpenFailure::Locked ? "locked" : "damaged";
            std::string aside = SetAside(file, state);
            if (aside.empty()) {
                failure->kind = OpenFailure::Unusable;
                failure->what += "; it could not be moved aside either";
            } else {
                Log::Error(
                    "Settings: '{}' is {} ({}); moved it to '{}' and starting from defaults with a new "
                    "file.",
                    file, failure->kind == OpenFailure::Locked ? "locked by another process" : "damaged",
                    failure->what, aside);
                // The name is free now, so this attempt creates a new database. There is no third
                // try: whatever kind of failure comes back, the code below falls back to memory.
                failure = OpenFile(file);
            }
        }
        if (failure) {
            Log::Error(
                "Settings: cannot use '{}' ({}); settings are kept in memory and will not be saved this "
                "session. Check that '{}' is writable and the disk is not full.",
                file, failure->what, dataDir);
            cache.clear();
            return;
        }
        // Set last, so persistent() turns true only once a file has been opened and loaded.
        path = file;
    }

    // Opens `file` as our settings database and loads every row; on failure leaves nothing open.
    std::optional<Failure> OpenFile(const std::string& file) {
        std::optional<Failure> failure = TryOpen(file);
        // TryOpen() may stop at any step, even with some rows already cached; cleaning up here
        // lets it simply return.
        if (failure) {
            Close();
            cache.clear();
        }
        return failure;
    }

    std::optional<Failure> TryOpen(const std::string& file) {
        // SQLITE_OPEN_NOMUTEX turns off SQLite's own lock on the connection, so every use of db
        // after construction has to hold the Impl mutex.
        int rc = sqlite3_open_v2(file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // A failed open normally still yields a handle, which Describe() reads and Close() has to
        // release.
        if (rc != SQLITE_OK) return Failure{OpenFailure::Unusable, Describe(db, rc)};
        sqlite3_extended_result_codes(db, 1);
        // Set before the first statement, so the switch to WAL already waits for another
        // connection instead of failing at once.
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // SQLite can open a write-protected file read-only although READWRITE was asked for, so
        // success above does not prove that saving will work.
        if (sqlite3_db_readonly(db, "main") == 1)
            return Failure{OpenFailure::Unusable, "the file is read-only"};

        std::string mode;
        if (rc = QueryText("PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) return Fail(rc);
        if (mode != "wal")
            return Failure{OpenFailure::Unusable,
                           "cannot use a write-ahead log here (journal mode " + mode + ")"};
        // In WAL mode FULL syncs the log at each commit, which is what makes a change durable when
        // the setter returns; NORMAL could lose the latest commits in a power cut.
        if (rc = Exec("PRAGMA synchronous=FULL"); rc != SQLITE_OK) return Fail(rc);
        // The value column has no declared type, so SQLite converts nothing and the text "12"
        // stays text. An existing prefs table with other columns passes this step, then fails in
        // Load() with SQLITE_ERROR and counts as Damaged.
        rc = Exec(
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID");
        if (rc != SQLITE_OK) return Fail(rc);
        std::string check;
        if (rc = QueryText("PRAGMA quick_check", &check); rc != SQLITE_OK) return Fail(rc);
        // Only the first row is read: it is "ok" for a sound file, otherwise the first problem
        // found, flattened to one line and cut to 200 characters for the log.
        if (check != "ok") {
            std::replace(check.begin(), check.end(), '\n', ' ');
            if (check.size() > 200) check = check.substr(0, 200) + "...";
            return Failure{OpenFailure::Damaged, "integrity check: " + check};
        }
        if (rc = Load(); rc != SQLITE_OK) return Fail(rc);

        // Type and value are replaced together, so a key saved as an int and later as a float
        // remains one row with matching columns.
        if (rc = Prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                         &upsert);
            rc != SQLITE_OK)
            return Fail(rc);
        if (rc = Prepare("DELETE FROM prefs WHERE key = ?1", &remove); rc != SQLITE_OK) return Fail(rc);
        if (rc = Prepare("DELETE FROM prefs", &removeAll); rc != SQLITE_OK) return Fail(rc);
        return std::nullopt;
    }

    // Takes its text from db, so it must be called before OpenFile() closes the connection.
    Failure Fail(int rc) { return Failure{Classify(rc), Describe(db, rc)}; }

    int Load() {
        sqlite3_stmt* s = nullptr;
        int rc = Prepare("SELECT key, type, value FROM prefs", &s);
        if (rc != SQLITE_OK) return rc;
        int skipped = 0;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string key(keyText ? keyText : "", keyText ? sqlite3_column_bytes(s, 0) : 0);
            // sqlite3_column_int() would turn a type cell holding text such as "abc" into 0, which
            // means Int; -1 sends such a row to the skipped count instead.
            const int type = sqlite3_column_type(s, 1) == SQLITE_INTEGER ? sqlite3_column_int(s, 1) : -1;
            // The numbers are the variant indexes that WriteRow() stores: 0 int, 1 float, 2
            // string. PrefType and Value must keep this same order, or existing files would be
            // read with the wrong types.
            if (type < 0 || type > static_cast<int>(PrefType::String)) {
                ++skipped;
                continue;
            }
            std::string problem;
            if (std::optional<Value> v = ReadValue(s, 2, static_cast<PrefType>(type), problem))
                cache[key] = std::move(*v);
            else
                // Read as missing (the game's default) rather than as some other number.
                Log::Warning("Settings: '{}' key '{}': {}; it reads as missing until it is saved again.",
                             sqlite3_db_filename(db, "main"), key, problem);
        }
        sqlite3_finalize(s);
        if (skipped > 0)
            Log::Warning("Settings: '{}' has {} row(s) of an unknown type; they were ignored.",
                         sqlite3_db_filename(db, "main"), skipped);
        // If an error and not SQLITE_DONE ended the loop, its code goes back and OpenFile()
        // discards the rows cached so far.
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Renames `file` and its -wal/-shm/-journal to `file.<state>-<time>` (+ the same suffixes, so the set
    // can still be opened for recovery); returns the new name, or "" when the database could not be moved.
    static std::string SetAside(const std::string& file, const char* state) {
        std::string aside = file + "." + state + "-" + Timestamp();
        std::error_code ec;
        // The time has a resolution of one second, so a second file set aside within it gets a
        // number: "prefs.sqlite.damaged-20240131-142501", then the same name with "-2".
        for (int n = 2; fs::exists(aside, ec); ++n)
            aside = file + "." + state + "-" + Timestamp() + "-" + std::to_string(n);
        // The database goes first; if that fails, its side files have not been touched and still
        // belong to it.
        fs::rename(file, aside, ec);
        if (ec) {
            Log::Error("Settings: could not move '{}' to '{}' ({}).", file, aside, ec.message());
            return {};
        }
        // SQLite finds a log by adding the suffix to the database's name, so the suffix goes after
        // the new name: "prefs.sqlite.damaged-20240131-142501-wal".
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            if (!fs::exists(file + side, ec)) continue;
            fs::rename(file + side, aside + side, ec);
            if (ec) fs::remove(file + side, ec);  // a stale log must never be replayed into the new file
        }
        return aside;
    }

    // ---- SQL helpers ----------------------------------------------------------------------------------

    int Prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    }

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // First column of the first row as text.
    int QueryText(const char* sql, std::string* out) {
        sqlite3_stmt* s = nullptr;
        int rc = Prepare(sql, &s);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            // The text belongs to the statement and is gone once it is finalized, hence the copy.
            const unsigned char* text = sqlite3_column_text(s, 0);
            *out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            // Callers compare with SQLITE_OK, so having no row counts as success too and leaves
            // *out as it was.
            rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        return rc;
    }

    // Runs a bound statement to completion and resets it.
    static int Run(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        // The texts are bound as SQLITE_STATIC, so the statement holds pointers into the caller's
        // memory; clearing them keeps it from referring to strings that are gone by the next run.
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int WriteRow(std::string_view key, const Value& v) {
        // SQLite does not copy a SQLITE_STATIC text; key and v only have to live until Run()
        // returns.
        sqlite3_bind_text(upsert, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, static_cast<int>(v.index()));
        if (const int* i = std::get_if<int>(&v)) {
            sqlite3_bind_int(upsert, 3, *i);
        } else if (const float* f = std::get_if<float>(&v)) {
            // Widening to double is exact, so ReadValue() gets the same finite float back when it
            // narrows the number again.
            sqlite3_bind_double(upsert, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_text(upsert, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        return Run(upsert);
    }

    // ---- writing (mutex held; the cache already holds the new state) ----------------------------------

    void Written(int rc, std::string_view what) {
        if (rc == SQLITE_OK) return;
        // Logs only the first failure of a series. The flag stays set until Resync() succeeds, so
        // a full disk does not produce a message for each setter call.
        if (!unsaved)
            Log::Error(
                "Settings: could not save {} to '{}' ({}); the value is kept for this session and saving "
                "is retried with the next change.",
                what, path, Describe(db, rc));
        unsaved = true;
    }

    void Store(std::string_view key, Value v) {
        auto it = cache.find(key);
        if (it == cache.end()) {
            it = cache.emplace(std::string(key), std::move(v)).first;
        } else {
            // Setting 5 over a stored 5 costs no disk write. While unsaved is set, even an
            // unchanged value goes on, because the call serves as a retry.
            if (SameValue(it->second, v) && !unsaved) return;  // already on disk
            it->second = std::move(v);
        }
        if (!db) return;
        // The cache already holds this change, so rewriting the table from it saves the new value
        // along with the ones that failed before.
        if (unsaved) return Resync();
        Written(WriteRow(it->first, it->second), fmt::format("'{}'", it->first));
    }

    void Erase(std::string_view key) {
        auto it = cache.find(key);
        // A missing key normally needs no SQL, but with a failed write pending the call goes on to
        // retry it.
        if (it == cache.end() && !unsaved) return;
        if (it != cache.end()) cache.erase(it);
        if (!db) return;
        if (unsaved) return Resync();
        sqlite3_bind_text(remove, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
        Written(Run(remove), fmt::format("the deletion of '{}'", key));
    }

    void EraseAll() {
        cache.clear();
        if (!db) return;
        // With an empty cache the resync deletes the rows and inserts none, which also completes
        // this deletion.
        if (unsaved) return Resync();
        Written(Run(removeAll), "the deletion of all keys");
    }

    // Rewrites the whole table from the cache in one transaction, after a failed write.
    void Resync() {
        // Makes Save() cost nothing when no write has failed.
        if (!db || !unsaved) return;
        // IMMEDIATE takes the write lock at the start, so a busy file is noticed before any row is
        // touched. Deleting and inserting in one transaction means a crash leaves either the old
        // table or the complete new one.
        int rc = Exec("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = Run(removeAll);
        for (auto it = cache.begin(); rc == SQLITE_OK && it != cache.end(); ++it)
            rc = WriteRow(it->first, it->second);
        if (rc == SQLITE_OK) rc = Exec("COMMIT");
        if (rc != SQLITE_OK) {
            // SQLite ends the transaction by itself after some errors, and a failed BEGIN never
            // started one; autocommit is then on and a ROLLBACK would only be another error.
            if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
            return;  // still unsaved; already logged
        }
        // Cleared only after COMMIT, so a failure at any step leaves the retry pending.
        unsaved = false;
        Log::Info("Settings: '{}' is saved again.", path);
    }

    template <class T, class D>
    T Get(std::string_view key, D&& defaultValue) const {
        std::lock_guard lock(mutex);
        auto it = cache.find(key);
        if (it != cache.end()) {
            if (const T* v = std::get_if<T>(&it->second)) return *v;
            // Another type under this key: the default, said once per key so a per-frame read stays quiet.
            if (misread.insert(it->first).second)
                Log::Warning("Settings: key '{}' holds {} and is read as {}; the default applies.", it->first,
                             TypeName(static_cast<PrefType>(it->second.index())),
                             TypeName(static_cast<PrefType>(Value(T{}).index())));
        }
        // The string_view default becomes a std::string only here, so a successful read never
        // builds it.
        return T(std::forward<D>(defaultValue));
    }
};

SettingsStore::SettingsStore(const std::string& dataDir) : impl_(std::make_unique<Impl>()) {
    // An empty folder name skips opening and leaves db null and path empty, the same state as
    // InMemory().
    if (!dataDir.empty()) impl_->Open(dataDir);
}

SettingsStore SettingsStore::InMemory() {
    SettingsStore s;
    s.impl_ = std::make_unique<Impl>();
    return s;
}

SettingsStore::~SettingsStore() = default;
// A move hands over the Impl pointer and leaves the source without one, so a moved-from store may
// only be destroyed or assigned to. These are defaulted here because destroying an Impl needs its
// full definition.
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

bool SettingsStore::persistent() const { return !impl_->path.empty(); }
// Needs no lock, since path is written only while the constructor runs.
const std::string& SettingsStore::path() const { return impl_->path; }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Get<int>(key, defaultValue);
}
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Get<float>(key, defaultValue);
}
std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->Get<std::string>(key, defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Store(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Store(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Store(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    // Asks the cache, so a row that was skipped on loading counts as missing.
    return impl_->cache.find(key) != impl_->cache.end();
}
void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    impl_->Erase(key);
}
void SettingsStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->EraseAll();
}
void SettingsStore::Save() {
    std::lock_guard lock(impl_->mutex);
    // Only retries after a failed write; if that fails too, the values stay in the cache and the
    // next change tries again.
    impl_->Resync();
}

std::vector<PrefEntry> SettingsStore::AllKeys() const {
    std::vector<PrefEntry> out;
    {
        // The lock covers only the copying. Sorting works on the local copy, so other threads need
        // not wait for it.
        std::lock_guard lock(impl_->mutex);
        out.reserve(impl_->cache.size());
        for (const auto& [key, value] : impl_->cache) out.push_back({key, value});
    }
    // The hash map has no useful order; sorting by the bytes of the key gives callers a repeatable
    // list.
    std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return out;
}

}  // namespace engine
