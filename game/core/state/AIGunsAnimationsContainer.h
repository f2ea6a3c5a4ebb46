#pragma once
// Authoring data of the AI's gun animations: the clip names available and the default one. Nothing reads
// them during play. (Clips live inside animator controllers, so they are named, not referenced.)
#include "game/core/helpers/Prelude.h"

namespace game {

class AIGunsAnimationsContainer : public Behaviour {
public:
    std::vector<std::string> allAnimationClips;  ///< clip names
    std::string defaultnimationClip;             ///< clip name
};

}  // namespace game
