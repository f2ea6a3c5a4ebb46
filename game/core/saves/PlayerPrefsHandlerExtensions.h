#pragma once
// Base of the save layer: the write path every saved value takes, the boolean encoding, and the device
// and quality values. All static; values live in the engine's settings store (PlayerPrefs).
//
// Booleans are integers: true 1, false 0; any non-zero integer reads true, a missing key reads false.
// Writes go through SaveInt/SaveFloat/SaveString, which log a write that cannot be kept (with its key)
// instead of losing it silently.
#include <string>
#include <string_view>

#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerPrefsHandlerExtensions {
public:
    // ---- boolean encoding (also used by other subsystems for their own keys) ----
    /// Any non-zero integer under `key` is true; missing is false.
    static bool GetBool(std::string_view key);
    /// Stores 1 or 0.
    static void SetBool(std::string_view key, bool value);

    // ---- the one write path ----
    /// Stores `value` and checks that the store kept it; a failed write is logged with the key.
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveString(std::string_view key, std::string_view value);

    // ---- device values (stored once per install) ----
    /// "MobileRam": the device's graphics memory in MB, stored on the first read and kept after that.
    static int MobileRam();
    /// "width": the native screen width in pixels, captured (with "height", "IsResSetted" = 1) on the
    /// first read before the game changes the resolution.
    static int ScreenWidth();
    /// "height": the native screen height in pixels (see ScreenWidth).
    static int ScreenHeight();

    // ---- quality (indices; Initialize* write only when the key is missing, i.e. on the first run) ----
    /// "PostProcessingSettings", default 0: index into the post-processing list.
    static int CurrentPostProcessingSettings();
    static void SetCurrentPostProcessingSettings(int value);
    static void InitializePostProcessingSettings(int value);
    /// "CurrentQualitySettings", default 0: the engine's quality level.
    static int CurrentQualitySettings();
    static void SetCurrentQualitySettings(int value);
    static void InitializeCurrentQualitySettings(int value);
    /// "CurrentScriptQualitySettings", default 0: the game's own quality level for its scripts (AI).
    static int CurrentScriptQualitySettings();
    static void SetCurrentScriptQualitySettings(int value);
    static void InitializeCurrentScriptQualitySettings(int value);

    // ---- player overrides of the automatic settings; -1 (default) = automatic by device memory ----
    static int TextureQualityOverride();
    static void SetTextureQualityOverride(int value);
    static int MasterQualitySettingsOverride();
    static void SetMasterQualitySettingsOverride(int value);
    static int MasterPostProcessingOverride();
    static void SetMasterPostProcessingOverride(int value);
    static int ScreenResolutionOverride();
    static void SetScreenResolutionOverride(int value);

    /// Forgets which keys have had a failed write reported (a new session; tests).
    static void ResetWriteFailureReports();

private:
    static void ReportFailedWrite(std::string_view key, std::string_view why);
    static bool SessionKeepsWrites();
};

}  // namespace game
