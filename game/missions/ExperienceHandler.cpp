/*
 * Keeps total XP and the level in static caches in front of PlayerPrefs. The first read loads and
 * corrects the saved value, and the setters clamp before they write both places.
 */
#include "game/missions/ExperienceHandler.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace game {

int ExperienceHandler::TotalXP() {
    // -1 means not loaded yet. It cannot be a real total, because the load and the setter both
    // keep that at 0 or more.
    if (_totalXP < 0) {
        const int saved = PlayerPrefs::GetInt(TotalXPKey, 0);
        if (saved < 0) Log::Warning("saved \"{}\" is {}, below 0; 0 is used", TotalXPKey, saved);
        _totalXP = std::max(saved, 0);
    }
    return _totalXP;
}

void ExperienceHandler::SetTotalXP(int value) {
    _totalXP = std::max(value, 0);
    PlayerPrefs::SetInt(TotalXPKey, _totalXP);
}

int ExperienceHandler::XPLevel() {
    if (_xPLevel < 0) {
        const int saved = PlayerPrefs::GetInt(CurrentXPLevelKey, 1);
        // A saved 0 becomes 1 and a saved 600 becomes 499. Only the cache is corrected here.
        _xPLevel = std::clamp(saved, 1, kMaxLevel);
        if (_xPLevel != saved)
            Log::Warning("saved \"{}\" is {}, outside 1..{}; {} is used", CurrentXPLevelKey, saved, kMaxLevel,
                         _xPLevel);
    }
    return _xPLevel;
}

void ExperienceHandler::SetXPLevel(int value) {
    _xPLevel = std::clamp(value, 1, kMaxLevel);
    PlayerPrefs::SetInt(CurrentXPLevelKey, _xPLevel);
}

void ExperienceHandler::ResetCache() {
    _totalXP = -1;
    _xPLevel = -1;
}

static Registrar reg([] { Class<ExperienceHandler, Behaviour>("ExperienceHandler"); });

}  // namespace game
