#pragma once
// The ears of the scene, usually on the main camera: 3D sounds are heard from its position and turned
// with its rotation. One listener is in use at a time (the earliest enabled; a second one is warned
// about). With none, sounds are heard from the world origin looking along +Z.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    /// Master gain on everything heard, 0..1 (default 1); reset when the engine ends.
    static inline float volume = 1.0f;
    /// Holds every source (except those with ignoreListenerPause) where it is; reset when the engine ends.
    static inline bool pause = false;

    // ---- engine hooks ----
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
