/*
 * Keeps the current quality level as an index into a fixed table, from which shadows and
 * anti-aliasing are read on demand. A sample count held back by SetQualityLevel overrides the
 * table's until it is released. The state is process-wide, and Reset restores it between engine
 * runs.
 */
#include "engine/device/QualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

const std::vector<QualityLevel>& Table() {
    static const std::vector<QualityLevel> table = {
        {"Very Low", false, 0}, {"Low", false, 0},      {"Medium", true, 0},
        {"High", true, 2},      {"Very High", true, 4}, {"Ultra", true, 8},
    };
    return table;
}

int level = QualitySettings::kDefaultLevel;
// Samples held back by SetQualityLevel(..., false); -1: the current level's own.
int heldAntiAliasing = -1;

}  // namespace

Event<int> QualitySettings::activeQualityLevelChanged;
float QualitySettings::lodBias = 1.0f;

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const QualityLevel& l : Table()) out.push_back(l.name);
        return out;
    }();
    return names;
}

const std::vector<QualityLevel>& QualitySettings::levels() { return Table(); }

int QualitySettings::GetQualityLevel() { return level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    const int last = static_cast<int>(Table().size()) - 1;
    if (index < 0 || index > last) {
        Log::Warning("QualitySettings::SetQualityLevel: level {} does not exist (0..{}); using {}.", index,
                     last, std::clamp(index, 0, last));
        index = std::clamp(index, 0, last);
    }
    // The held count is taken from the old level, so this must precede the assignment to level.
    // Going from 2 to 5 with false holds 0 samples while shadows already follow level 5; a later
    // call with true releases the hold and gives 8. Further deferred changes keep the first held
    // count.
    if (applyExpensiveChanges)
        heldAntiAliasing = -1;
    else if (heldAntiAliasing < 0)
        heldAntiAliasing = Table()[level].antiAliasing;
    if (index == level) return;
    // Stored before the event, so listeners that query the settings see the new level.
    level = index;
    activeQualityLevelChanged.Invoke(index);
}

bool QualitySettings::shadows() { return Table()[level].shadows; }

int QualitySettings::antiAliasing() {
    // A held count of 0 is valid and means off, hence the test against -1's side of zero.
    return heldAntiAliasing >= 0 ? heldAntiAliasing : Table()[level].antiAliasing;
}

void QualitySettings::SetMasterTextureLimit(int limit) {
    if (limit < 0 || limit > 3)
        Log::Warning("QualitySettings::SetMasterTextureLimit: {} is out of range (0..3); using {}.", limit,
                     std::clamp(limit, 0, 3));
    masterTextureLimit_ = std::clamp(limit, 0, 3);
}

void QualitySettings::Reset() {
    // Assigned directly, so the reset raises no event.
    level = kDefaultLevel;
    masterTextureLimit_ = 0;
    heldAntiAliasing = -1;
    lodBias = 1.0f;
    activeQualityLevelChanged.RemoveAllListeners();
}

}  // namespace engine
