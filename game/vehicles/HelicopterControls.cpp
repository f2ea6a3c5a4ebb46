/*
 * Flies the helicopter, takes its damage and replaces it with a wreck. Each physics step turns
 * input into a direction for Move, which sets velocity first, then rotation and parking; the
 * ground check made in Update decides which of these apply and switches gravity. Damage from Hit
 * and from collisions goes to the HealthSystem, whose events return to OnHealthChange and Death
 * and so drive the smoke, the countdown and the pilot's death. The countdown ends in
 * VehicleDestroyer. The "sent" flags and pilotKilled_ keep these stages from repeating, and
 * vehicleStatus decides whose input is flown.
 */
#include "game/vehicles/HelicopterControls.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerRagdollController.h"
#include "game/vehicles/HelicopterGun.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/VehicleExplosionForce.h"

namespace game {

namespace {
// The wreck stands on the ground where the helicopter's body was: its model's origin is this far below.
constexpr float kWreckDrop = 2.688834f;
// Compared with the ray's origin-to-hit distance. With the default ray length of 0.1, a ground hit
// is already close enough to park.
constexpr float kParkDistance = 0.15f;
constexpr float kForwardClimb = 22.5f / 100.0f;
// A contact whose normal is within about 45 degrees of straight up is the surface the helicopter stands on.
constexpr float kLandingNormalY = 0.7f;
}  // namespace

void HelicopterControls::Awake() {
    // References set in data win; the object's own components only fill the gaps. OnEnable
    // subscribes through healthSystem, so it has to be found by then.
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!healthSystem) healthSystem = GetComponent<HealthSystem>();
    if (!transformToThrowRayCast) transformToThrowRayCast = transform();
}

void HelicopterControls::OnEnable() {
    if (!healthSystem) return;
    // The ids are kept so that OnDisable can remove exactly these two listeners; without that
    // pairing, enabling again would add a second set and handle each event twice.
    deathSub_ = healthSystem->onDeath.AddListener(this, [this](bool byPlayer) { Death(byPlayer); });
    healthSub_ = healthSystem->onHealthChnageLocalEvent.AddListener(
        this, [this](float damage, bool byPlayer) { OnHealthChange(damage, byPlayer); });
}

void HelicopterControls::OnDisable() {
    if (!healthSystem) return;
    healthSystem->onDeath.RemoveListener(deathSub_);
    healthSystem->onHealthChnageLocalEvent.RemoveListener(healthSub_);
    deathSub_ = healthSub_ = 0;
}

void HelicopterControls::Update() {
    // The ground state is refreshed per frame while FixedUpdate reads it per physics step, so
    // several steps in one frame share the same result.
    IsGrounded();
    rigidBodyVelocityRotationThreashhold =
        Mathf::MoveTowards(rigidBodyVelocityRotationThreashhold, 0.2f, 3.0f * Time::deltaTime());
}

void HelicopterControls::IsGrounded() {
    Transform* from = transformToThrowRayCast ? transformToThrowRayCast.get() : transform();
    const Vector3 origin = from->position();
    // The ray follows the origin's own down direction and leans with the helicopter. On a miss,
    // distanceFromGround keeps its last value, so it means something only while isGrounded is
    // true.
    if (Physics::Raycast(origin, -from->up(), hit, groundCheckDistance, groundLayer)) {
        SetIsGrounded(true);
        distanceFromGround = Vector3::Distance(origin, hit.point);
    } else {
        SetIsGrounded(false);
    }
}

void HelicopterControls::SetIsGrounded(bool value) {
    // Gravity is written only when the ground state changes. That lets SetGravity switch it on in
    // mid-air and have it last: the following airborne frames return here without clearing it.
    if (isGrounded == value) return;
    isGrounded = value;
    if (animator) animator->SetBool("IsGrounded", value);
    // Gravity acts only on the ground: in the air the helicopter hovers.
    if (rb) rb->useGravity = value;
}

void HelicopterControls::LevelRotation() {
    // Keeps the heading and eases out pitch and roll. With turnSpeed 10 and a 0.02 s step, a fifth
    // of the remaining rotation is covered each step.
    const Quaternion level = MathExtentions::YawOnly(transform()->rotation(), transform()->rotation());
    transform()->SetRotation(
        Quaternion::Slerp(transform()->rotation(), level, turnSpeed * Time::fixedDeltaTime()));
}

