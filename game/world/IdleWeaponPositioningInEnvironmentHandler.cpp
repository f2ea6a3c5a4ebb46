/*
 * Places one weapon pick-up as a child of its spot. Start only posts the work; InstantiateWeapon
 * later asks weaponRefFromPrefabs for a template, copies it, and passes the ad setting to the
 * pick-up components it finds. Spots without a template of their own share a static index, so
 * their results depend on the order in which they run.
 */
#include "game/world/IdleWeaponPositioningInEnvironmentHandler.h"

#include "engine/core/Reflect.h"
#include "game/combat/pickups/ShootingWeaponPickup.h"
#include "game/combat/pickups/WeaponPickup.h"

namespace game {

int IdleWeaponPositioningInEnvironmentHandler::currentWeaponToInstantiateCount = 0;

GameObject* IdleWeaponPositioningInEnvironmentHandler::weaponRefFromPrefabs() {
    if (weaponPrefab) return weaponPrefab.get();
    if (weaponsToInstantiate.empty()) return nullptr;
    // The index may have been left past the end by a spot with a longer list: at 3, a list of 2
    // goes back to entry 0 and leaves 1.
    if (currentWeaponToInstantiateCount < 0 ||
        currentWeaponToInstantiateCount >= static_cast<int>(weaponsToInstantiate.size()))
        currentWeaponToInstantiateCount = 0;
    return weaponsToInstantiate[static_cast<size_t>(currentWeaponToInstantiateCount++)].get();
}

void IdleWeaponPositioningInEnvironmentHandler::Start() {
    // Placed on the main thread's next drain, as the level's other start-up work settles first.
    Ref<IdleWeaponPositioningInEnvironmentHandler> self(this);
    // The template is chosen inside the posted call, so the shared index advances when that call
    // runs and not during Start.
    MainThread::Post([self] {
        if (self) self->InstantiateWeapon();
    });
}

GameObject* IdleWeaponPositioningInEnvironmentHandler::InstantiateWeapon() {
    GameObject* prefab = weaponRefFromPrefabs();
    if (!Check(LogLevel::Warning, prefab != nullptr, this, "InstantiateWeapon: no weapon template"))
        return nullptr;
    GameObject* weapon = Object::Instantiate(prefab, transform()->position() + weaponPositionOffset,
                                             Quaternion::identity(), transform());
    instantiatedWeaponInstance = weapon;
    // Both searches include inactive children, and either component may be absent. The ad setting
    // is written to each one found, so the two agree when a weapon carries both.
    if (auto* pickup = weapon->GetComponentInChildren<WeaponPickup>(true)) {
        pickup->doWatchVideoAdToPick = doWatchVideoAdToPick;
        if (pickup->rotatingCircleEffect) pickup->rotatingCircleEffect->SetActive(false);
    }
    if (auto* gun = weapon->GetComponentInChildren<ShootingWeaponPickup>(true))
        gun->doWatchVideoAdToPick = doWatchVideoAdToPick;
    // Makes the pick-up active even if the copy came out inactive.
    weapon->SetActive(true);
    return weapon;
}

static Registrar reg([] {
    using C = IdleWeaponPositioningInEnvironmentHandler;
    Class<C, Behaviour>("IdleWeaponPositioningInEnvironmentHandler")
        .Field("doWatchVideoAdToPick", &C::doWatchVideoAdToPick)
        .Field("weaponsToInstantiate", &C::weaponsToInstantiate)
        .Field("weaponPrefab", &C::weaponPrefab)
        .Field("instantiatedWeaponInstance", &C::instantiatedWeaponInstance)
        .Field("weaponPositionOffset", &C::weaponPositionOffset);
});

}  // namespace game
