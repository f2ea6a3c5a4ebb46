/*
 * Saves settings to PlayerPrefs and reads each one back to see that the store holds it. The
 * setters for booleans, device values and quality indices all end in SaveInt, which like SaveFloat
 * and SaveString hands failures to ReportFailedWrite. That function shares one set of reported
 * keys, so a key is logged once until ResetWriteFailureReports empties the set. Getters ask the
 * store on each call and pass a default for a missing key. The getters of device values may also
 * write, because their first read stores the value.
 */
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <set>

#include "engine/device/SystemInfo.h"
#include "engine/render/Screen.h"

namespace game {

namespace {
// Built on first use, so it is ready even for a save made during static initialization.
// std::less<> lets find take a string_view without building a string first.
std::set<std::string, std::less<>>& ReportedKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

// Compares bits, so 0.0f and -0.0f count as different. Two NaNs count as the same, since a stored
// NaN would otherwise always look lost.
bool SameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}
}  // namespace

// ---- write path ---------------------------------------------------------------------------------

void PlayerPrefsHandlerExtensions::ReportFailedWrite(std::string_view key, std::string_view why) {
    // Once per key and session: a store that lost its file would otherwise repeat this on every change.
    auto& reported = ReportedKeys();
    if (reported.find(key) != reported.end()) return;
    // The set copies the key, so the caller's view may end after the call. Only the key is
    // remembered, so a later failure of the same key for another reason stays quiet.
    reported.emplace(key);
    engine::Log::Error("PlayerPrefsHandler: the value of \"{}\" was not saved ({})", key, why);
}

// An empty data path gives true: there is no file to reach, so keeping the value in memory is no
// failure.
bool PlayerPrefsHandlerExtensions::SessionKeepsWrites() {
    // With a data folder the writes must reach the store's file; a store that fell back to memory keeps
    // them only until the game closes.
    return Application::persistentDataPath().empty() || PlayerPrefs::store().persistent();
}

// The checks run from hard failure to soft and stop at the first that fails, so one call gives one
// reason at most. A std::exception from the store ends here as a report; callers get no result and
// carry on.
void PlayerPrefsHandlerExtensions::SaveInt(std::string_view key, int value) {
    try {
        PlayerPrefs::SetInt(key, value);
    } catch (const std::exception& e) {
        return ReportFailedWrite(key, e.what());
    }
    // The fallback is chosen to differ from the value, so a lost entry cannot pass as kept: saving
    // 0 reads back with default 1, saving 5 with default 0.
    if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key, value == 0 ? 1 : 0) != value)
        return ReportFailedWrite(key, "the store did not keep it");
    if (!SessionKeepsWrites())
        ReportFailedWrite(key, "the settings file cannot be written; it is kept until the game closes");
}

void PlayerPrefsHandlerExtensions::SaveFloat(std::string_view key, float value) {
    try {
        PlayerPrefs::SetFloat(key, value);
    } catch (const std::exception& e) {
        return ReportFailedWrite(key, e.what());
    }
    // Saving 0.0f or -0.0f reads back with default 1.0f, any other value with 0.0f, so the default
    // never matches what was saved.
    if (!PlayerPrefs::HasKey(key) ||
        !SameFloat(PlayerPrefs::GetFloat(key, value == 0.0f ? 1.0f : 0.0f), value))
        return ReportFailedWrite(key, "the store did not keep it");
    if (!SessionKeepsWrites())
        ReportFailedWrite(key, "the settings file cannot be written; it is kept until the game closes");
}

void PlayerPrefsHandlerExtensions::SaveString(std::string_view key, std::string_view value) {
    try {
        PlayerPrefs::SetString(key, value);
    } catch (const std::exception& e) {
        return ReportFailedWrite(key, e.what());
    }
    // An empty string reads back with default "-", so a fallback cannot be taken for a stored
    // empty value.
    if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetString(key, value.empty() ? "-" : "") != value)
        return ReportFailedWrite(key, "the store did not keep it");
    if (!SessionKeepsWrites())
        ReportFailedWrite(key, "the settings file cannot be written; it is kept until the game closes");
}

// A key that still fails is logged again on its next save.
void PlayerPrefsHandlerExtensions::ResetWriteFailureReports() { ReportedKeys().clear(); }

// ---- booleans -----------------------------------------------------------------------------------

bool PlayerPrefsHandlerExtensions::GetBool(std::string_view key) { return PlayerPrefs::GetInt(key, 0) != 0; }

void PlayerPrefsHandlerExtensions::SetBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }

// ---- device values ------------------------------------------------------------------------------

