/*
 * Forwards settings calls to whichever store is currently registered, or to a process-wide
 * in-memory one when none is. The store is looked up anew on each call, so a switch takes effect
 * from the next call on.
 */
#include "engine/storage/PlayerPrefs.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Not owned: whoever registers a store must keep it alive until another pointer, or null, has
// replaced it and running calls have ended.
std::atomic<SettingsStore*> current{nullptr};

// Used when no engine (or no storage module) is running: calls still work, nothing reaches the disk.
SettingsStore& Fallback() {
    static SettingsStore store = SettingsStore::InMemory();
    return store;
}

// The float's shortest decimal form read back as a double, so 0.1f reports as 0.1, not 0.100000001.
nlohmann::json FloatToJson(float f) {
    if (!std::isfinite(f)) return nullptr;  // JSON has no NaN or infinity
    char buf[32];
    // to_chars() writes no terminator, which strtod() needs; the shortest form of a float leaves
    // ample room for it in 32 bytes.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

}  // namespace

SettingsStore& PlayerPrefs::store() {
    // The acquire pairs with the release in SetStore(), so a thread that sees the pointer also
    // sees the store fully built.
    SettingsStore* s = current.load(std::memory_order_acquire);
    return s ? *s : Fallback();
}

void PlayerPrefs::SetStore(SettingsStore* s) { current.store(s, std::memory_order_release); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { store().DeleteAll(); }
void PlayerPrefs::Save() { store().Save(); }

std::vector<PrefEntry> PlayerPrefs::AllKeys() { return store().AllKeys(); }

nlohmann::json PlayerPrefs::AllKeysJson() {
    // Starting from an object makes an empty store give {} instead of null.
    nlohmann::json out = nlohmann::json::object();
    for (const PrefEntry& e : AllKeys()) {
        if (const int* i = std::get_if<int>(&e.value))
            out[e.key] = *i;
        else if (const float* f = std::get_if<float>(&e.value))
            out[e.key] = FloatToJson(*f);
        else
            out[e.key] = std::get<std::string>(e.value);
    }
    return out;
}

}  // namespace engine
