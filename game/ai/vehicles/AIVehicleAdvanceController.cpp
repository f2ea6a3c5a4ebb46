#include "game/ai/vehicles/AIVehicleAdvanceController.h"

#include <algorithm>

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
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/VehicleHandover.h"

namespace game {

namespace {

constexpr engine::EnumName<VehicleDriveType> kDriveTypeNames[] = {
    {"LeftHandedVehicle", VehicleDriveType::LeftHandedVehicle},
    {"RightHandedVehicle", VehicleDriveType::RightHandedVehicle}};

}  // namespace

const char* ToString(VehicleDriveType value) { return engine::NameIn(kDriveTypeNames, value); }

VehicleScriptsContainer* AIVehicleAdvanceController::VehicleScriptsContainerInstance() {
    if (!_vehicleScriptsContainer) _vehicleScriptsContainer = GetComponent<VehicleScriptsContainer>();
    return _vehicleScriptsContainer.get();
}

float AIVehicleAdvanceController::speed() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub) {
        if (hub->vehicleType == VehicleType::TwoWheeler && hub->twoWheeler.bikeControl)
            return hub->twoWheeler.bikeControl->speed;
        Kelp_CarController* kelp = hub->fourWheeler.kelp_CarController.get();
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
    AIBrake = false;
}

void AIVehicleAdvanceController::PlayerLeftTheVehicleIdle() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    Torvo_CarController* torvo = hub ? hub->fourWheeler.torvo_CarController.get() : nullptr;
    if (torvo) {
        torvo->SetEnabled(true);
        // Nobody at the wheel: the car stays the player's but ignores the keys and brakes gently.
        torvo->canControl = false;
    }
    if (hub && hub->fourWheeler.kelp_CarController) hub->fourWheeler.kelp_CarController->SetEnabled(false);
    if (hub && hub->distanceFromPlayerController) hub->distanceFromPlayerController->SetEnabled(true);
    isThisVehicleIsActiveVehicle = false;
}

void AIVehicleAdvanceController::SetThisBikeAsPlayerBike() {
    VehicleHandover::TakeOutOfTraffic(gameObject());
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->distanceFromPlayerController) hub->distanceFromPlayerController->SetEnabled(false);
    if (hub && hub->twoWheeler.bikeControl) hub->twoWheeler.bikeControl->activeControl = true;
    isThisVehicleIsActiveVehicle = true;
    AIBrake = false;
}

void AIVehicleAdvanceController::PlayerLeftTheBikeIdle() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->distanceFromPlayerController) hub->distanceFromPlayerController->SetEnabled(true);
    if (hub && hub->twoWheeler.bikeControl) hub->twoWheeler.bikeControl->activeControl = false;
    isThisVehicleIsActiveVehicle = false;
}

void AIVehicleAdvanceController::LiftCrashedVehicle() {
    isCrashedEventSent = isVehicleVarnexlyDamagedEventSent = isVehicleDestroyedEventSent = false;
    StopExplosion();
    canPickVehicle = false;
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    BikeControl* bike = hub ? hub->twoWheeler.bikeControl.get() : nullptr;
    if (!bike) return;
    // Stood up at once: upright on its wheels, facing where it lay.
    Transform* t = transform();
    const Vector3 forward = t->forward();
    t->SetRotation(Quaternion::LookRotation(Vector3(forward.x, 0.0f, forward.z), Vector3::up()));
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    bike->crash = false;
}

// Filled in with traffic driving and the role set-ups.
void AIVehicleAdvanceController::SetThisVehicleAsAIVehicle() {}
void AIVehicleAdvanceController::RemoveDriverFromVehicle() {}
void AIVehicleAdvanceController::StartAutoBraking() {}
void AIVehicleAdvanceController::StopAutoBrakingRacingFunctions() {}
void AIVehicleAdvanceController::_1SetUpVehicleToPublicAI() {}
void AIVehicleAdvanceController::_2SetUpVehicleToStandIdleInEnvironment() {}
void AIVehicleAdvanceController::_3SetUpVehicleToFollowPath() {}
void AIVehicleAdvanceController::_4SetUpVehicleToPoliceVehicle() {}
void AIVehicleAdvanceController::SetUpVehicleToHavePassengers() {}

void AIVehicleAdvanceController::FixedUpdate() {
    if (!AIBrake) return;
    // Held still while the player boards; the hold ends when the player takes the wheel.
    if (vehicleStatus != VehicleStatus::EmptyOn) {
        AIBrake = false;
        return;
    }
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (!hub) return;
    if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get();
        torvo && torvo->isActiveAndEnabled()) {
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
        .Method("RecoverDestroyedVehicle", &C::RecoverDestroyedVehicle)
        .Method("SetThisVehicleAsPlayerVehicle", &C::SetThisVehicleAsPlayerVehicle)
        .Method("PlayerLeftTheVehicleIdle", &C::PlayerLeftTheVehicleIdle)
        .Method("SetThisBikeAsPlayerBike", &C::SetThisBikeAsPlayerBike)
        .Method("PlayerLeftTheBikeIdle", &C::PlayerLeftTheBikeIdle)
        .Method("LiftCrashedVehicle", &C::LiftCrashedVehicle);
});

}  // namespace game
