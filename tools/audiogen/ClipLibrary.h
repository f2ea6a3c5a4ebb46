#pragma once
// The game's sounds, one recipe each: effects, footsteps, guns, vehicles, music and ambience.
#include <string>
#include <vector>

#include "tools/audiogen/Dsp.h"

namespace audiogen {

struct ClipRecipe {
    std::string name;  ///< the clip's resource name ("Audio/<name>") and file name without ".wav"
    bool loop;         ///< made to repeat without a seam
    Track (*make)();
};

/// Every clip the game ships, in a fixed order.
const std::vector<ClipRecipe>& ClipRecipes();

}  // namespace audiogen
