/*
 * Turns a car's steering, shifting, speed and collisions into animator parameters and hand grip
 * for its driver. Each frame Update picks the active controller, preferring Torvo_CarController,
 * and passes its values to Drive, which does the smoothing. Collisions arrive separately and only
 * raise impactInput, which Drive then lets decay.
 */
#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Torvo_CharacterController::Start() {
    if (!animator) animator = GetComponentInChildren<Animator>(true);
    if (!torvoCarController) torvoCarController = GetComponent<Torvo_CarController>();
    if (!kelpCarController) kelpCarController = GetComponent<Kelp_CarController>();
    body_ = GetComponent<Rigidbody>();
}

void Torvo_CharacterController::Update() {
    if (!animator) return;
    Torvo_CarController* torvo = torvoCarController.get();
    Kelp_CarController* kelp = kelpCarController.get();
    if (torvo && torvo->isActiveAndEnabled())
        Drive(torvo->steerInput_V, torvo->shiftingNow, Time::deltaTime());
    else if (kelp && kelp->isActiveAndEnabled())
        Drive(kelp->steerInput, false, Time::deltaTime());
}

void Torvo_CharacterController::Drive(float sourceSteer, bool sourceShifting, float deltaTime) {
    // Closes a share of the gap each frame, about 8 % at 60 frames per second; the clamp stops a
    // long frame from overshooting.
    steerInput += (sourceSteer - steerInput) * std::clamp(5.0f * deltaTime, 0.0f, 1.0f);
    if (body_) directionInput = transform()->InverseTransformDirection(body_->velocity()).z;
    // A hit fades from 1 to 0 in 0.2 s, so the danger flag below, set above 0.5, lasts about 0.1
    // s.
    impactInput = std::clamp(impactInput - 5.0f * deltaTime, 0.0f, 1.0f);
    float right = reversing ? 0.0f : 1.0f;
    // Between -2 and -1 m/s neither branch runs and the previous pose stays, so the hand does not
    // flicker around one threshold.
    if (directionInput <= kReverseLetGo) {
        reversing = true;
        right = 0.0f;
    } else if (directionInput > kReverseGrip) {
        reversing = false;
        right = 1.0f;
    }
    float left = 1.0f;
    if (sourceShifting) {
        gearInput = 1.0f;
        left = 0.0f;
    } else {
        gearInput = std::clamp(gearInput - 5.0f * deltaTime, 0.0f, 1.0f);
    }
    if (onHandWeightsChanged) onHandWeightsChanged(right, left);
    if (Animator* a = animator.get()) {
        a->SetBool(driverReversingParameter, reversing);
        a->SetBool(driverDangerParameter, impactInput > 0.5f);
        a->SetBool(driverShiftingGearParameter, gearInput > 0.5f);
        a->SetFloat(driverSteeringParameter, steerInput);
    }
}

void Torvo_CharacterController::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeVelocity.magnitude() >= kImpactSpeed) impactInput = 1.0f;
}

static Registrar reg([] {
    using C = Torvo_CharacterController;
    Class<C, Behaviour>("Torvo_CharacterController")
        .Field("animator", &C::animator)
        .Field("torvoCarController", &C::torvoCarController)
        .Field("kelpCarController", &C::kelpCarController);
});

}  // namespace engine
