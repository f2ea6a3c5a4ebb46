/*
 * Hands a vehicle between its traffic driver and the player, holds it still for boarding and
 * stands a crashed two-wheeler up again. The methods find the vehicle's parts through one hub,
 * which is looked up on first use and then kept. The taking and leaving methods switch the
 * controllers, the distance check and the active flag together, so a change to one half of a pair
 * usually needs its counterpart in the other. The boarding hold and the upright recovery only
 * raise flags elsewhere; the physics step does their work until it clears them.
 */
#include "game/ai/vehicles/AIVehicleAdvanceController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/VehicleHandover.h"

namespace game {

namespace {

// Both `ToString` and the enum registration at the end of the file read this table, so a new
// enumerator needs an entry here to have a name in either.
constexpr engine::EnumName<VehicleDriveType> kDriveTypeNames[] = {
    {"LeftHandedVehicle", VehicleDriveType::LeftHandedVehicle},
    {"RightHandedVehicle", VehicleDriveType::RightHandedVehicle}};

}  // namespace

const char* ToString(VehicleDriveType value) { return engine::NameIn(kDriveTypeNames, value); }

// A failed lookup is not remembered: while the hub is missing, each call searches again, and
// callers must be ready for null.
VehicleScriptsContainer* AIVehicleAdvanceController::VehicleScriptsContainerInstance() {
    if (!_vehicleScriptsContainer) _vehicleScriptsContainer = GetComponent<VehicleScriptsContainer>();
    return _vehicleScriptsContainer.get();
}

// Sources are tried in order: the bike's control, an enabled traffic controller, the player's car
// controller, then the rigidbody. The last gives metres per second, so it is scaled by 3.6: 10 m/s
// reads as 36 km/h.
float AIVehicleAdvanceController::speed() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub) {
        if (hub->vehicleType == VehicleType::TwoWheeler && hub->twoWheeler.bikeControl)
            return hub->twoWheeler.bikeControl->speed;
        Kelp_CarController* kelp = hub->fourWheeler.kelp_CarController.get();
        // Only an enabled traffic controller counts. After a handover to the player it is off, and
        // the speed must then come from the controller below, which is read whether enabled or
        // not.
        if (kelp && kelp->isActiveAndEnabled()) return kelp->speed;
        if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get()) return torvo->speed;
    }
    auto* body = GetComponent<Rigidbody>();
    return body ? body->velocity().magnitude() * 3.6f : 0.0f;
}

void AIVehicleAdvanceController::OnKelpEnable(bool value) {
    VehicleHandover::OnKelpEnable(VehicleScriptsContainerInstance(), value);
}

void AIVehicleAdvanceController::SetThisVehicleAsPlayerVehicle() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    VehicleHandover::SetThisVehicleAsPlayerVehicle(hub);
    if (hub && hub->distanceFromPlayerController) hub->distanceFromPlayerController->SetEnabled(false);
    isThisVehicleIsActiveVehicle = true;
    // Ends the boarding hold at once; otherwise the next physics step could still press the brake
    // while the status is EmptyOn.
    AIBrake = false;
    LumenDebugExtensions::LogDebug("SEtted To True", this);
}

void AIVehicleAdvanceController::PlayerLeftTheVehicleIdle() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    Torvo_CarController* torvo = hub ? hub->fourWheeler.torvo_CarController.get() : nullptr;
    if (torvo) {
        torvo->SetEnabled(true);
        // Nobody at the wheel: the car stays the player's but ignores the keys and brakes gently.
        torvo->canControl = false;
    }
    // With the traffic controller off, `speed()` falls through to the player's controller, which
    // was enabled above.
    if (hub && hub->fourWheeler.kelp_CarController) hub->fourWheeler.kelp_CarController->SetEnabled(false);
    if (hub && hub->distanceFromPlayerController) {
        hub->distanceFromPlayerController->SetEnabled(true);
        hub->distanceFromPlayerController->dontDisableWhenOutOfDistance = false;
    }
    isThisVehicleIsActiveVehicle = false;
    // It stands on the player's axles and wheels, not the traffic parts.
    OnKelpEnable(false);
}

