#pragma once
// What a bullet or a blow leaves behind: impact particles, marks and tracers, spawned from the object pool.
// For now only the pool ids of the effects the unit animator shows; the rest comes with the combat code.
#include <vector>

#include "game/core/helpers/Singleton.h"

namespace game {

class WeaponEffects : public Singleton<WeaponEffects> {
public:
    std::vector<int> hitEffectParticleID;       ///< pool ids of hit bursts; one is chosen at random
    std::vector<int> defendEffectParticleID;    ///< pool ids of blocked-blow bursts
    std::vector<int> dustEffectLandParticleID;  ///< pool ids of landing dust
    std::vector<int> dustEffectJumpParticleID;  ///< pool ids of take-off dust
};

}  // namespace game
