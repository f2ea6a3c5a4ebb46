// The AI vehicle's roles: the set-ups that put a vehicle in its role's configuration (traffic, parked,
// scripted path, police, with passengers), the hand-back to traffic, the driver leaving, and the
// automatic braking.
#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_AI.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/AIVehiclePathFollower.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/PassengersInCarController.h"
#include "game/vehicles/VehicleHandover.h"

namespace game {

namespace {

constexpr engine::EnumName<CurrentVehicleAutoState> kAutoStateNames[] = {
    {"None", CurrentVehicleAutoState::None},
    {"Braking", CurrentVehicleAutoState::Braking},
    {"Racing", CurrentVehicleAutoState::Racing}};
static engine::Registrar reg([] { engine::RegisterEnum("CurrentVehicleAutoState", kAutoStateNames); });

// Drag the body gets once automatic braking ends. It is a fixed value: the drag from before the
// braking is not remembered.
constexpr float kStoppedDrag = 0.01f;

/// What one role asks of the vehicle's components.
struct Role {
    bool despawnByDistance;         ///< the distance watch is on
    bool police;                    ///< the distance watch counts it as police
    // False leaves the components' present override as it is; it does not switch one on.
    bool clearPassengerOverride;    ///< car and bike components choose passengers by identity
    bool driverAtStart;             ///< car and bike components seat a driver when they start
    bool playerController;          ///< the player's controller drives (else the traffic controller)
    bool canControl;                ///< the player's controller reads its inputs
    bool addOn;                     ///< the vehicle package's AI add-on is on
    Torvo_AI::NavigationMode mode;  ///< and how it drives
    bool pathFollower;              ///< a bike's path follower is on
    // When false, the identity below is ignored and the vehicle keeps the one it has.
    bool setIdentity;
    AIIdentity identity;
    VehicleStatus status;
};

// Traffic: on a car the Kelp controller drives, with the Torvo controller and the add-on both off.
constexpr Role kPublicAI{.despawnByDistance = true,
                         .police = false,
                         .clearPassengerOverride = true,
                         .driverAtStart = false,
                         .playerController = false,
                         .canControl = false,
                         .addOn = false,
                         .mode = Torvo_AI::NavigationMode::Off,
                         .pathFollower = false,
                         .setIdentity = true,
                         .identity = AIIdentity::Public,
                         .status = VehicleStatus::AI};
// Parked: the Torvo controller is enabled but reads no inputs, and the distance watch is off, so
// the vehicle is not despawned for being far away.
constexpr Role kStandIdle{.despawnByDistance = false,
                          .police = false,
                          .clearPassengerOverride = false,
                          .driverAtStart = false,
                          .playerController = true,
                          .canControl = false,
                          .addOn = false,
                          .mode = Torvo_AI::NavigationMode::Off,
                          .pathFollower = false,
                          .setIdentity = false,
                          .identity = AIIdentity::Public,
                          .status = VehicleStatus::EmptyOff};
// The one role that seats a driver at start and leaves canControl on. A car is driven by the
// add-on along waypoints, a bike has its path follower switched on instead.
constexpr Role kFollowPath{.despawnByDistance = false,
                           .police = false,
                           .clearPassengerOverride = false,
                           .driverAtStart = true,
                           .playerController = true,
                           .canControl = true,
                           .addOn = true,
                           .mode = Torvo_AI::NavigationMode::FollowWaypoints,
                           .pathFollower = true,
                           .setIdentity = false,
                           .identity = AIIdentity::Public,
                           .status = VehicleStatus::FollowingPath};
// The add-on is set to follow a target, yet canControl is off and the status is EmptyOff, the same
// two values as a parked vehicle.
constexpr Role kPolice{.despawnByDistance = true,
                       .police = true,
                       .clearPassengerOverride = true,
                       .driverAtStart = false,
                       .playerController = true,
                       .canControl = false,
                       .addOn = true,
                       .mode = Torvo_AI::NavigationMode::FollowTarget,
                       .pathFollower = false,
                       .setIdentity = true,
                       .identity = AIIdentity::Police,
                       .status = VehicleStatus::EmptyOff};

// The hub's reference wins over a component found on the vehicle itself. The result is null when
// neither exists, so callers must check it; the vehicle must not be null.
PassengersInCarController* PassengersOf(VehicleScriptsContainer* hub, GameObject* vehicle) {
    if (hub && hub->passengersCarController) return hub->passengersCarController.get();
    return vehicle->GetComponent<PassengersInCarController>();
}

// Writes one row of the table above into the vehicle's components. Without a hub it returns before
// changing anything, status included; any other component that is missing is skipped. A new role
// setting belongs in Role and in each of the four rows, and takes effect only once it is applied
// here.
void ApplyRole(AIVehicleAdvanceController& self, const Role& role) {
    VehicleScriptsContainer* hub = self.VehicleScriptsContainerInstance();
    if (!Check(hub != nullptr, &self,
               "A vehicle role needs the vehicle hub (VehicleScriptsContainer) on the vehicle"))
        return;
    if (DistanceFromPlayerController* watch = hub->distanceFromPlayerController.get()) {
        watch->distanceFromPlayerValue = 0.0f;
        watch->distanceFromPlayerObjectType = DistanceFromPlayerObjectType::Vehicle;
        watch->SetEnabled(role.despawnByDistance);
        if (role.police) watch->isPolice = true;
    }
    // The controller and add-on settings reach four-wheelers only, and pathFollower reaches
    // two-wheelers only. A bike given kPolice therefore gets no Torvo_AI, and a car given
    // kFollowPath relies on the add-on alone.
    if (hub->vehicleType == VehicleType::FourWheeler) {
        if (CarComponents* car = hub->fourWheeler.carComponents.get()) {
            if (role.clearPassengerOverride) car->doOverridePassengers = false;
            car->doEjectDriverOnStopPoint = true;
            car->instantiateDriverOnStart = role.driverAtStart;
        }
        // The two controllers are switched in opposition so that they do not both drive the car:
        // kPublicAI turns Torvo off and Kelp on, the other three roles do the reverse.
        if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get()) {
            torvo->SetEnabled(role.playerController);
            torvo->canControl = role.canControl;
        }
        if (Kelp_CarController* kelp = hub->fourWheeler.kelp_CarController.get())
            kelp->SetEnabled(!role.playerController);
        // Called even when the hub holds no Kelp controller, so the vehicle is told of the switch
        // either way.
        self.OnKelpEnable(!role.playerController);
        auto* addOn = self.GetComponent<Torvo_AI>();
        // A role that drives by the add-on brings one; the others leave a missing one missing.
        if (!addOn && role.addOn) addOn = self.gameObject()->AddComponent<Torvo_AI>();
        // The mode is written even when the add-on is being switched off, so a car going from
        // kPolice to kPublicAI does not keep FollowTarget.
        if (addOn) {
            addOn->SetEnabled(role.addOn);
            addOn->navigationMode = role.mode;
        }
    } else if (hub->vehicleType == VehicleType::TwoWheeler) {
        if (BikeComponents* bike = hub->twoWheeler.bikeComponents.get()) {
            if (role.clearPassengerOverride) bike->doOverridePassengers = false;
            bike->doEjectDriverOnStopPoint = true;
            bike->instantiateDriverOnStart = role.driverAtStart;
        }
        if (AIVehiclePathFollower* follower = hub->twoWheeler.aiVehiclePathFollower.get())
            follower->SetEnabled(role.pathFollower);
    }
    // kStandIdle and kFollowPath carry Public in their rows only as a filler: with setIdentity
    // false, a police vehicle that is parked stays Police.
    if (role.setIdentity) self.aIIdentity = role.identity;
    self.vehicleStatus = role.status;
    // The same for every role: the camera settings do not depend on the row.
    if (CM_CameraConfig* camera = hub->cameraConfig.get()) {
        camera->targetedPlayerState = CurrentPlayerStateEnum::Driving;
        camera->forceOverrideValues = true;
    }
}

}  // namespace

