#pragma once
// The settings store as game code sees it: flat string keys holding an int, a float or a string.
//
// Calls go to the running engine's store (`<dataDir>/prefs.sqlite`, see SettingsStore.h); with no engine,
// or an engine without a data folder, to a store in memory. Every Set and Delete is durable when it
// returns, so Save() has nothing to do.
//
// Types are strict: reading a key with another type than it was stored with returns the default
// (SetFloat("k", 2.5f) then GetInt("k", 7) gives 7), and HasKey is true for any type.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SettingsStore.h"

namespace engine {

class PlayerPrefs {
public:
    /// The stored value, or `defaultValue` when the key is missing or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    /// Stores the value under `key` (any earlier value and type are replaced).
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Kept for callers that flush after writing; every write is already durable.
    static void Save();

    /// Every stored key with its value and type, sorted by key.
    static std::vector<PrefEntry> AllKeys();
    /// AllKeys() as one JSON object: ints and floats as numbers (floats in their shortest decimal form,
    /// 0.1f prints 0.1), strings as strings.
    static nlohmann::json AllKeysJson();

    /// The store calls go to.
    static SettingsStore& store();
    /// Points PlayerPrefs at `s` (the storage module does this for the running engine); null: back to the
    /// process's in-memory store.
    static void SetStore(SettingsStore* s);
};

}  // namespace engine
