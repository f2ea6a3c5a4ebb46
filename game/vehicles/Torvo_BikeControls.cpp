/*
 * Reads steering from whichever controller is in charge and speed from the hub's AI controller,
 * then hands them to Lean, which does all the posing. Lean smooths the steering first and derives
 * the body's roll from the smoothed angle, so its steps depend on their order. Awake must have
 * stored the handlebar's rest rotation before the first Lean.
 */
#include "game/vehicles/Torvo_BikeControls.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/VehicleScriptsContainer.h"

namespace game {

VehicleScriptsContainer* Torvo_BikeControls::VehicleScriptsContainerInstance() {
    if (!_vehicleScriptsContainer) _vehicleScriptsContainer = GetComponent<VehicleScriptsContainer>();
    return _vehicleScriptsContainer.get();
}

void Torvo_BikeControls::Awake() {
    if (bikeSteer) SteerRotation = bikeSteer->localRotation();
}

void Torvo_BikeControls::Update() {
    // The traffic controller drives while it is on; otherwise the player's.
    float input = 0.0f, maxAngle = 0.0f;
    // An inactive traffic controller may still be on the bike, so its presence alone is not
    // enough.
    if (auto* kelp = GetComponent<Kelp_CarController>(); kelp && kelp->isActiveAndEnabled()) {
        input = kelp->steerInput;
        maxAngle = kelp->maximumSteerAngle;
    } else if (auto* torvo = GetComponent<Torvo_CarController>()) {
        input = torvo->steerInput;
        maxAngle = torvo->steerAngle;
    }
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    AIVehicleAdvanceController* controller = hub ? hub->aIVehicleAdvanceController.get() : nullptr;
    Lean(input, maxAngle, controller ? controller->speed() : 0.0f, Time::deltaTime());
}

void Torvo_BikeControls::Lean(float steerInput, float maxSteerAngle, float speedKmh, float deltaTime) {
    steer = steerInput;
    // The target has the opposite sign to the steering: input 1 with a maximum of 40 aims at -40,
    // and a 0.02 s frame goes a fifth of the way, from 0 to -8. The clamp stops a long frame from
    // overshooting.
    steer2 = Mathf::LerpAngle(steer2, -steer * maxSteerAngle, std::clamp(10.0f * deltaTime, 0.0f, 1.0f));
    // With steer2 at -40, maxTurn 0.75 and 50 km/h, the lean heads for -15 degrees.
    MotorRotation =
        Mathf::LerpAngle(MotorRotation, steer2 * maxTurn * std::clamp(speedKmh / 100.0f, 0.0f, 1.0f),
                         std::clamp(5.0f * deltaTime, 0.0f, 1.0f));
    if (bikeSteer && frontWheelCollider)
        bikeSteer->SetLocalRotation(SteerRotation *
                                    Quaternion::Euler(0.0f, frontWheelCollider->steerAngle, 0.0f));
    // A crashed bike skips the upright correction below, so it can fall over; Wheelie eases out at
    // one degree a second.
    if (crash) {
        Wheelie = Mathf::MoveTowards(Wheelie, 0.0f, deltaTime);
        return;
    }
    const float z = transform()->eulerAngles().z;
    flipRotate = (z > 90.0f && z < 270.0f) ? 180.0f : 0.0f;
    Wheelie = std::clamp(Wheelie, 0.0f, maxWheelie);
    const float localZ = transform()->localEulerAngles().z;
    // Taking localZ off cancels the roll the body inherits from its parent, leaving only the lean
    // and any flip.
    deltaRotation1 = Quaternion::Euler(-Wheelie, 0.0f, MotorRotation + flipRotate - localZ);
    // A roll of 10 gives -10 and returns to 0; a roll of 170 gives +10 and settles at 180.
    deltaRotation2 = Quaternion::Euler(0.0f, 0.0f, flipRotate - localZ);
    if (auto* body = GetComponent<Rigidbody>()) body->MoveRotation(body->rotation() * deltaRotation2);
    if (MainBody) MainBody->SetLocalRotation(deltaRotation1);
}

static Registrar reg([] {
    using C = Torvo_BikeControls;
    Class<C, Behaviour>("Torvo_BikeControls")
        .Field("MainBody", &C::MainBody)
        .Field("bikeSteer", &C::bikeSteer)
        .Field("frontWheelCollider", &C::frontWheelCollider)
        .Field("maxWheelie", &C::maxWheelie)
        .Field("speedWheelie", &C::speedWheelie)
        .Field("maxTurn", &C::maxTurn);
});

}  // namespace game