void AIVehicleAdvanceController::SetThisBikeAsPlayerBike() {
    VehicleHandover::TakeOutOfTraffic(gameObject());
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->distanceFromPlayerController) {
        // The player's ride is never despawned, however far it is left behind while the player rides it.
        hub->distanceFromPlayerController->SetEnabled(false);
        hub->distanceFromPlayerController->dontDisableWhenOutOfDistance = true;
    }
    if (hub && hub->twoWheeler.bikeControl) hub->twoWheeler.bikeControl->activeControl = true;
    isThisVehicleIsActiveVehicle = true;
    AIBrake = false;
}

// Undoes `SetThisBikeAsPlayerBike` except for the removal from traffic: the bike is not put back
// there, it stays where it was left and is subject to the distance check again.
void AIVehicleAdvanceController::PlayerLeftTheBikeIdle() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->distanceFromPlayerController) {
        hub->distanceFromPlayerController->SetEnabled(true);
        hub->distanceFromPlayerController->dontDisableWhenOutOfDistance = false;
    }
    if (hub && hub->twoWheeler.bikeControl) hub->twoWheeler.bikeControl->activeControl = false;
    isThisVehicleIsActiveVehicle = false;
}

void AIVehicleAdvanceController::LiftCrashedVehicle() {
    // Clearing the stage flags lets each damage stage happen again. This and calling off the
    // explosion apply to any vehicle, since they come before the two-wheeler check.
    isCrashedEventSent = isVehicleVarnexlyDamagedEventSent = isVehicleDestroyedEventSent = false;
    StopExplosion();
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    // Only a two-wheeler is lifted; anything else stays as free to take as it was.
    if (!hub || !hub->twoWheeler.bikeControl) return;
    canPickVehicle = false;
    // Held by the lift: no falling or sliding while it comes up.
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        body->SetIsKinematic(true);
    }
    // Calling this during a lift starts the full recovery time again.
    timeSinceRotationReset = 0.0f;
    _recovering = true;
}

// Runs once per physics step while `_recovering` is set. The recovery ends by time, not by angle:
// the first step that finds `kRecoverySeconds` used up turns nothing and only hands the bike back.
void AIVehicleAdvanceController::StepUprightRecovery(float dt) {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    BikeControl* bike = hub ? hub->twoWheeler.bikeControl.get() : nullptr;
    auto* body = GetComponent<Rigidbody>();
    if (timeSinceRotationReset < kRecoverySeconds) {
        // Upright about the bike's own heading: only the turn about the vertical is kept.
        const Quaternion now = body ? body->rotation() : transform()->rotation();
        // Worked example: a bike heading 90 degrees and rolled 90 degrees has x, y, z and w all
        // 0.5. Keeping y and w gives (0, 0.5, 0, 0.5), which normalizes to about 0.707 each, a
        // plain 90 degree turn about the vertical.
        Quaternion upright = Quaternion(0.0f, now.y, 0.0f, now.w);
        if (upright.y * upright.y + upright.w * upright.w < 1e-6f) {
            // Lying exactly on its back: no heading is left in the rotation, so take the one it points.
            const Vector3 f = now * Vector3::forward();
            // The forward direction is flattened first so that the result has no pitch. If almost
            // nothing horizontal remains there is no direction to look along, and the identity
            // rotation is used.
            upright = std::fabs(f.x) + std::fabs(f.z) > 1e-4f
                          ? Quaternion::LookRotation(Vector3(f.x, 0.0f, f.z), Vector3::up())
                          : Quaternion::identity();
        }
        upright = upright.normalized();
        // Each step covers a share of the remaining tilt, so the motion eases out. With a rate of
        // 2 and a 0.02 s step the share is 0.04; after 100 steps about 1.7 % of the tilt is left,
        // or 1.5 degrees of 90. The clamp prevents overshoot on long steps.
        const Quaternion next = Quaternion::Slerp(now, upright, std::clamp(dt * speedToRecover, 0.0f, 1.0f));
        if (body)
            body->MoveRotation(next);
        else
            transform()->SetRotation(next);
        timeSinceRotationReset += dt;
        return;
    }
    _recovering = false;
    timeSinceRotationReset = 0.0f;
    // Gravity and collisions act on the bike again from here, so this waits until the blend is
    // over.
    if (body) body->SetIsKinematic(false);
    if (bike) bike->crash = false;
    if (auto* player = PlayerCharacterScriptsContainer::Instance(); player && player->unitAnimator)
        player->unitAnimator->SetAnimatorBool("LiftingBike", false);
    canPickVehicle = true;
}

