/*
 * Fires one bullet per animation event by loading a resource and placing a copy of it at the
 * muzzle. A missing muzzle or resource is reported through Check and ends the call before anything
 * is created.
 */
#include "game/player/SpawnProjectileForCutSceneCharacters.h"

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "game/core/helpers/LumenDebugExtensions.h"

namespace game {

void SpawnProjectileForCutSceneCharacters::SpawnProjectile(const std::string& /*projectileName*/) {
    LumenDebugExtensions::LogError("SpawnProjectile", this);
    Transform* muzzle = spawnPositionTransform.get();
    if (!Check(LogLevel::Warning, muzzle != nullptr, this,
               "SpawnProjectile needs spawnPositionTransform (the muzzle) to fire from"))
        return;
    auto* bullet = Resources::Load<GameObject>(kProjectileResource);
    if (!Check(LogLevel::Warning, bullet != nullptr, this,
               "no resource \"ProjectileBulletCutScene\" (the cut scenes' bullet prop) in resources"))
        return;
    // The copy starts unrotated and is then aimed by direction: only the muzzle's forward vector
    // is handed over, not its whole rotation.
    GameObject* copy = Object::Instantiate(bullet, muzzle->position(), Quaternion::identity());
    if (copy) copy->transform()->SetForward(muzzle->forward());
}

static Registrar reg([] {
    using C = SpawnProjectileForCutSceneCharacters;
    Class<C, Behaviour>("SpawnProjectileForCutSceneCharacters")
        .Field("spawnPositionTransform", &C::spawnPositionTransform)
        .Method("SpawnProjectile", &C::SpawnProjectile);
});

}  // namespace game
