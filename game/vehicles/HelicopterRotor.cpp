/*
 * Drives rotors and sound from one value, spin, which Update moves linearly towards 1 or 0 as
 * EngineRunning decides. Rotor angles, volume and pitch are all derived from it, so they rise and
 * fall together.
 */
#include "game/vehicles/HelicopterRotor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/vehicles/HelicopterControls.h"

namespace game {

void HelicopterRotor::Start() {
    if (!helicopter) helicopter = GetComponentInParent<HelicopterControls>(true);
}

bool HelicopterRotor::EngineRunning() const {
    if (!helicopter) return false;
    // Both conditions must fail to stop the engine: an empty, switched-off helicopter still in the
    // air keeps its rotors turning until it is grounded.
    return helicopter->vehicleStatus != VehicleStatus::EmptyOff || !helicopter->isGrounded;
}

void HelicopterRotor::Update() {
    const float dt = Time::deltaTime();
    // A 3 s spin-up at a 0.03 s frame moves spin by 0.01; a spinUpTime of 0 or less gives a step
    // of 1, which reaches the goal at once.
    const float rate = spinUpTime > 0.0f ? dt / spinUpTime : 1.0f;
    spin = Mathf::MoveTowards(spin, EngineRunning() ? 1.0f : 0.0f, rate);
    const float degrees = fullSpeed * spin * dt;
    if (mainRotor) mainRotor->Rotate(Vector3::up(), degrees, Space::Self);
    if (tailRotor) tailRotor->Rotate(Vector3::right(), degrees * 1.5f, Space::Self);
    if (engineSound) {
        // The isPlaying tests make Play and Stop act on crossing 0.01 rather than in each frame.
        if (spin > 0.01f && !engineSound->isPlaying()) engineSound->Play();
        if (spin <= 0.01f && engineSound->isPlaying()) engineSound->Stop();
        engineSound->volume = 0.6f * spin;
        engineSound->pitch = 0.6f + 0.4f * spin;
    }
}

static Registrar reg([] {
    using R = HelicopterRotor;
    Class<R, Behaviour>("HelicopterRotor")
        .Field("helicopter", &R::helicopter)
        .Field("mainRotor", &R::mainRotor)
        .Field("tailRotor", &R::tailRotor)
        .Field("engineSound", &R::engineSound)
        .Field("fullSpeed", &R::fullSpeed)
        .Field("spinUpTime", &R::spinUpTime);
});

}  // namespace game
