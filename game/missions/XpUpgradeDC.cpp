/*
 * Fills, checks and reads two parallel rows of XP figures indexed by level. OnLoaded() tests the
 * loaded rows and falls back to InitializeArray(), so the lookups then work on full rows. The
 * lookups clamp their index instead of failing.
 */
#include "game/missions/XpUpgradeDC.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace game {

using namespace engine;

// Level 0 needs nothing because log10(1) is 0. Rows 1 and 2 give 60 and 143, so the totals begin
// 0, 60, 203. The last row is left at 0, which makes the last two totals equal.
void XpUpgradeDC::InitializeArray() {
    xpNeedForNextLevel.assign(kRows, 0);
    totalXpForLevels.assign(kRows, 0);
    for (int j = 0; j < kRows - 1; ++j) {
        const float n = static_cast<float>(j + 1);
        xpNeedForNextLevel[j] = static_cast<int>(std::log10(n) * n * 100.0f);
    }
    int sum = 0;
    for (int c = 0; c < kRows; ++c) totalXpForLevels[c] = sum += xpNeedForNextLevel[c];
}

int XpUpgradeDC::NeedFor(int level) const {
    // An empty row must leave here: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (xpNeedForNextLevel.empty()) return 0;
    return xpNeedForNextLevel[std::clamp(level, 0, static_cast<int>(xpNeedForNextLevel.size()) - 1)];
}

int XpUpgradeDC::TotalFor(int level) const {
    if (totalXpForLevels.empty()) return 0;
    return totalXpForLevels[std::clamp(level, 0, static_cast<int>(totalXpForLevels.size()) - 1)];
}

void XpUpgradeDC::OnLoaded() {
    bool sound = xpNeedForNextLevel.size() == kRows && totalXpForLevels.size() == kRows;
    // The sizes are tested first, so no index here can run past a short row.
    for (int i = 0; sound && i < kRows; ++i) {
        const int before = i > 0 ? totalXpForLevels[i - 1] : 0;
        sound = xpNeedForNextLevel[i] >= 0 && totalXpForLevels[i] == before + xpNeedForNextLevel[i];
    }
    if (sound) return;
    Log::Error(
        "resources/{}.json: xpNeedForNextLevel and totalXpForLevels must be {} rows whose totals add "
        "up the needs; the table is filled by its formula instead",
        kResourceName, kRows);
    InitializeArray();
}

XpUpgradeDC* XpUpgradeDC::Load() { return Resources::Load<XpUpgradeDC>(kResourceName); }

static Registrar reg([] {
    Class<XpUpgradeDC, ScriptableObject>("XpUpgradeDC")
        .Field("xpNeedForNextLevel", &XpUpgradeDC::xpNeedForNextLevel)
        .Field("totalXpForLevels", &XpUpgradeDC::totalXpForLevels)
        .Method("InitializeArray", &XpUpgradeDC::InitializeArray);
});

}  // namespace game
