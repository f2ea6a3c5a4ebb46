/*
 * Alternates between placing a bomb and setting it off, with bombready deciding which of the two a
 * press does. Placing takes the bomb from both counts at once, creates it halfway through the clip
 * and arms it at the end. Detonating hands over to the bomb's own fuse and then reloads if the
 * store has any left. bombInstance links the weapon to its bomb and outlives a switch, so
 * onstart() can work out bombready again from it.
 */
#include "game/combat/guns/remoter.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
// An object without a remotebomb component still counts as alive. One whose fuse is burning does
// not, so coming back to the weapon during the fuse does not arm it again.
bool BombAlive(const Ref<Transform>& bomb) {
    if (!bomb) return false;
    auto* b = bomb->gameObject()->GetComponent<remotebomb>();
    return !b || !b->exploding();
}
}  // namespace

void remoter::onstart() {
    StopSounds();
    if (handbomb) handbomb->gameObject()->SetActive(true);
    // A bomb placed before the weapon was put away is still waiting for its press.
    bombready = BombAlive(bombInstance);
    PlayOnce(myAudioSource.get(), readySound.get());
}

void remoter::OnDisable() {
    // A placement cut short before the bomb left the hand gives the bomb back; one already out stays
    // placed (bombInstance) and can be set off when the weapon is back.
    if (placing_ && !bombOut_) {
        // Undoes what placeSteps() took at its start, so both counts and placed_ must change
        // together.
        SetTempAmmo(tempAmmo() + 1);
        SetTotalAmmosInDB(totalAmmosInDB() + 1);
        --placed_;
    }
    // A placement that was cut short never reaches its own last lines, so the flags are cleared
    // here; a leftover placing_ would block further placements.
    placing_ = false;
    bombOut_ = false;
    SpecialWeapon::OnDisable();
}

void remoter::Update() {
    if (Input::GetButton("Reload") && tempAmmo() != clipSize && totalAmmosInDB() > 0 && !isreloading)
        reload();
    // An empty hand with bombs stored (a reload cut short by hiding the weapon) takes the next one.
    if (tempAmmo() <= 0 && totalAmmosInDB() > 0 && !isreloading && !placing_ && !bombready) reload();
    const bool firePressed = AnyFireInput();
    if (firePressed) {
        // A ready bomb comes first, so a press cannot place another while one is waiting.
        if (bombready)
            fire();
        else if (!placing_ && !isreloading && tempAmmo() > 0 && totalAmmosInDB() > 0)
            StartCoroutine(placeSteps(placeAnim));
    }
    if (totalAmmosInDB() <= 0) {
        // With an empty store, canreload ends each frame true only if fire is not pressed.
        canreload = false;
        if (firePressed && !bombready && !placing_) ClickWhenIdle();
        if (!firePressed) canreload = true;
    }
}

Coroutine remoter::placeSteps(float length) {
    placing_ = true;
    bombOut_ = false;
    if (fireAudioSource) {
        fireAudioSource->pitch = Random::Range(0.9f, 1.0f);
        PlayClip(fireAudioSource.get(), placeSound.get());
    }
    SetTempAmmo(std::max(0, tempAmmo() - 1));
    SetTotalAmmosInDB(totalAmmosInDB() - 1);
    ++placed_;
    co_await WaitForSeconds(length * 0.5f);
    if (handbomb) handbomb->gameObject()->SetActive(false);
    // The surface ahead is found before the bomb exists, so the ray cannot meet the bomb itself.
    Camera* cam = Camera::main();
    const Vector3 forward = cam ? cam->transform()->forward() : transform()->forward();
    RaycastHit hit;
    // The ray starts at the weapon but follows the camera's direction. When nothing on the mask
    // lies within range, the bomb stays where it was created and keeps its own body.
    const bool stick = Physics::Raycast(transform()->position(), forward, hit, kStickRange, mask);
    Transform* at = bombposition ? bombposition.get() : transform();
    GameObject* bomb = SpawnFromPlayer(bombprefab, at->position(), at->rotation());
    // Set with no wait since the spawn, so OnDisable() cannot see a bomb that exists while this is
    // still false and give it back as well.
    bombOut_ = true;
    if (bomb) {
        bombInstance = bomb->transform();
        if (stick) {
            // Sticks: no body of its own, carried by what it is on, facing out of the surface.
            if (auto* body = bomb->GetComponent<Rigidbody>()) Object::DestroyImmediate(body);
            Transform* onto =
                hit.transform ? hit.transform : (hit.collider ? hit.collider->transform() : nullptr);
            if (onto) bomb->transform()->SetParent(onto, true);
            bomb->transform()->SetPosition(hit.point);
            bomb->transform()->SetRotation(Quaternion::LookRotation(hit.normal));
        }
    }
    co_await WaitForSeconds(length * 0.5f);
    // Armed only now, so presses during the second half of the clip do nothing. A spawn that
    // returned null leaves the weapon unarmed.
    bombready = bomb != nullptr;
    placing_ = false;
    bombOut_ = false;
}

void remoter::fire() {
    if (!bombready) return;
    StartCoroutine(detonateSteps());
}

Coroutine remoter::detonateSteps() {
    if (bombInstance)
        if (auto* bomb = bombInstance->gameObject()->GetComponent<remotebomb>())
            bomb->explode(bomb->waitdetonate);
    // The link and bombready are both cleared before the wait, so another press or a switch during
    // the fire clip cannot reach the same bomb again.
    bombInstance = nullptr;
    if (fireAudioSource) {
        fireAudioSource->pitch = Random::Range(0.9f, 1.0f);
        PlayClip(fireAudioSource.get(), fireSound.get());
    }
    if (animator) animator->SetTrigger("Fire");
    bombready = false;
    co_await WaitForSeconds(fireAnim);
    if (totalAmmosInDB() > 0) reload();
}

void remoter::reload() {
    // A reload is also refused while the weapon is hidden.
    if (!canreload || isreloading || !gameObject()->activeInHierarchy()) return;
    PlayOnce(myAudioSource.get(), reloadSound.get());
    if (handbomb) handbomb->gameObject()->SetActive(true);
    StartCoroutine(reloadSteps(readyAnim, 0.5f));
}

void remotebomb::explode(float waitTime) {
    // The first call fixes the delay: explode(0.8) followed by explode(0.1) still goes off after
    // 0.8 s.
    if (exploding_) return;
    exploding_ = true;
    StartCoroutine(Fuse(waitTime));
}

Coroutine remotebomb::Fuse(float waitTime) {
    co_await WaitForSeconds(waitTime);
    // The explosion takes its place from the bomb's transform, so it is spawned before the bomb is
    // destroyed.
    SpawnTemplate(explosion, transform()->position(), transform()->rotation(), this);
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    using R = remoter;
    Class<R, SpecialWeapon>("remoter")
        .Field("handbomb", &R::handbomb)
        .Field("bombprefab", &R::bombprefab)
        .Field("bombposition", &R::bombposition)
        .Field("mask", &R::mask)
        .Field("placeAnim", &R::placeAnim)
        .Field("fireAnim", &R::fireAnim)
        .Field("readyAnim", &R::readyAnim)
        .Field("placeSound", &R::placeSound)
        .Method("fire", &R::fire)
        .Method("doNormal", &R::doNormal);
    Class<remotebomb, Behaviour>("remotebomb")
        .Field("waitdetonate", &remotebomb::waitdetonate)
        .Field("explosion", &remotebomb::explosion);
});

}  // namespace game
