#pragma once
// A live hand grenade: waitTime seconds after it is created it becomes a copy of its explosion template
// at its own place and is removed.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace game {

class grenade : public Behaviour {
public:
    std::string explosion = "Weapons/GrenadeExplosion";  ///< resource name of the explosion template
    float waitTime = 2.0f;                               ///< fuse, seconds; default 2

    void Start() override;

private:
    Coroutine Fuse();
};

}  // namespace game
