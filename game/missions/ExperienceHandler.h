#pragma once
// The saved experience: total XP and the experience level. Every member is static (the type exists as a
// component only so scenes may carry it); the values are read once per run and saved at every change.
// Loaded values are checked: a negative total reads 0, a level outside 1..kMaxLevel is clamped, each
// with a logged warning.
#include "game/core/helpers/Prelude.h"

namespace game {

class ExperienceHandler : public Behaviour {
public:
    static constexpr const char* TotalXPKey = "TotalXP";
    static constexpr const char* CurrentXPLevelKey = "XPLevel";
    /// The last level of the XP table; levelling stops there.
    static constexpr int kMaxLevel = 499;

    /// Total XP earned; "TotalXP", default 0.
    static int TotalXP();
    static void SetTotalXP(int value);
    /// The experience level, 1..kMaxLevel; "XPLevel", default 1.
    static int XPLevel();
    static void SetXPLevel(int value);

    /// Forgets the cached values so the next read loads them again (a new run, or a test).
    static void ResetCache();

private:
    static inline int _totalXP = -1;
    static inline int _xPLevel = -1;
};

}  // namespace game