void AIVehicleAdvanceController::FixedUpdate() {
    if (_recovering) StepUprightRecovery(Time::fixedDeltaTime());
    if (!AIBrake) return;
    // Held still while the player boards; the hold ends when the player takes the wheel.
    if (vehicleStatus != VehicleStatus::EmptyOn) {
        // Any status other than EmptyOn drops the hold for good: returning to EmptyOn later does
        // not resume it unless the flag is set again.
        AIBrake = false;
        return;
    }
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (!hub) return;
    if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get();
        torvo && torvo->isActiveAndEnabled()) {
        // The inputs are written again on every physics step, so the hold does not depend on a
        // value surviving from the step before.
        torvo->throttleInput = 0.0f;
        torvo->brakeInput = 1.0f;
        torvo->handbrakeInput = 1.0f;
    }
    if (Kelp_CarController* kelp = hub->fourWheeler.kelp_CarController.get();
        kelp && kelp->isActiveAndEnabled())
        kelp->PlayerReadyToPickVehicle();
    if (BikeControl* bike = hub->twoWheeler.bikeControl.get()) {
        bike->accel = 0.0f;
        bike->brake = true;
    }
}

// The registered names are plain strings, so renaming a member in C++ does not change the name it
// is found by. Runtime state such as `AIBrake`, the active flag and the damage stage flags is not
// registered.
static Registrar reg([] {
    engine::RegisterEnum("VehicleDriveType", kDriveTypeNames);
    using C = AIVehicleAdvanceController;
    Class<C, Behaviour>("AIVehicleAdvanceController")
        .Field("vehicleStatus", &C::vehicleStatus)
        .Field("aIIdentity", &C::aIIdentity)
        .Field("vehicleDriveType", &C::vehicleDriveType)
        .Field("canPickVehicle", &C::canPickVehicle)
        .Field("doWatchVideoAdToPick", &C::doWatchVideoAdToPick)
        .Field("isVehicleIsJetSki", &C::isVehicleIsJetSki)
        .Field("OnDeathKillCountToAdd", &C::OnDeathKillCountToAdd)
        .Field("destroyedVehicleEffectNumber", &C::destroyedVehicleEffectNumber)
        .Field("maxWaitTimeBetweenCollision", &C::maxWaitTimeBetweenCollision)
        .Field("explosionDelay", &C::explosionDelay)
        .Field("nosForceMultiplyer", &C::nosForceMultiplyer)
        .Field("currentVehicleAutoState", &C::currentVehicleAutoState)
        .Field("speedToRecover", &C::speedToRecover)
        .Method("RecoverDestroyedVehicle", &C::RecoverDestroyedVehicle)
        .Method("SetThisVehicleAsPlayerVehicle", &C::SetThisVehicleAsPlayerVehicle)
        .Method("PlayerLeftTheVehicleIdle", &C::PlayerLeftTheVehicleIdle)
        .Method("SetThisBikeAsPlayerBike", &C::SetThisBikeAsPlayerBike)
        .Method("PlayerLeftTheBikeIdle", &C::PlayerLeftTheBikeIdle)
        .Method("LiftCrashedVehicle", &C::LiftCrashedVehicle)
        .Method("SetThisVehicleAsAIVehicle", &C::SetThisVehicleAsAIVehicle)
        .Method("RemoveDriverFromVehicle", &C::RemoveDriverFromVehicle)
        .Method("StartAutoBraking", &C::StartAutoBraking)
        .Method("StopAutoBrakingRacingFunctions", &C::StopAutoBrakingRacingFunctions)
        .Method("_1SetUpVehicleToPublicAI", &C::_1SetUpVehicleToPublicAI)
        .Method("_2SetUpVehicleToStandIdleInEnvironment", &C::_2SetUpVehicleToStandIdleInEnvironment)
        .Method("_3SetUpVehicleToFollowPath", &C::_3SetUpVehicleToFollowPath)
        .Method("_4SetUpVehicleToPoliceVehicle", &C::_4SetUpVehicleToPoliceVehicle)
        .Method("SetUpVehicleToHavePassengers", &C::SetUpVehicleToHavePassengers);
});

}  // namespace game
