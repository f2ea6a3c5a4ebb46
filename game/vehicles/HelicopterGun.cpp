/*
 * Runs the nose gun from Update, which advances the reload and cooldown timers, reads the buttons
 * and calls Shoot when a round may go. Shoot owns no ray code: it puts this gun's numbers and
 * muzzle into the shared RaycastFireController, fires once and puts the previous values back.
 * Ammunition and both timers stay in the gun, so they are independent of the gun in hand.
 */
#include "game/vehicles/HelicopterGun.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

bool HelicopterGun::Shoot() {
    if (!isActive || isReloading || bulletsInClip <= 0) return false;
    RaycastFireController* firer = RaycastFireController::Current();
    if (!Check(LogLevel::Warning, firer != nullptr, this, "the helicopter gun has no hit-scan firer"))
        return false;
    // The firer carries the statistics of the gun in hand; the nose gun lends it its own for one shot.
    const float oldDamage = firer->damage, oldRange = firer->range, oldForce = firer->force;
    Ref<Transform> oldMuzzle = firer->currentmuzzle;
    firer->damage = damage;
    firer->range = range;
    firer->force = force;
    firer->currentmuzzle = muzzle ? muzzle : Ref<Transform>(transform());
    firer->fire();
    // The restore must follow fire(); without it the gun in hand would go on shooting with the
    // helicopter's damage, range, force and muzzle.
    firer->damage = oldDamage;
    firer->range = oldRange;
    firer->force = oldForce;
    firer->currentmuzzle = oldMuzzle;
    --bulletsInClip;
    ++shots;
    return true;
}

void HelicopterGun::StartReload() {
    if (isReloading || bulletsInClip >= clipSize) return;
    isReloading = true;
    reloadLeft_ = reloadTime;
}

void HelicopterGun::Update() {
    // Reload and cooldown run before the isActive test, so a reload already begun finishes even
    // when the pilot leaves.
    if (isReloading) {
        reloadLeft_ -= Time::deltaTime();
        if (reloadLeft_ <= 0.0f) {
            isReloading = false;
            bulletsInClip = clipSize;
        }
    }
    cooldown_ -= Time::deltaTime();
    if (!isActive) return;
    if (Input::GetButtonDown("Reload")) StartReload();
    if (!Input::GetButton("Fire1")) return;
    if (bulletsInClip <= 0) {
        StartReload();
        return;
    }
    if (cooldown_ > 0.0f) return;
    // The cooldown starts only after a real shot: 8 shots a second give 0.125 s, and a refusal
    // during a reload is simply tried again next frame. A fireRate of 0 or less means no wait, so
    // a shot each frame.
    if (Shoot()) cooldown_ = fireRate > 0.0f ? 1.0f / fireRate : 0.0f;
}

static Registrar reg([] {
    using G = HelicopterGun;
    Class<G, Behaviour>("HelicopterGun")
        .Field("isActive", &G::isActive)
        .Field("muzzle", &G::muzzle)
        .Field("clipSize", &G::clipSize)
        .Field("bulletsInClip", &G::bulletsInClip)
        .Field("reloadTime", &G::reloadTime)
        .Field("fireRate", &G::fireRate)
        .Field("damage", &G::damage)
        .Field("range", &G::range)
        .Field("force", &G::force);
});

}  // namespace game
