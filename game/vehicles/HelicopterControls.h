#pragma once
// The whole helicopter: a rigid body flown with the same axes as on foot ("Horizontal", "Vertical",
// "UpDown", "Sprint"). Off the ground it has no gravity, so with the sticks centred it hovers; the stick
// tilts it (pitch with "Vertical", roll with "Horizontal") and it turns to face where the camera looks.
// Full forward stick alone also climbs a little. On the ground the stick does nothing, "UpDown" above 0
// takes off, and once it stands within 0.15 m of the ground with no lift it parks (kinematic).
//
// It is hurt by bullets, explosions, vehicle blasts and collisions; below 70 % health it smokes, at 24 %
// it smokes black and a 4 s countdown ends in its destruction: the pilot dies (once), a pooled wreck with
// its blast replaces it. Flown fast it rams: enemies it hits are killed, a bike hit at more than 50 throws
// its rider. Boarding (DriveVehicle) sets `vehicleStatus`, switches `weaponController` and restores the
// gravity by name ("SetGravity") 10 s after the pilot left; a pilot boarding again cancels that call.
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/combat/damage/DamageObject.h"
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class HealthSystem;
class HelicopterGun;
class VehicleExplosionForce;
class VehicleScriptsContainer;

class HelicopterControls : public Behaviour, public IDamagable<DamageObject> {
public:
    /// Smoke stages, the indices of `smokeObjectList`.
    static constexpr int kSmokeCrashed = 0;
    static constexpr int kSmokeExtremelyDamaged = 1;
    static constexpr int kSmokeDestroyed = 2;

    Ref<Rigidbody> rb;
    Ref<Animator> animator;  ///< rotor and body; receives "IsGrounded"; optional
    Vector3 m_Move;          ///< last move direction
    bool isSprinting = false;
    float upDown = 0.0f;                ///< vertical input, kept between steps
    float walkSpeed = 3.0f;             ///< speed factor without sprint (times the fixed step)
    float runSpeed = 6.0f;              ///< speed factor with sprint
    float speedChangeDelta = 6.0f;      ///< 1/s: how fast the velocity approaches its target
    float turnSpeed = 10.0f;            ///< 1/s: rotation interpolation rate
    float lookUpOrDownValue = 0.0f;     ///< not read by the flight
    Ref<Transform> sitPoint;            ///< where the pilot sits
    Ref<Transform> cameraLookAtTarget;  ///< camera target while flying
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
    Ref<HelicopterGun> weaponController;                 ///< the nose gun, switched by boarding
    float tiltAngle = 20.0f;                             ///< degrees of roll per unit of "Horizontal"
    float forwardTiltAngle = 20.0f;                      ///< degrees of pitch per unit of "Vertical"
    Vector3 cameraDirection;                             ///< last normalized camera forward
    Quaternion targetRotation = Quaternion::identity();  ///< rotation being approached
    float rigidBodyVelocityRotationThreashhold = 0.2f;   ///< drifts back to 0.2 each frame
    bool isGrounded = false;
    float groundCheckDistance = 0.1f;        ///< ground ray length, metres
    int groundLayer = -1;                    ///< layers that count as ground
    Ref<Transform> transformToThrowRayCast;  ///< ground ray origin; the ray runs along its down
    float distanceFromGround = 0.0f;         ///< origin-to-hit distance of the last ground hit
    RaycastHit hit;                          ///< last ground hit
    Vector2 inputDirection;                  ///< x "Horizontal", y "Vertical"
    Ref<HealthSystem> healthSystem;
    Ref<Animator> hitAnimator;  ///< hit reaction: trigger "Hit", integer "HitIndex"; optional
    int OnDeathKillCountToAdd = 2;
    bool isCrashedEventSent = false;
    bool isVehicleExtremelyDamagedEventSent = false;
    CoroutineHandle PostExtremeDamageCoroutine;
    Ref<GameObject> runtimeDestroyedObject;                   ///< the spawned wreck
    Ref<VehicleExplosionForce> runTimeVehicleExplosionForce;  ///< its blast
    bool isVehicleDestroyedEventSent = false;
    Ref<VehicleScriptsContainer> collidedVehicleScriptsContainer;  ///< last vehicle rammed fast
    float maxWaitTimeBetweenCollision = 1.0f;                      ///< s: collision-damage cooldown
    float lastCollisionTime = 0.0f;
    std::vector<Ref<GameObject>> smokeObjectList = std::vector<Ref<GameObject>>(3);
    int destroyedVehicleEffectNumber = 73;  ///< object-pool index of the wreck
    float countdownSeconds = 4.0f;          ///< from extreme damage to destruction

    float movementSpeed() const { return isSprinting ? runSpeed : walkSpeed; }
    bool FlownByPlayer() const { return vehicleStatus == VehicleStatus::Player; }
    /// The pilot was killed by this helicopter's destruction (it happens once).
    bool pilotKilled() const { return pilotKilled_; }

    void Hit(float damage, bool isDamageByPlayer, GameObject* inflictor, Vector3 pointOfHit,
             bool doKnockBack);
    /// A damage record: a weapon's damage whole; any other damage halved above 50 % health and divided by
    /// 8 at or below it (whole numbers).
    void Hit(DamageObject DO, bool isDamageByPlayer) override;
    void PlayVehicleHitAnimation();
    /// Gravity back on: the empty helicopter falls (called by name after the pilot left).
    void SetGravity();
    /// A pilot boards: a pending "SetGravity" is cancelled, so a helicopter taken off again keeps hovering.
    void CancelPendingGravity();
    void EnableSmokeEffect(int smokeEffectType, bool doDisableOthers);
    void DisableSmokeEffects();
    void OnHealthChange(float damageVValue, bool isDamageByPlayer);
    void Death(bool isDeathByPlayer);
    void VehicleCrashed();
    void VehicleExtremelyDamaged(bool isDamageByPlayer);
    void VehicleDestroyer();

    void IsGrounded();
    void SetIsGrounded(bool value);
    void Move(Vector3 move, float upDownValue);
    void ApplyExtraTurnRotation();

    // ---- engine hooks ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Coroutine DestructionCountdown(bool isDamageByPlayer);
    void KillPilot();
    void LevelRotation();
    bool pilotKilled_ = false;
    ListenerId deathSub_ = 0, healthSub_ = 0;
};

}  // namespace game