const char* ToString(CurrentVehicleAutoState value) { return engine::NameIn(kAutoStateNames, value); }

void AIVehicleAdvanceController::_1SetUpVehicleToPublicAI() { ApplyRole(*this, kPublicAI); }

void AIVehicleAdvanceController::_2SetUpVehicleToStandIdleInEnvironment() { ApplyRole(*this, kStandIdle); }

void AIVehicleAdvanceController::_3SetUpVehicleToFollowPath() { ApplyRole(*this, kFollowPath); }

// The passenger controller is handled after the role because ApplyRole covers only the car and
// bike components. This part runs even if ApplyRole gave up for want of a hub, since PassengersOf
// can still find the component on the vehicle.
void AIVehicleAdvanceController::_4SetUpVehicleToPoliceVehicle() {
    ApplyRole(*this, kPolice);
    if (PassengersInCarController* passengers =
            PassengersOf(VehicleScriptsContainerInstance(), gameObject())) {
        passengers->SetEnabled(true);
        passengers->doOverridePassengers = false;
    }
}

// Adds to a role rather than replacing it: status, identity and controllers stay as they are.
// Order matters with the police set-up, which clears this same override, so call this one after
// it.
void AIVehicleAdvanceController::SetUpVehicleToHavePassengers() {
    PassengersInCarController* passengers = PassengersOf(VehicleScriptsContainerInstance(), gameObject());
    if (!passengers) {
        LumenDebugExtensions::LogDebug("Add Passengers Car Controller", this);
        return;
    }
    passengers->SetEnabled(true);
    passengers->doOverridePassengers = true;
}

