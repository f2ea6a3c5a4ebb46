/*
 * Carries a bottle from the hand to its burst. Update() tops up an empty hand, waits out the throw
 * interval and calls fire(), which starts throwSteps(); that coroutine owns the rest of the cycle,
 * including the refill. The flags throwing_ and isreloading keep Update() and fire() out while it
 * runs. The thrown bottle then acts by itself on contact, and a separate behaviour makes a light
 * flicker.
 */
#include "game/combat/guns/molotov.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"

namespace game {

namespace {
void Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void molotov::OnEnable() {
    SpecialWeapon::OnEnable();
    // A throw cut off before its end would leave this set, and both Update() and fire() would then
    // refuse every later throw.
    throwing_ = false;
}

void molotov::onstart() {
    StopSounds();
    Show(lighterparticles.get(), false);
    Show(bottleparticles.get(), false);
    Show(handmolotov.get(), true);
    if (totalAmmosInDB() != 0 || tempAmmo() > 0) {
        PlayOnce(myAudioSource.get(), readySound.get());
        canfire = true;
    } else {
        canfire = false;
    }
}

void molotov::Update() {
    if (totalAmmosInDB() == 0 && tempAmmo() <= 0) {
        canfire = false;
        if (Fire1Input()) ClickWhenIdle();
    } else if (totalAmmosInDB() > 0 && !throwing_ && !isreloading) {
        // Bottles bought or picked up after running dry.
        canfire = true;
        if (tempAmmo() <= 0) SetTempAmmo(std::min(std::max(clipSize, 0), totalAmmosInDB()));
    }
    // With the default values and a frame of 0.02 s, the next throw is possible 1.022 s after the
    // last one: 1.0 for the clip plus 1.1 x 0.02. The far negative starting lastFireTime lets the
    // first throw through at once.
    if (!isreloading && !throwing_ && canfire &&
        Time::time() > lastFireTime + fireAnimSpeed * Time::deltaTime() + fireAnim) {
        ShowAim(true);
        if (FireInput()) fire();
    }
}

void molotov::fire() {
    // The store count includes the bottle in the hand, so both counts must be above zero.
    if (throwing_ || isreloading || tempAmmo() <= 0 || totalAmmosInDB() <= 0) return;
    if (fireAudioSource) {
        fireAudioSource->pitch = Random::Range(0.9f, 1.0f);
        PlayClip(fireAudioSource.get(), fireSound.get());
    }
    if (animator) animator->SetTrigger("Fire");
    lastFireTime = Time::time();
    StartCoroutine(throwSteps(fireAnim));
}

// The three waits take 0.3, 0.34 and 0.36 of the length, which add up to the whole clip. For a 1 s
// clip the bottle leaves the hand at 0.64 s. The lock taken here has to be released on both ways
// out, the early return and the end.
Coroutine molotov::throwSteps(float length) {
    throwing_ = true;
    TakeLock();
    Show(lighterparticles.get(), true);
    co_await WaitForSeconds(length * 0.3f);
    Show(lighterparticles.get(), false);
    Show(bottleparticles.get(), true);
    co_await WaitForSeconds(length * 0.34f);
    Show(handmolotov.get(), false);
    // One bottle leaves the hand.
    SetTempAmmo(std::max(0, tempAmmo() - 1));
    // Hand and store drop together: with a clip size of 1 and 3 stored, the throw leaves 0 in the
    // hand and 2 stored, and the refill below sets the hand to 1 without touching the store.
    SetTotalAmmosInDB(totalAmmosInDB() - 1);
    ++thrown_;
    Ref<GameObject> bottle(SpawnFromPlayer(projectile, transform()->position(), transform()->rotation()));
    co_await NextFrame();
    // Tested after the one-frame wait, so it judges the bottle as it is when pushed. The push is
    // in the bottle's own axes: a throwforce of 200 gives 200 forward and 50 up.
    if (bottle)
        if (auto* body = bottle->GetComponent<Rigidbody>())
            body->AddRelativeForce(Vector3(0, throwforce * 0.25f, throwforce));
    co_await WaitForSeconds(length * 0.36f);
    Show(handmolotov.get(), true);
    Show(bottleparticles.get(), false);
    throwing_ = false;
    if (totalAmmosInDB() < 1) {
        canfire = false;
        ReleaseLock();
        co_return;
    }
    PlayOnce(myAudioSource.get(), readySound.get());
    if (animator) animator->SetBool("isReloading", true);
    // No wait lies between clearing throwing_ and setting this, so Update() cannot run in a gap
    // where both are false and start another throw.
    isreloading = true;
    co_await WaitForSeconds(reloadAnim * 0.5f);
    SetTempAmmo(clipSize < 0 ? 0 : std::min(clipSize, totalAmmosInDB()));
    co_await WaitForSeconds(reloadAnim * 0.5f);
    isreloading = false;
    if (animator) animator->SetBool("isReloading", false);
    ReleaseLock();
}

void molotovcocktail::OnCollisionEnter(const Collision&) {
    // Further contacts of the same bottle must not spawn a second explosion.
    if (burst_) return;
    burst_ = true;
    const Vector3 at = transform()->position();
    const Quaternion rot = transform()->rotation();
    for (const std::string& part : {explosion, brokenmodel}) SpawnTemplate(part, at, rot, this);
    Object::Destroy(gameObject());
}

void Lightflicker::Start() {
    if (!mylight) mylight = GetComponent<Light>();
    randomintensity = Random::Range(0.0f, 6.0f);
}

void Lightflicker::Update() {
    if (!mylight) return;
    // With bounds 0.5 and 2.5, a noise value of 0.25 gives 1.0. The clamp holds the result within
    // the bounds even if the noise strays outside 0..1.
    mylight->intensity =
        minFlickerIntensity + (maxFlickerIntensity - minFlickerIntensity) *
                                  Mathf::Clamp01(Mathf::PerlinNoise(randomintensity, Time::time()));
}

static Registrar reg([] {
    using M = molotov;
    Class<M, SpecialWeapon>("molotov")
        .Field("projectile", &M::projectile)
        .Field("throwforce", &M::throwforce)
        .Field("fireAnim", &M::fireAnim)
        .Field("fireAnimSpeed", &M::fireAnimSpeed)
        .Field("reloadAnim", &M::reloadAnim)
        .Field("handmolotov", &M::handmolotov)
        .Field("lighterparticles", &M::lighterparticles)
        .Field("bottleparticles", &M::bottleparticles)
        .Method("fire", &M::fire)
        .Method("doNormal", &M::doNormal);
    Class<molotovcocktail, Behaviour>("molotovcocktail")
        .Field("explosion", &molotovcocktail::explosion)
        .Field("brokenmodel", &molotovcocktail::brokenmodel);
    Class<Lightflicker, Behaviour>("Lightflicker")
        .Field("minFlickerIntensity", &Lightflicker::minFlickerIntensity)
        .Field("maxFlickerIntensity", &Lightflicker::maxFlickerIntensity)
        .Field("mylight", &Lightflicker::mylight);
});

}  // namespace game