void HelicopterControls::FixedUpdate() {
    if (!rb) return;
    // An empty helicopter never reaches Move, so its velocity is left to physics; it is only
    // levelled while off the ground.
    if (vehicleStatus == VehicleStatus::EmptyOff || vehicleStatus == VehicleStatus::EmptyOn) {
        if (!isGrounded) LevelRotation();
        return;
    }
    // The axes are read for the player alone. In any other occupied status the three input fields
    // keep what was last written to them, and that is flown.
    if (vehicleStatus == VehicleStatus::Player) {
        inputDirection = Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
        upDown = Input::GetAxis("UpDown");
        isSprinting = Input::GetButton("Sprint");
    }
    // Sprint forces full forward before the ground check clears the stick. In this order,
    // sprinting on the ground neither moves the helicopter nor triggers the forward climb below.
    if (isSprinting) inputDirection.y = 1.0f;
    if (isGrounded) inputDirection = Vector2(0.0f, 0.0f);

    // The stick moves it over the ground: along its heading, not along its tilted nose (a nose pitched
    // down 20 degrees would otherwise sink it under full forward stick instead of climbing).
    const Vector3 flatForward = Vector3::Scale(transform()->forward(), Vector3(1.0f, 0.0f, 1.0f));
    const Vector3 flatRight = Vector3::Scale(transform()->right(), Vector3(1.0f, 0.0f, 1.0f));
    // With the nose straight up or down, nothing is left of the flattened forward vector, so zero
    // is used instead of a direction made from rounding noise.
    const Vector3 forward = flatForward.magnitude() > 1e-5f ? flatForward.normalized() : Vector3::zero();
    const Vector3 right = flatRight.magnitude() > 1e-5f ? flatRight.normalized() : Vector3::zero();
    m_Move = forward * inputDirection.y + right * inputDirection.x;
    // Applies only without vertical input, so descending under forward stick still works. On the
    // ground inputDirection.y is already 0, so the stick alone cannot take off.
    if (upDown == 0.0f && inputDirection.y > 0.0f) upDown = inputDirection.y * kForwardClimb;
    Move(m_Move, upDown);
}

void HelicopterControls::Move(Vector3 move, float upDownValue) {
    // On the ground a downward input counts as no lift, which lets the parking branch below run.
    if (upDownValue <= 0.0f && isGrounded) upDownValue = 0.0f;
    Vector3 d(move.x, move.y + upDownValue, move.z);
    // The length is dropped, so deflection sets direction and not speed: half forward stick (0.5
    // with a lift of 0.1125) gives the same vector as full stick.
    d = d.magnitude() > 1e-5f ? d.normalized() : Vector3::zero();
    const Vector3 target = d * movementSpeed() * Time::fixedDeltaTime();
    // A parked, kinematic body is not given a velocity. Otherwise each step closes part of the gap
    // to the target: 6 per second at a 0.02 s step is 0.12 of it, and the clamp prevents overshoot
    // on long steps.
    if (!rb->isKinematic())
        rb->SetVelocity(
            Vector3::Lerp(rb->velocity(), target, Mathf::Clamp01(speedChangeDelta * Time::fixedDeltaTime())));
    // In the air the rotation follows the camera and the stick; levelling, take-off and parking
    // below belong to the ground.
    if (!isGrounded) {
        ApplyExtraTurnRotation();
        return;
    }
    LevelRotation();
    // Negative lift was zeroed above, so this is upward input. The velocity was skipped while the
    // body was kinematic, so after parking the lift begins on the next step.
    if (upDownValue != 0.0f) {
        rb->SetIsKinematic(false);  // take-off
    } else if (!rb->isKinematic()) {
        rb->SetVelocity(Vector3::zero());
        if (distanceFromGround < kParkDistance) rb->SetIsKinematic(true);  // parked
    }
}

void HelicopterControls::ApplyExtraTurnRotation() {
    auto* cameras = CM_CameraController::Instance();
    Transform* facing = cameras ? cameras->cameraForwardTransformWithOffset.get() : nullptr;
    // Without a camera the last stored direction stays in use. If none was ever stored, the
    // current rotation supplies the heading.
    if (facing) cameraDirection = facing->forward().normalized();
    const Quaternion heading = cameraDirection.sqrMagnitude() > 1e-10f
                                   ? Quaternion::LookRotation(cameraDirection, Vector3::up())
                                   : transform()->rotation();
    const Quaternion yaw = MathExtentions::YawOnly(
        heading, MathExtentions::YawOnly(transform()->rotation(), Quaternion::identity()));
    // Multiplying yaw by tilt applies pitch and roll about the helicopter's own heading. With the
    // default angles, full forward pitches it by 20 degrees and full right rolls it by -20; a
    // centred stick brings it back to level.
    const Quaternion tilt =
        Quaternion::Euler(inputDirection.y * forwardTiltAngle, 0.0f, -inputDirection.x * tiltAngle);
    targetRotation = yaw * tilt;
    transform()->SetRotation(
        Quaternion::Slerp(transform()->rotation(), targetRotation, turnSpeed * Time::fixedDeltaTime()));
}

