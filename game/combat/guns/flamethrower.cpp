/*
 * Update decides each frame between reloading, burning and idling, and SetFlames turns that into
 * particle emission. Burning spends fuel from the tank and the store alike. Damage travels
 * separately: a flame particle that hits something calls flamedamage, which passes on the weapon's
 * damageObject with the inflictor set in Start.
 */
#include "game/combat/guns/flamethrower.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void flamethrower::Start() {
    damageObject.inflictor = gameObject();
    onstart();
}

void flamethrower::onstart() {
    StopSounds();
    PlayOnce(myAudioSource.get(), readySound.get());
    canfire = true;
}

// Sets the emission rate instead of stopping the systems, so flames in the air live out their
// time. Play is called just on systems that are not playing.
void flamethrower::SetFlames(bool on) {
    burning_ = on;
    if (!flames) return;
    for (ParticleSystem* ps : flames->gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        ps->emission.rateOverTime = on ? kEmission : 0.0f;
        if (on && !ps->isPlaying()) ps->Play();
    }
}

void flamethrower::Update() {
    if (Input::GetButton("Reload") && tempAmmo() != clipSize && totalAmmosInDB() > 0) reload();
    canfire = true;
    if (tempAmmo() <= 0) {
        if (totalAmmosInDB() <= 0) {
            canfire = false;
            canreload = false;
            if (!AnyFireInput())
                canreload = true;
            else
                ClickWhenIdle();
        } else {
            reload();
        }
    }
    if (AnyFireInput() && canfire && !isreloading) {
        // The whole units burnt since the last spend (a little slack so 60 frames of 1/60 s spend 60).
        fuelOwed_ += fuelPerSecond * Time::deltaTime();
        // At 144 frames a second each frame owes about 0.417: the third reaches 1.25, spends 1 and
        // keeps 0.25. The slack can take the rest slightly below zero, hence the max below.
        int units = static_cast<int>(std::floor(fuelOwed_ + 1e-3f));
        fuelOwed_ = std::max(0.0f, fuelOwed_ - static_cast<float>(units));
        // Tank and store fall by the same number, so the smaller one sets the limit.
        units = std::min({units, tempAmmo(), totalAmmosInDB()});
        SetTempAmmo(tempAmmo() - units);
        SetTotalAmmosInDB(totalAmmosInDB() - units);
        SetFlames(true);
        // Started once and looped; calling Play every frame would restart the clip.
        if (fireAudioSource && !fireAudioSource->isPlaying()) {
            fireAudioSource->clip = fireSound;
            fireAudioSource->loop = true;
            fireAudioSource->Play();
        }
        if (animator) animator->SetTrigger("Fire");
    } else {
        fuelOwed_ = 0.0f;
        SetFlames(false);
        if (fireAudioSource) fireAudioSource->Stop();
    }
}

void flamethrower::reload() { StartReload(reloadAnim, 0.5f); }

void flamedamage::OnParticleCollision(GameObject* other) {
    // The search starts above this object and its result is kept for later hits; a field already
    // set skips it.
    if (!_flamethrower) {
        for (Transform* t = transform()->parent(); t && !_flamethrower; t = t->parent())
            _flamethrower = t->gameObject()->GetComponent<flamethrower>();
        if (!_flamethrower) return;
    }
    if (!other) return;
    Rigidbody* body = other->GetComponent<Rigidbody>();
    // The collider that was hit may sit on a child of the body.
    if (!body) body = other->GetComponentInParent<Rigidbody>();
    if (!body) return;
    if (IDamagable<DamageObject>* receiver = DamageReceiverOn(body->gameObject())) {
        ++hits_;
        receiver->Hit(_flamethrower->damageObject, _flamethrower->isPlayer);
    }
}

static Registrar reg([] {
    using F = flamethrower;
    Class<F, SpecialWeapon>("flamethrower")
        .Field("isPlayer", &F::isPlayer)
        .Field("damageObject", &F::damageObject)
        .Field("flames", &F::flames)
        .Field("reloadAnim", &F::reloadAnim)
        .Field("fuelPerSecond", &F::fuelPerSecond)
        .Method("reload", &F::reload)
        .Method("doNormal", &F::doNormal);
    Class<flamedamage, Behaviour>("flamedamage").Field("_flamethrower", &flamedamage::_flamethrower);
});

}  // namespace game
