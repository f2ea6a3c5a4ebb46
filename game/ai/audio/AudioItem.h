#pragma once
// One named sound of the audio manager's list: a clip is drawn at random from `clip` on each play.
#include "engine/audio/AudioClip.h"
#include "game/core/helpers/Prelude.h"

namespace game {

struct AudioItem {
    std::string name;                  ///< the name sounds are asked for by
    float volume = 1.0f;               ///< factor on the manager's effect (or music) volume; default 1
    float MinTimeBetweenCall = 0.0f;   ///< seconds; kept with the item, not applied by the manager
    bool loop = false;                 ///< play looped; default false
    std::vector<Ref<AudioClip>> clip;  ///< candidates, one drawn per play
    float lastTimePlayed = 0.0f;       ///< seconds; kept with the item, not applied by the manager
};

}  // namespace game