int PlayerPrefsHandlerExtensions::MobileRam() {
    const int device = SystemInfo::graphicsMemorySize();
    // A stored value wins over the present reading: with 2048 stored and 4096 reported, the result
    // stays 2048. If the save fails and the key is missing, the fallback below still returns the
    // device's value.
    if (!PlayerPrefs::HasKey("MobileRam")) SaveInt("MobileRam", device);
    return PlayerPrefs::GetInt("MobileRam", device);
}

// Either getter captures both sizes from one reading, so width and height belong to the same
// resolution whichever is asked first.
static void CaptureNativeResolution() {
    if (PlayerPrefs::GetInt("IsResSetted", 0) != 0) return;
    const Resolution r = Screen::currentResolution();
    PlayerPrefsHandlerExtensions::SaveInt("width", r.width);
    PlayerPrefsHandlerExtensions::SaveInt("height", r.height);
    // Written after the sizes, so a run that ends in between captures both again next time.
    PlayerPrefsHandlerExtensions::SaveInt("IsResSetted", 1);
}

int PlayerPrefsHandlerExtensions::ScreenWidth() {
    CaptureNativeResolution();
    return PlayerPrefs::GetInt("width", 0);
}

int PlayerPrefsHandlerExtensions::ScreenHeight() {
    CaptureNativeResolution();
    return PlayerPrefs::GetInt("height", 0);
}

// ---- quality ------------------------------------------------------------------------------------

static void InitializeInt(std::string_view key, int value) {
    // Tests for the key and not for its value, because a stored 0 is a real choice: with 0 stored,
    // initializing to 2 leaves 0.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefsHandlerExtensions::SaveInt(key, value);
}

int PlayerPrefsHandlerExtensions::CurrentPostProcessingSettings() {
    return PlayerPrefs::GetInt("PostProcessingSettings", 0);
}
void PlayerPrefsHandlerExtensions::SetCurrentPostProcessingSettings(int v) {
    SaveInt("PostProcessingSettings", v);
}
void PlayerPrefsHandlerExtensions::InitializePostProcessingSettings(int v) {
    InitializeInt("PostProcessingSettings", v);
}

int PlayerPrefsHandlerExtensions::CurrentQualitySettings() {
    return PlayerPrefs::GetInt("CurrentQualitySettings", 0);
}
void PlayerPrefsHandlerExtensions::SetCurrentQualitySettings(int v) { SaveInt("CurrentQualitySettings", v); }
void PlayerPrefsHandlerExtensions::InitializeCurrentQualitySettings(int v) {
    InitializeInt("CurrentQualitySettings", v);
}

int PlayerPrefsHandlerExtensions::CurrentScriptQualitySettings() {
    return PlayerPrefs::GetInt("CurrentScriptQualitySettings", 0);
}
void PlayerPrefsHandlerExtensions::SetCurrentScriptQualitySettings(int v) {
    SaveInt("CurrentScriptQualitySettings", v);
}
void PlayerPrefsHandlerExtensions::InitializeCurrentScriptQualitySettings(int v) {
    InitializeInt("CurrentScriptQualitySettings", v);
}

int PlayerPrefsHandlerExtensions::TextureQualityOverride() {
    // The default must be -1: with 0, a key that was never written would read as a choice of index
    // 0. Storing -1 reads the same as a missing key, which returns the setting to automatic.
    return PlayerPrefs::GetInt("TextureQualityOverride", -1);
}
void PlayerPrefsHandlerExtensions::SetTextureQualityOverride(int v) { SaveInt("TextureQualityOverride", v); }
int PlayerPrefsHandlerExtensions::MasterQualitySettingsOverride() {
    return PlayerPrefs::GetInt("MasterQualitySettingsOverride", -1);
}
void PlayerPrefsHandlerExtensions::SetMasterQualitySettingsOverride(int v) {
    SaveInt("MasterQualitySettingsOverride", v);
}
int PlayerPrefsHandlerExtensions::MasterPostProcessingOverride() {
    return PlayerPrefs::GetInt("MasterPostProcessingOverride", -1);
}
void PlayerPrefsHandlerExtensions::SetMasterPostProcessingOverride(int v) {
    SaveInt("MasterPostProcessingOverride", v);
}
int PlayerPrefsHandlerExtensions::ScreenResolutionOverride() {
    return PlayerPrefs::GetInt("ScreenResolutionOverride", -1);
}
void PlayerPrefsHandlerExtensions::SetScreenResolutionOverride(int v) {
    SaveInt("ScreenResolutionOverride", v);
}

}  // namespace game
