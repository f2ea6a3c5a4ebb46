#pragma once
// A cut-scene character's gun shot: its animation's event SpawnProjectile makes a copy of the resource
// "ProjectileBulletCutScene" (a bullet prop that flies forward by itself) at the muzzle, pointing along
// the muzzle's forward direction.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace game {

class SpawnProjectileForCutSceneCharacters : public Behaviour {
public:
    static constexpr const char* kProjectileResource = "ProjectileBulletCutScene";

    Ref<Transform> spawnPositionTransform;  ///< the muzzle: where the bullet starts and where it flies

    /// Animation event; `projectileName` is not used (every shot is the same bullet prop).
    void SpawnProjectile(const std::string& projectileName);
};

}  // namespace game