void HelicopterControls::Hit(float damage, bool isDamageByPlayer, GameObject* /*inflictor*/,
                             Vector3 /*pointOfHit*/, bool /*doKnockBack*/) {
    // This overload passes the amount on unscaled; the reduction for non-weapon damage exists only
    // in the DamageObject overload.
    if (healthSystem) healthSystem->SubstractHealth(damage, isDamageByPlayer);
    PlayVehicleHitAnimation();
}

void HelicopterControls::Hit(DamageObject DO, bool isDamageByPlayer) {
    int damage = DO.damage();
    if (!DO.isWeaponAttack()) {
        // The percentage is read before this hit is subtracted. A blast of 100 costs 50 at 51 %
        // health but 12 at 50 %, because integer division drops the remainder; below 8 the lower
        // branch gives 0. Without a health store, 100 % is assumed.
        const int percent = healthSystem ? healthSystem->CurrentHpPercentage() : 100;
        damage = percent <= 50 ? damage / 8 : damage / 2;
    }
    if (healthSystem) healthSystem->SubstractHealth(damage, isDamageByPlayer);
    PlayVehicleHitAnimation();
}

void HelicopterControls::PlayVehicleHitAnimation() {
    if (!hitAnimator) return;
    hitAnimator->SetTrigger("Hit");
    hitAnimator->SetInteger("HitIndex", Random::Range(0, 3));
}

void HelicopterControls::SetGravity() {
    if (rb) rb->useGravity = true;
}

// The call is cancelled by name, so this string has to match the one it was scheduled and
// registered under.
void HelicopterControls::CancelPendingGravity() { CancelInvoke("SetGravity"); }

// An index outside the list lights nothing, and empty slots are skipped. The damage stages pass
// false for doDisableOthers, so their effects add up as health falls.
void HelicopterControls::EnableSmokeEffect(int smokeEffectType, bool doDisableOthers) {
    for (size_t i = 0; i < smokeObjectList.size(); ++i) {
        GameObject* smoke = smokeObjectList[i].get();
        if (!smoke) continue;
        if (static_cast<int>(i) == smokeEffectType)
            smoke->SetActive(true);
        else if (doDisableOthers)
            smoke->SetActive(false);
    }
}

void HelicopterControls::DisableSmokeEffects() {
    for (auto& smoke : smokeObjectList)
        if (smoke) smoke->SetActive(false);
}

void HelicopterControls::OnHealthChange(float damageVValue, bool isDamageByPlayer) {
    if (!healthSystem) return;
    const int percent = healthSystem->CurrentHpPercentage();
    // The two tests are independent: one hit from 80 % to 20 % runs both stages, in order. The
    // flags stop later hits from starting them again.
    if (percent < 70 && !isCrashedEventSent) VehicleCrashed();
    if (percent <= 24 && !isVehicleExtremelyDamagedEventSent) VehicleExtremelyDamaged(isDamageByPlayer);
    // Only the player's damage is shown. The cast cuts off the fraction, so 12.7 appears as "-12".
    if (isDamageByPlayer)
        if (auto* texts = DamageTextController::Instance())
            texts->ShowFloatingText("-" + std::to_string(static_cast<int>(damageVValue)),
                                    transform()->position() + Vector3(0.0f, 1.5f, 0.0f), Color(1, 1, 1, 1));
}

void HelicopterControls::VehicleCrashed() {
    EnableSmokeEffect(kSmokeCrashed, false);
    isCrashedEventSent = true;
}

void HelicopterControls::VehicleExtremelyDamaged(bool isDamageByPlayer) {
    EnableSmokeEffect(kSmokeExtremelyDamaged, false);
    isVehicleExtremelyDamagedEventSent = true;
    PostExtremeDamageCoroutine = {};
    // A helicopter already replaced by its wreck gets no new countdown.
    if (!isVehicleDestroyedEventSent)
        PostExtremeDamageCoroutine = StartCoroutine(DestructionCountdown(isDamageByPlayer));
}

