#pragma once
// The engine's quality levels: a fixed table of named levels, each saying whether shadows are drawn and
// how many anti-aliasing samples the frame uses. The renderer reads the current values; game code picks
// the level (by device memory on the first run, then the player's choice). `lodBias` scales how large
// level-of-detail groups look to the renderer, whatever the level.
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

struct QualityLevel {
    std::string name;
    bool shadows = false;  ///< blob shadows drawn
    int antiAliasing = 0;  ///< MSAA samples: 0 (off), 2, 4 or 8
};

class QualitySettings {
public:
    /// Index of the level in effect at start-up and after each engine ends: 2, "Medium".
    static constexpr int kDefaultLevel = 2;

    /// "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
    static const std::vector<std::string>& names();
    static const std::vector<QualityLevel>& levels();

    /// Index into names() of the current level.
    static int GetQualityLevel();
    /// Makes level `index` current (out of range: clamped, with a warning) and raises
    /// activeQualityLevelChanged when the level changes. With `applyExpensiveChanges` false the
    /// anti-aliasing sample count (which means new render targets) stays as it was until a later call
    /// with true.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    /// The current level draws shadows.
    static bool shadows();
    /// MSAA samples in effect (see SetQualityLevel); 0 is off.
    static int antiAliasing();

    /// Multiplies every LOD group's screen height before its level is chosen: above 1 keeps the detailed
    /// levels out to a greater distance, below 1 drops to coarser levels (and culls) sooner. Read each
    /// rendered frame; default 1. 0 or less shows only levels whose transition height is 0.
    static float lodBias;

    /// How many mip levels textures skip when drawn: 0 full resolution, 1 half, 2 a quarter, 3 an eighth.
    /// Read each rendered frame (already uploaded textures follow); default 0. Set through
    /// SetMasterTextureLimit, which clamps to 0..3.
    static int masterTextureLimit() { return masterTextureLimit_; }
    static void SetMasterTextureLimit(int limit);

    /// Raised with the new level's index after it changes.
    static Event<int> activeQualityLevelChanged;

    /// Back to kDefaultLevel, a lodBias of 1 and full-resolution textures with no listeners; the engine does
    /// this when it ends so one run (or test) does not leak into the next.
    static void Reset();

private:
    static inline int masterTextureLimit_ = 0;
};

}  // namespace engine
