/*
 * These helpers keep no state of their own; they read the input or reach the player's components
 * through PlayerCharacterScriptsContainer. Without that container the lookups return null and the
 * calls built on them do nothing or report false, so guns can call them unguarded.
 */
#include "game/combat/guns/GunControls.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

// Button and axis are both read so that keys and analogue triggers work; an axis at 0.05 counts as
// released, at 0.2 as held.
bool FireInput() { return Input::GetButton("Fire") || Input::GetAxis("Fire") > 0.1f; }
bool AimInput() { return Input::GetButton("Aim") || Input::GetAxis("Aim") > 0.1f; }
bool Fire1Input() { return Input::GetButton("Fire1") || Input::GetAxis("Fire1") > 0.1f; }
bool AnyFireInput() { return Fire1Input() || FireInput(); }

WeaponSelector* PlayerWeaponSelector() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->weaponSelector.get() : nullptr;
}

PlayerShootingController* PlayerShooting() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->shootingController.get() : nullptr;
}

bool PlayerRunning() {
    PlayerShootingController* shooting = PlayerShooting();
    return shooting && shooting->IsRunning();
}

void ShowAim(bool show) {
    if (WeaponSelector* s = PlayerWeaponSelector()) s->showAIM(show);
}

void SetCanSwitch(bool on) {
    // A single flag, not a count: the last call wins, so one unlock ends a lock set by any other
    // caller.
    if (WeaponSelector* s = PlayerWeaponSelector()) s->canswitch = on;
}

GameObject* SpawnTemplate(const std::string& name, Vector3 position, Quaternion rotation,
                          const Object* context) {
    auto* original = Resources::Load<GameObject>(name);
    if (!original) {
        if (context)
            Log::Error(context, "no template \"{}\" in resources", name);
        else
            Log::Error("no template \"{}\" in resources", name);
        return nullptr;
    }
    return Object::Instantiate(original, position, rotation);
}

GameObject* SpawnFromPlayer(const std::string& name, Vector3 position, Quaternion rotation) {
    GameObject* copy = SpawnTemplate(name, position, rotation);
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    // Without a player container the copy is still returned, but its collisions with the player
    // stay on.
    if (!copy || !hub) return copy;
    const auto own = copy->GetComponentsInChildren<Collider>(true);
    // Collisions are ignored pair by pair, so each player collider meets each of the copy's: 3 and
    // 2 make 6 calls.
    for (Collider* mine : hub->gameObject()->GetComponentsInChildren<Collider>(true))
        for (Collider* c : own) Physics::IgnoreCollision(mine, c);
    return copy;
}

void PlayClip(AudioSource* source, AudioClip* clip) {
    if (!source) return;
    // A null clip leaves the source's present clip in place, and Play starts that one again.
    if (clip) source->clip = Ref<AudioClip>(clip);
    source->loop = false;
    source->volume = 1.0f;
    source->Play();
}

void PlayOnce(AudioSource* source, AudioClip* clip) {
    if (source && clip) source->PlayOneShot(clip);
}

bool IsPlaying(const AudioSource* source) { return source && source->isPlaying(); }

}  // namespace game
