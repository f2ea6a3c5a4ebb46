#pragma once
// The XP table, the data asset "Missions/XpUpgradeDC": row L holds the XP needed to go from level L to
// L+1 and the total XP at which level L ends. InitializeArray() fills it by the table's formula (the
// committed asset is its output; a test keeps them equal). A loaded table is checked: rows missing or
// out of order are refilled by the formula, with an error naming the asset.
#include <vector>

#include "engine/core/ScriptableObject.h"

namespace game {

class XpUpgradeDC : public engine::ScriptableObject {
public:
    static constexpr const char* kResourceName = "Missions/XpUpgradeDC";
    static constexpr int kRows = 500;

    std::vector<int> xpNeedForNextLevel;  ///< kRows entries: XP from level L to L+1 (the last is 0)
    std::vector<int> totalXpForLevels;    ///< kRows entries: running sums of xpNeedForNextLevel

    /// Fills both rows: need[j] = trunc(log10(j+1) * (j+1) * 100) in single precision for j < 499,
    /// need[499] = 0; total[c] = need[0] + ... + need[c].
    void InitializeArray();
    /// Entry `level` of each row, with `level` clamped into the table.
    int NeedFor(int level) const;
    int TotalFor(int level) const;

    void OnLoaded() override;
    static XpUpgradeDC* Load();
};

}  // namespace game
