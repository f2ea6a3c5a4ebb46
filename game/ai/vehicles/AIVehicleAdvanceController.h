#pragma once
// An AI vehicle's controller on the vehicle's root: who drives it, its brake while the player boards, and
// the handover of the vehicle between traffic (or its AI driver) and the player.
// Its damage (stages, collisions, run-over, kills) lives in AIVehicleDamage.cpp.
#include "game/ai/characters/AIIdentity.h"
#include "game/combat/damage/DamageObject.h"
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class HealthSystem;
class VehicleScriptsContainer;

/// The side of the driver's seat.
enum class VehicleDriveType : int { LeftHandedVehicle = 0, RightHandedVehicle = 1 };

/// The smoke effect of a damage stage: the index into the vehicle hub's `smokeObjectList`.
enum class SmokeEffectType : int { Crashed = 0, VarnexlyDamaged = 1, Destroyed = 2 };

/// The automatic braking state (`StartAutoBraking`).
enum class CurrentVehicleAutoState : int { None = 0, Braking = 1, Racing = 2 };

const char* ToString(VehicleDriveType value);
const char* ToString(SmokeEffectType value);
const char* ToString(CurrentVehicleAutoState value);

class AIVehicleAdvanceController : public Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;  ///< who drives the vehicle; default EmptyOff
    AIIdentity aIIdentity = AIIdentity::Public;             ///< whose vehicle it is
    VehicleDriveType vehicleDriveType = VehicleDriveType::LeftHandedVehicle;
    bool AIBrake = false;                       ///< the vehicle brakes (set while the player boards)
    bool canPickVehicle = true;                 ///< a crashed two-wheeler may be lifted
    bool doWatchVideoAdToPick = false;          ///< boarding asks for an ad that counts as rewarded
    bool isThisVehicleIsActiveVehicle = false;  ///< the vehicle is the player's now
    bool isVehicleIsJetSki = false;
    float nosForceMultiplyer = 250.0f;
    CurrentVehicleAutoState currentVehicleAutoState = CurrentVehicleAutoState::None;
    // Each damage stage happens once until the vehicle is recovered.
    bool isCrashedEventSent = false;
    bool isVehicleVarnexlyDamagedEventSent = false;
    bool isVehicleDestroyedEventSent = false;  ///< the vehicle is a wreck
    int OnDeathKillCountToAdd = 2;  ///< kills credited to the police chase when the player destroys it
    int destroyedVehicleEffectNumber = -1;     ///< object-pool index of the wreck; -1: none
    float maxWaitTimeBetweenCollision = 1.0f;  ///< seconds between two collision-damage events
    float lastCollisionTime = -1e9f;
    float explosionDelay = 4.0f;             ///< seconds from severe damage to the explosion
    float speedToRecover = 2.0f;             ///< rate of a crashed bike's blend back upright, per second
    float timeSinceRotationReset = 0.0f;     ///< seconds spent in that blend
    Ref<GameObject> runtimeDestroyedObject;  ///< the wreck taken from the pool
    Ref<VehicleScriptsContainer> collidedVehicleScriptsContainer;  ///< the other vehicle of the last crash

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
    /// A crashed two-wheeler is stood up again: its body turns kinematic and blends back upright over
    /// `kRecoverySeconds` (one step per physics step), then drives again and may be taken
    /// (canPickVehicle is cleared meanwhile).
    void LiftCrashedVehicle();
    bool recoveringUpright() const { return _recovering; }
    static constexpr float kRecoverySeconds = 2.0f;
    /// Gives the vehicle back to traffic: traffic control on, not the active vehicle, registered with the
    /// traffic spawner (under its container, driving on from the nearest waypoint) when not yet listed.
    void SetThisVehicleAsAIVehicle();
    /// The driver stops driving; the vehicle stands with nobody at the wheel (status EmptyOn).
    void RemoveDriverFromVehicle();
    /// Automatic braking: drag of mass / 1000 and no control for `kAutoBrakeSeconds`, then
    /// `StopAutoBrakingRacingFunctions`.
    void StartAutoBraking();
    void StopAutoBrakingRacingFunctions();
    static constexpr float kAutoBrakeSeconds = 3.0f;

    // ---- role set-ups (AIVehicleRoles.cpp): put a vehicle in a role's configuration ----
    /// Traffic: despawned by distance, traffic controller on, identity Public, status AI.
    void _1SetUpVehicleToPublicAI();
    /// Parked: kept, the player's controller on without control, status EmptyOff.
    void _2SetUpVehicleToStandIdleInEnvironment();
    /// Driving a scripted path: kept, the player's controller driven by the AI add-on along waypoints
    /// (a bike by its path follower), status FollowingPath.
    void _3SetUpVehicleToFollowPath();
    /// Police: despawned by distance as police, the AI add-on following its target, identity Police,
    /// status EmptyOff, passengers chosen by the identity.
    void _4SetUpVehicleToPoliceVehicle();
    /// The passengers component on, filling its seats from its own list.
    void SetUpVehicleToHavePassengers();

    // ---- damage (AIVehicleDamage.cpp) ----
    /// A melee attack: a weapon's deals its damage; any other half while above 50 % health, an eighth at or
    /// below (integer division).
    void Hit(DamageObject d, bool isDamageByPlayer);
    /// A bullet, explosion or blast.
    void Hit(float damage, bool isDamageByPlayer, GameObject* inflictor, Vector3 pointOfHit, bool knockBack);
    /// The damage stages on a health change: crash below 70 %, severe damage at or below 24 %.
    void OnHealthChange(float damage, bool isDamageByPlayer);
    void VehicleCrashed();
    /// Severe damage: the driver stops and the vehicle explodes `explosionDelay` seconds later.
    void VehicleVarnexlyDamaged(bool isDamageByPlayer);
    /// The wreck: smoke, the pooled wreck at the vehicle, the vehicle switched off (unless the player's).
    void VehicleDestroyer();
    /// Health reached zero: a kill for the police chase when the player did it.
    void Death(bool isDeathByPlayer);
    /// When the player drives it: the player dies in it and the vehicle is switched off.
    void IfPlayerIsInVehicleThenKillItFirst();
    /// The hit animator's "Hit" with a random "HitIndex" 0..2.
    void PlayVehicleHitAnimation();
    /// Smoke off, damage flags cleared, the pending explosion called off.
    void RecoverDestroyedVehicle();
    bool explosionPending() const { return _explosionIn >= 0.0f; }
    /// The run's wrecks (static: they outlive scenes).
    static int wrecksMade();
    static void ResetRun();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void FixedUpdate() override;

private:
    HealthSystem* Health();
    void Smoke(SmokeEffectType which, bool on);
    void StopExplosion() { _explosionIn = -1.0f; }
    void StepUprightRecovery(float dt);
    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;
    ListenerId _deathListener = 0;
    ListenerId _changeListener = 0;
    float _explosionIn = -1.0f;  ///< seconds to the pending explosion; below 0: none
    bool _explosionByPlayer = false;
    bool _recovering = false;  ///< a crashed bike is being stood up
};

}  // namespace game
