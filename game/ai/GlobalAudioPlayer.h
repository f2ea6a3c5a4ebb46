#pragma once
// The one door to the scene's audio manager for code that has no reference to it.
// For now the operations are silent; they play through the audio manager once it exists.
#include <string_view>

#include "game/core/Prelude.h"

namespace game {

class GlobalAudioPlayer {
public:
    /// Plays the named sound effect at a world position; an empty name plays nothing.
    static void PlaySFXAtPosition(std::string_view /*sfxName*/, Vector3 /*position*/) {}
};

}  // namespace game
