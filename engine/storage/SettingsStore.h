#pragma once
// The key-value settings store behind PlayerPrefs: one SQLite file, `<dataDir>/prefs.sqlite`, mirrored in
// memory so reads never touch the disk.
//
// Durability: the file runs in WAL mode with synchronous=FULL, so every Set/Delete is one committed
// transaction whose WAL frames are fsync'ed before the call returns. That survives a killed process and a
// power cut. (WAL with synchronous=NORMAL only survives a killed process: the commit sits in the OS page
// cache until the next checkpoint, and a phone losing power would drop the last writes.)
//
// Failures never reach the caller. A damaged file (not a database, corrupt pages) or one another process
// keeps locked is renamed to `prefs.sqlite.damaged-<yyyymmdd-hhmmss>` (or `.locked-...`, its -wal, -shm
// and -journal beside it) and a fresh file is started, logging an error that names both files. A data folder
// that cannot be written logs an error and the store runs in memory for the session (persistent() is false).
// A write that fails later (disk full) keeps the value in memory, logs once, and is retried with the
// next write or Save().
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

/// One stored key with its value; the variant's alternative is the type it was stored with.
struct PrefEntry {
    std::string key;
    std::variant<int, float, std::string> value;
    PrefType type() const { return static_cast<PrefType>(value.index()); }
};

class SettingsStore {
public:
    /// Opens (creating when missing) `<dataDir>/prefs.sqlite`; an empty `dataDir` gives InMemory().
    explicit SettingsStore(const std::string& dataDir);
    /// A store that writes nothing anywhere (tests, runs without a data folder).
    static SettingsStore InMemory();
    ~SettingsStore();
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;

    /// True when writes reach a file; false for InMemory() and after falling back to memory.
    bool persistent() const;
    /// The database file; "" when not persistent.
    const std::string& path() const;

    /// The stored value, or `defaultValue` when the key is missing or was stored with another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    /// Stores the value (replacing any value and type the key had); durable when the call returns.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Nothing to flush in normal running; retries writes that failed earlier (disk full).
    void Save();

    /// Every key with its value, sorted by key.
    std::vector<PrefEntry> AllKeys() const;

private:
    struct Impl;
    SettingsStore() = default;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
