#pragma once
// An AI vehicle's controller on the vehicle's root: who drives it, its brake while the player boards, and
// the handover of the vehicle between traffic (or its AI driver) and the player.
// For now what the player's vehicle entry needs of it; the AI driving behaviour comes with the AI issues.
#include "game/ai/characters/AIIdentity.h"
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class VehicleScriptsContainer;

/// The side of the driver's seat.
enum class VehicleDriveType : int { LeftHandedVehicle = 0, RightHandedVehicle = 1 };

const char* ToString(VehicleDriveType value);

class AIVehicleAdvanceController : public Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;  ///< who drives the vehicle; default EmptyOff
    AIIdentity aIIdentity = AIIdentity::Public;
    VehicleDriveType vehicleDriveType = VehicleDriveType::LeftHandedVehicle;
    bool AIBrake = false;                       ///< the vehicle brakes (set while the player boards)
    bool canPickVehicle = true;                 ///< a crashed two-wheeler may be lifted
    bool doWatchVideoAdToPick = false;          ///< boarding asks for an ad that counts as rewarded
    bool isThisVehicleIsActiveVehicle = false;  ///< the vehicle is the player's now
    bool isVehicleIsJetSki = false;
    // Each damage stage happens once until the vehicle is recovered.
    bool isCrashedEventSent = false;
    bool isVehicleVarnexlyDamagedEventSent = false;
    bool isVehicleDestroyedEventSent = false;  ///< the vehicle is a wreck

    /// The vehicle hub on the same object, looked up once.
    VehicleScriptsContainer* VehicleScriptsContainerInstance();
    /// The vehicle's speed now, km/h, from whichever controller drives it (0 without one).
    float speed();

    /// true: the car's traffic parts and controller drive it; false: the player's (the vehicle package's
    /// axles, wheels and "Player_PartsContainer").
    void OnKelpEnable(bool value);
    /// Gives this car to the player: out of the traffic spawner's list and unparented, player control,
    /// registered as the player's car with the engine running; the previous player car goes back to
    /// traffic.
    void SetThisVehicleAsPlayerVehicle();
    /// The player left the car: its player controller stays on (coasting, not controllable), traffic
    /// control stays off.
    void PlayerLeftTheVehicleIdle();
    /// Gives this two-wheeler to the player (out of the traffic spawner's list).
    void SetThisBikeAsPlayerBike();
    /// The player left the two-wheeler.
    void PlayerLeftTheBikeIdle();
    /// A crashed two-wheeler is stood up again; canPickVehicle is cleared.
    void LiftCrashedVehicle();

    void FixedUpdate() override;

private:
    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;
};

}  // namespace game
