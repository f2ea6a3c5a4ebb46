/*
 * Runs a shot in two stages joined by a coroutine: fire() takes the ammunition and sets
 * isShooting, then InstantiateProjectile launches the rocket, clears the flag and reloads an empty
 * clip. Update decides when either may begin. The launched rocket then lives on its own until its
 * first contact or the end of its lifetime.
 */
#include "game/combat/guns/RPG.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"

namespace game {

GameObject* RocketLauncher::Shoot(bool) {
    // The rocket's blast counts for the player either way: explosions credit the player.
    GameObject* copy = SpawnFromPlayer(projectile, transform()->position(), transform()->rotation());
    // Only copies that were really made are counted.
    if (copy) ++launched_;
    return copy;
}

void RPG::Start() {
    launcher_ = gameObject()->GetComponentInChildren<RocketLauncher>(true);
    // Without a launcher the weapon still runs and spends ammunition, but no rocket leaves it.
    if (!launcher_) Log::Error(this, "the rocket launcher has no RocketLauncher among its children");
    onstart();
}

void RPG::OnEnable() {
    SpecialWeapon::OnEnable();
    // Cleared here and in OnDisable, so a shot whose launch never came cannot leave the flag set
    // and block fire().
    isShooting = false;
}

void RPG::OnDisable() {
    isShooting = false;
    SpecialWeapon::OnDisable();
}

void RPG::onstart() {
    if (myAudioSource) myAudioSource->Stop();
    // The rocket model appears only when the clip holds one to show.
    if (rocket && tempAmmo() > 0) rocket->gameObject()->SetActive(true);
    PlayOnce(myAudioSource.get(), readySound.get());
    canfire = true;
}

void RPG::Update() {
    if (Input::GetButton("Reload") && tempAmmo() != clipSize && totalAmmosInDB() > 0) reload();
    canfire = !PlayerRunning() || Input::GetButton("Fire");
    // During the launch delay of the last rocket the clip is already 0; the isShooting test holds
    // the reload back until that rocket has left.
    if (tempAmmo() <= 0 && !isShooting) {
        if (totalAmmosInDB() <= 0) {
            canfire = false;
            canreload = false;
            if (!Fire1Input() || IsPlaying(myAudioSource.get()))
                canreload = true;
            else
                ClickWhenIdle();
        } else {
            reload();
        }
    }
    // With the defaults and a frame of 0.02 s, shots are spaced by 1.0 + 1.1 * 0.02 = 1.022 s.
    // Since lastFireTime starts at -1000, the first shot need not wait.
    if (!isreloading && canfire && !isShooting &&
        Time::time() > lastFireTime + fireAnimSpeed * Time::deltaTime() + fireAnim) {
        ShowAim(true);
        if (Input::GetButton("Fire") || Input::GetAxis("Fire") > 0.1f) fire();
    }
}

void RPG::fire() {
    // Tested here as well because fire() is public and registered, so it can be called without
    // passing through Update.
    if (isShooting || tempAmmo() <= 0 || totalAmmosInDB() <= 0) return;
    isShooting = true;
    StartCoroutine(launchAfter(kLaunchDelay));
    GlobalAudioPlayer::PlayGunSoundAtPosition(fireSound.get(), transform()->position());
    if (animator) animator->SetTrigger("Fire");
    lastFireTime = Time::time();
    SetTempAmmo(std::max(0, tempAmmo() - 1));
    SetTotalAmmosInDB(totalAmmosInDB() - 1);
}

Coroutine RPG::launchAfter(float delay) {
    co_await WaitForSeconds(delay);
    InstantiateProjectile();
}

void RPG::InstantiateProjectile() {
    // The model is hidden as the real rocket leaves; OnRefill shows it again.
    if (rocket) rocket->gameObject()->SetActive(false);
    if (launcher_) launcher_->Shoot(isPlayer);
    isShooting = false;
    if (tempAmmo() <= 0) reload();
}

void RPG::reload() { StartReload(reloadAnim, 0.2f); }

void RPG::OnRefill() {
    if (rocket) rocket->gameObject()->SetActive(true);
}

void rocket::Start() { Object::Destroy(gameObject(), waitTime); }

void rocket::Update() {
    if (auto* body = GetComponent<Rigidbody>()) body->AddRelativeForce(Vector3(0, 0, speed));
}

void rocket::OnCollisionEnter(const Collision&) {
    // Several contacts can arrive before the object is gone; the flag limits them to one
    // explosion.
    if (burst_) return;
    burst_ = true;
    SpawnTemplate(explosion, transform()->position(), Quaternion::identity(), this);
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<RocketLauncher, Behaviour>("RocketLauncher").Field("projectile", &RocketLauncher::projectile);
    using R = RPG;
    Class<R, SpecialWeapon>("RPG")
        .Field("isPlayer", &R::isPlayer)
        .Field("rocket", &R::rocket)
        .Field("fireAnim", &R::fireAnim)
        .Field("fireAnimSpeed", &R::fireAnimSpeed)
        .Field("reloadAnim", &R::reloadAnim)
        .Method("fire", &R::fire)
        .Method("reload", &R::reload)
        .Method("InstantiateProjectile", &R::InstantiateProjectile)
        .Method("doNormal", &R::doNormal);
    Class<rocket, Behaviour>("rocket")
        .Field("speed", &rocket::speed)
        .Field("explosion", &rocket::explosion)
        .Field("waitTime", &rocket::waitTime);
});

}  // namespace game
