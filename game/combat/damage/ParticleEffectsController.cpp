/*
 * Three entry points each choose a template and hand over to PlayerParticleEffect, which creates
 * the object, activates it and passes its eligible children to EmitRotatedParticle. The
 * orientation comes from the rotation given at creation; rayNormal travels along the whole path
 * without affecting the result.
 */
#include "game/combat/damage/ParticleEffectsController.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ParticleEffectsController::PlayBloodEffect(Vector3 position, Quaternion rotation, Vector3 rayNormal) {
    PlayerParticleEffect(bloodParticleEffect.get(), position, rotation, rayNormal);
}

void ParticleEffectsController::PlayPunchHitEffect(Vector3 position, Quaternion rotation, Vector3 rayNormal) {
    PlayerParticleEffect(punchParticleEffect.get(), position, rotation, rayNormal);
}

void ParticleEffectsController::PlayDefendEffect(Vector3 position, Quaternion rotation, Vector3 rayNormal) {
    PlayerParticleEffect(defendParticleEffect.get(), position, rotation, rayNormal);
}

void ParticleEffectsController::PlayerParticleEffect(GameObject* particleToInstantiate, Vector3 position,
                                                     Quaternion rotation, Vector3 rayNormal) {
    if (!particleToInstantiate) return;
    GameObject* effect = Object::Instantiate(particleToInstantiate, position, rotation, transform());
    tempInstantiated = effect;
    // Must come before the loop: under an inactive root every child would fail the
    // activeInHierarchy test and nothing would burst.
    effect->SetActive(true);
    Transform* root = effect->transform();
    // Starts below the root, so a particle system on the root itself gets no burst from here.
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        auto* system = child->GetComponent<ParticleSystem>();
        if (!system || !child->gameObject()->activeInHierarchy()) continue;
        // Overwritten on each pass, so it ends up holding the last system that qualified.
        tempParticleEffect = system;
        EmitRotatedParticle(system, rayNormal);
    }
}

void ParticleEffectsController::EmitRotatedParticle(ParticleSystem* partSysToRotate, Vector3 /*direction*/) {
    if (!partSysToRotate) return;
    // std::nearbyint rounds halves to even under the default rounding mode: 2.5 -> 2, 3.5 -> 4.
    const int count = static_cast<int>(std::nearbyint(partSysToRotate->emission.rateOverTime.constant()));
    // A rate of 0.5 rounds to 0 and emits nothing, while 1.5 gives 2 particles.
    if (count > 0) partSysToRotate->Emit(count);
}

static Registrar reg([] {
    using C = ParticleEffectsController;
    Class<C, Behaviour>("ParticleEffectsController")
        .Field("bloodParticleEffect", &C::bloodParticleEffect)
        .Field("punchParticleEffect", &C::punchParticleEffect)
        .Field("defendParticleEffect", &C::defendParticleEffect);
});

}  // namespace game