// The handover does the work of returning the vehicle; here only the active-vehicle flag is
// dropped, after it has run.
void AIVehicleAdvanceController::SetThisVehicleAsAIVehicle() {
    VehicleHandover::ReturnToTraffic(gameObject());
    isThisVehicleIsActiveVehicle = false;
}

// Changes state only: no driver object is moved or removed here. The status becomes EmptyOn, not
// the EmptyOff of a parked vehicle.
void AIVehicleAdvanceController::RemoveDriverFromVehicle() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->fourWheeler.carComponents) hub->fourWheeler.carComponents->driving = false;
    vehicleStatus = VehicleStatus::EmptyOn;
}

// Slows the vehicle through the body's drag instead of its wheel brakes, and works without a hub
// as long as the object has a Rigidbody.
void AIVehicleAdvanceController::StartAutoBraking() {
    currentVehicleAutoState = CurrentVehicleAutoState::Braking;
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    Rigidbody* body = hub && hub->_rigidBody ? hub->_rigidBody.get() : GetComponent<Rigidbody>();
    // Drag grows with mass: 1500 kg gives 1.5, 200 kg gives 0.2.
    if (body) body->drag = body->mass / 1000.0f;
    // The car stops reading inputs, so throttle does not work against the drag.
    if (hub && hub->vehicleType == VehicleType::FourWheeler && hub->fourWheeler.torvo_CarController)
        hub->fourWheeler.torvo_CarController->canControl = false;
    // A second call restarts the three seconds rather than stacking a second stop.
    CancelInvoke("StopAutoBrakingRacingFunctions");
    // The stop is found by its name, so renaming the method means changing this string, the one in
    // the cancel above and the one in OnEnable.
    Invoke("StopAutoBrakingRacingFunctions", kAutoBrakeSeconds);
}

// Reached by the timer, or directly from OnEnable when a vehicle comes back from the pool still
// braking; OnEnable cancels the timer first, so the stop does not run a second time later. The
// body is looked up as in StartAutoBraking, so both act on the same one.
void AIVehicleAdvanceController::StopAutoBrakingRacingFunctions() {
    currentVehicleAutoState = CurrentVehicleAutoState::None;
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    Rigidbody* body = hub && hub->_rigidBody ? hub->_rigidBody.get() : GetComponent<Rigidbody>();
    if (body) body->drag = kStoppedDrag;
}

}  // namespace game
