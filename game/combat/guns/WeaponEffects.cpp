#include "game/combat/guns/WeaponEffects.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<WeaponEffects, SingletonBase>("WeaponEffects")
        .Field("hitEffectParticleID", &WeaponEffects::hitEffectParticleID)
        .Field("defendEffectParticleID", &WeaponEffects::defendEffectParticleID)
        .Field("dustEffectLandParticleID", &WeaponEffects::dustEffectLandParticleID)
        .Field("dustEffectJumpParticleID", &WeaponEffects::dustEffectJumpParticleID);
});

}  // namespace game