// isDamageByPlayer comes from the hit that crossed the threshold, so that hit decides who is
// credited with the destruction, whatever strikes during the countdown.
Coroutine HelicopterControls::DestructionCountdown(bool isDamageByPlayer) {
    co_await WaitForEndOfFrame();
    float elapsed = 0.0f;
    while (elapsed < countdownSeconds) {
        elapsed += Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
    PostExtremeDamageCoroutine = {};
    // The pilot is taken out before VehicleDestroyer deactivates this object. A Death event raised
    // by the subtraction below then finds the pilot already handled.
    if (FlownByPlayer()) KillPilot();
    if (healthSystem) healthSystem->SubstractHealth(healthSystem->MaxHp, isDamageByPlayer);
    VehicleDestroyer();
}

void HelicopterControls::KillPilot() {
    // Both the countdown and the health store's death report reach here; the pilot dies only once.
    if (pilotKilled_) return;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return;
    // Set only once the hub is found, so a call made without one leaves a later call free to do
    // the work. The status change below also stops player input from being read.
    pilotKilled_ = true;
    vehicleStatus = VehicleStatus::EmptyOn;
    if (weaponController) weaponController->isActive = false;
    // The player hub kills the pilot, drops the body out as a ragdoll and ends the ride.
    if (hub->playerAdvanceController) {
        hub->playerAdvanceController->PlayerDeathInCar(transform()->position());
        return;
    }
    // Does the same work by hand when the hub has no advance controller. The player is detached
    // first, keeping the world position, so that deactivating the helicopter does not switch the
    // player off with it.
    hub->transform()->SetParent(nullptr, true);
    PlayerRide::End();
    if (hub->healthSystem && !hub->healthSystem->isDead())
        hub->healthSystem->SubstractHealth(hub->healthSystem->CurrentHp, false);
    if (hub->playerRagdollController) hub->playerRagdollController->EnableDeathFinalRagdoll();
}

void HelicopterControls::VehicleDestroyer() {
    EnableSmokeEffect(kSmokeDestroyed, false);
    // The drop is taken along world up, whatever the tilt; the wreck still inherits the
    // helicopter's rotation.
    const Vector3 at = transform()->position() - Vector3(0.0f, kWreckDrop, 0.0f);
    const Quaternion rotation = transform()->rotation();
    // The position and rotation are copied before this. The helicopter goes and is marked
    // destroyed before the pool is checked, so without a pool or a wreck it simply disappears.
    gameObject()->SetActive(false);
    isVehicleDestroyedEventSent = true;
    auto* pool = ObjectPool::Instance();
    if (!Check(LogLevel::Warning, pool != nullptr, this, "no object pool for the helicopter's wreck")) return;
    GameObject* wreck = pool->Spawn(destroyedVehicleEffectNumber, at, rotation, true);
    runtimeDestroyedObject = wreck;
    if (!wreck) return;
    if (!wreck->activeInHierarchy()) wreck->SetActive(true);
    runTimeVehicleExplosionForce = wreck->GetComponent<VehicleExplosionForce>();
    if (runTimeVehicleExplosionForce) runTimeVehicleExplosionForce->Blast();
}

void HelicopterControls::Death(bool isDeathByPlayer) {
    (void)isDeathByPlayer;
    // Death deals with the pilot only. The wreck is left to the countdown, which OnHealthChange
    // starts at 24 % or less.
    if (FlownByPlayer()) KillPilot();
}

void HelicopterControls::OnCollisionEnter(const Collision& collision) {
    if (!PlayerCharacterScriptsContainer::Instance() || !rb) return;
    Collider* other = collision.collider;
    const float ownSpeed = rb->velocity().magnitude();
    // Ramming is handled ahead of the landing and cooldown tests, so neither holds it back. An
    // enemy dies if it moves faster than 5 or the helicopter faster than 20; subtracting its
    // current health brings it to zero, credited to the player.
    if (other && other->CompareTag("Enemy") && FlownByPlayer()) {
        if (Rigidbody* enemyBody = other->attachedRigidbody()) {
            if (enemyBody->velocity().magnitude() > 5.0f || ownSpeed > 20.0f)
                if (auto* health = enemyBody->GetComponent<HealthSystem>())
                    health->SubstractHealth(health->CurrentHp, true);
        }
    }
    // Covers a helicopter the player is not flying, such as an empty one still moving, that
    // strikes the player at more than 30.
    if (other && other->CompareTag("Player") && !FlownByPlayer() && other->attachedRigidbody() &&
        ownSpeed > 30.0f) {
        if (auto* hub = PlayerCharacterScriptsContainer::Instance())
            if (hub->playerRagdollController)
                hub->playerRagdollController->EnableRagdoll(VehicleType::FourWheeler, rb.get(), true);
        LumenDebugExtensions::LogDebug("Player Ragdoll", this);
    }
    // Setting down on a roof or the ground is a landing, not a crash: only what it meets from the side or
    // from above costs health (every building is tagged "Wall", roofs included).
    bool landing = !collision.contacts.empty();
    // Every contact has to point upwards: touching a floor (normal y 1) and a wall (normal y 0)
    // together counts as a crash. So does a collision that reports no contacts.
    for (const ContactPoint& contact : collision.contacts)
        landing = landing && contact.normal.y > kLandingNormalY;
    if (landing) return;
    // The timer restarts on whatever is struck, tagged or not, and a contact within the wait also
    // skips the bike crash at the end.
    if (Time::time() - lastCollisionTime < maxWaitTimeBetweenCollision) return;
    lastCollisionTime = Time::time();
    // The struck body's object is preferred to the collider's, because the tag and the vehicle hub
    // are looked up on it.
    Transform* struck = collision.rigidbody ? collision.rigidbody->transform() : collision.transform;
    if (!struck) return;
    GameObject* struckObject = struck->gameObject();
    const bool isVehicle = struckObject->CompareTag("Vehicle");
    if (isVehicle || struckObject->CompareTag("Wall")) {
        bool byPlayer = false;
        // The player gets credit when driving the vehicle that struck a helicopter flown by nobody
        // or by someone else. While the player flies, the damage is never credited to them.
        if (!FlownByPlayer() && collision.rigidbody)
            if (auto* hubOfOther = collision.rigidbody->GetComponent<VehicleScriptsContainer>())
                byPlayer = hubOfOther->aIVehicleAdvanceController &&
                           hubOfOther->aIVehicleAdvanceController->vehicleStatus == VehicleStatus::Player;
        // Each crash costs a tenth of full health. From 100 % with no other damage, the fourth
        // leaves 60 % and starts the smoke, and the eighth leaves 20 % and starts the countdown.
        if (healthSystem) healthSystem->SubstractHealth(healthSystem->MaxHp * 0.1f, byPlayer);
    }
    // Only a two-wheeler with a BikeControl reacts; other vehicles are merely remembered as the
    // last one rammed.
    if (FlownByPlayer() && ownSpeed > 50.0f && isVehicle) {
        collidedVehicleScriptsContainer = struckObject->GetComponent<VehicleScriptsContainer>();
        if (collidedVehicleScriptsContainer &&
            collidedVehicleScriptsContainer->vehicleType == VehicleType::TwoWheeler &&
            collidedVehicleScriptsContainer->twoWheeler.bikeControl)
            collidedVehicleScriptsContainer->twoWheeler.bikeControl->Crashed();
    }
}

// Data and by-name calls reach only what is listed here. countdownSeconds is not, so its value
// comes from code. Renaming "SetGravity" means changing CancelPendingGravity and whatever
// schedules the call too.
static Registrar reg([] {
    using H = HelicopterControls;
    Class<H, Behaviour>("HelicopterControls")
        .Field("rb", &H::rb)
        .Field("animator", &H::animator)
        .Field("walkSpeed", &H::walkSpeed)
        .Field("runSpeed", &H::runSpeed)
        .Field("speedChangeDelta", &H::speedChangeDelta)
        .Field("turnSpeed", &H::turnSpeed)
        .Field("lookUpOrDownValue", &H::lookUpOrDownValue)
        .Field("sitPoint", &H::sitPoint)
        .Field("cameraLookAtTarget", &H::cameraLookAtTarget)
        .Field("vehicleStatus", &H::vehicleStatus)
        .Field("weaponController", &H::weaponController)
        .Field("tiltAngle", &H::tiltAngle)
        .Field("forwardTiltAngle", &H::forwardTiltAngle)
        .Field("groundCheckDistance", &H::groundCheckDistance)
        .Field("groundLayer", &H::groundLayer)
        .Field("transformToThrowRayCast", &H::transformToThrowRayCast)
        .Field("healthSystem", &H::healthSystem)
        .Field("hitAnimator", &H::hitAnimator)
        .Field("OnDeathKillCountToAdd", &H::OnDeathKillCountToAdd)
        .Field("maxWaitTimeBetweenCollision", &H::maxWaitTimeBetweenCollision)
        .Field("smokeObjectList", &H::smokeObjectList)
        .Field("destroyedVehicleEffectNumber", &H::destroyedVehicleEffectNumber)
        .Method("SetGravity", &H::SetGravity)
        .Method("VehicleCrashed", &H::VehicleCrashed)
        .Method("DisableSmokeEffects", &H::DisableSmokeEffects);
});

}  // namespace game
