#pragma once
// The player's hand-to-hand fighting: the "Punch" and "Kick" buttons become punch and kick combos, jump
// kicks, ground attacks on downed enemies, running attacks and automatic runs or dashes toward the nearest
// enemy or breakable prop; the receiving side blocks while "Defend" is held, takes enemy blows (Hit), is
// knocked down and stands up again, and dies. While a hand weapon is held, the attack buttons swing it.
//
// Attacks are data: each is a DamageObject naming its animator trigger, timings, push and hit box. The
// blow lands at the clip's hit frame (UnitAnimator::Check4Hit -> CheckForHit); the attack states'
// behaviours report the end of the action (UnitAnimator::Ready -> Ready).
//
// Hit check: a world-aligned box (never rotated with the player) at position + up x collHeight + forward x
// collDistance, CollSize wide and high and hitZRange deep, on HitLayerMask. Each hit object is the object
// of the collider's attached body (the collider's own object without one); it is hit at most once per
// swing however many of its colliders the box touches, and its tag and damage receiver are both read on
// it. "Enemy"-tagged objects whose AIAdvanceController takes melee hits get them there; everything else
// gets them through its IDamagable<DamageObject>.
//
// Routines: the run toward a target (the body runs at PlayerMovement::runSpeed along
// directionToMoveTowards) and the dash end once the target is reached, after kMoveTimeout s, when their
// PlayerMovement flag is cleared by someone else, or when the player leaves the movement states (hit,
// knocked down, dead); the knock-down gives up waiting for the flight after kKnockDownAirTimeout s and
// ends early when something else takes the unit state over.
// Ready is ignored while knocked down or standing up, so a reaction state left late cannot end a knock-down.
//
// Closing step: a standing blow at a target whose near side is farther than the limb reaches (handReach
// for punches and swings, footReach for kicks) steps the body in during the wind-up, arriving by the
// clip's hit frame (the record's hitTime), so the fist or foot meets the target where the blow counts. The
// step takes the place of the record's forward lunge and never goes beyond hitZRange.
#include <optional>
#include <string>
#include <vector>

#include "game/combat/damage/DamageObject.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/combat/melee/Weapon.h"
#include "game/core/enums/BUTTONSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerAdvanceController;
class PlayerCharacterScriptsContainer;
class PlayerMovement;
class TargetsController;
class UnitAnimator;
class UnitState;

class PlayerCombat : public Behaviour, public IDamagable<DamageObject> {
public:
    static constexpr float kMoveTimeout = 3.0f;          ///< s, longest run or dash toward a target
    static constexpr float kKnockDownAirTimeout = 3.0f;  ///< s, longest wait for a knock-down's flight
    static constexpr float kHitPushBack = 1.5f;          ///< push of a plain hit, away from the attacker
    static constexpr float kFacingAngle = 10.0f;         ///< degrees within which a target is faced

    // ---- references (found at start when empty) ----
    Ref<UnitAnimator> animator;  ///< in this object or its children
    Ref<UnitState> playerState;  ///< on this object
    Ref<Rigidbody> rb;           ///< on this object

    // ---- attacks ----
    float hitZRange = 2.0f;                          ///< m, depth of the attack hit box
    float handReach = 0.55f;                         ///< m, body centre to the fist at full stretch
    float footReach = 0.8f;                          ///< m, body centre to the foot of a kick
    int attackNum = -1;                              ///< index of the last attack of the current chain
    bool doUpdateComboRandomly = true;               ///< pick the punch combo at random among the unlocked
    std::vector<int> currentlyUnlockCombos{0, 1};    ///< indices into PunchCombos that may be picked
    int combatComboStartingListIndexInAnimator = 0;  ///< added to the combo index written to the animator
    int currentCombatComboListIndex = 0;             ///< the punch combo in use
    std::vector<Combo> PunchCombos;                  ///< the punch chains
    std::vector<DamageObject> KickCombo;             ///< the one kick chain
    DamageObject JumpKickData, GroundPunchData, GroundKickData, RunningPunch;
    DamageObject RunningKick;             ///< kept with the data; the running attack always uses RunningPunch
    DamageObject lastAttack;              ///< the attack being performed (read by the hit check)
    bool blockAttacksFromBehind = false;  ///< defend blocks blows from any side
    bool comboContinueOnHit = true;       ///< a chain goes on only while its blows land
    bool resetComboChainOnChangeCombo = false;  ///< switching punch/kick restarts the chain
    bool invulnerableDuringJump = false;        ///< JUMPING and JUMPKICK are not hittable

    // ---- defence and hits ----
    float hitRecoveryTime = 0.4f;       ///< s in HIT before Ready
    float hitThreshold = 0.2f;          ///< s, at most one hit taken per this time
    float hitKnockBackForce = 1.5f;     ///< push of a blocked blow
    float GroundAttackDistance = 1.5f;  ///< m, a downed enemy closer than this gets ground attacks
    int knockdownHitCount = 3;          ///< hits in a row (each within hitKnockDownResetTime) that knock down
    float KnockdownTimeout = 0.0f;      ///< s lying on the ground before standing up
    float KnockdownUpForce = 5.0f;      ///< m/s upward at a knock-down
    float KnockbackForce = 4.0f;        ///< kept with the data; the knock-down uses the blow's own force
    float KnockdownStandUpTime = 0.8f;  ///< s in STANDUP
    std::string knockdownVoiceSFX, hitVoiceSFX, deathVoiceSFX, defenceHitSFX, dropSFX;  ///< sound names

    // ---- hand weapons ----
    Ref<GameObject> itemInRange;          ///< the pick-up the player stands at
    std::optional<Weapon> currentWeapon;  ///< the player's own copy of the held weapon (record included)

    // ---- working state ----
    bool continuePunchCombo = false, continueKickCombo = false;  ///< a chained press is queued
    float lastAttackTime = 0.0f;                                 ///< game time of the last attack start
    bool targetHit = false;                                      ///< the last hit check damaged something
    int hitKnockDownCount = 0;
    int hitKnockDownResetTime = 2;  ///< s
    float LastHitTime = 0.0f;       ///< game time of the last hit taken
    bool isDead = false;
    int EnvironmentLayer = 0;  ///< layer mask
    int HitLayerMask = 0;      ///< targetLayer | breakableTargetLayer, built at start
    Vector3 fixedVelocity;     ///< applied at the next physics step when updateVelocity
    bool updateVelocity = false;
    std::string lastAttackInput;  ///< "Punch", "Kick", "RunningJumpKickDown", "WeaponAttack"
    Quaternion lastAttackDirection;
    std::vector<UNITSTATE> AttackStates{UNITSTATE::IDLE,    UNITSTATE::WALK,  UNITSTATE::RUN,
                                        UNITSTATE::JUMPING, UNITSTATE::PUNCH, UNITSTATE::KICK,
                                        UNITSTATE::DEFEND};
    /// JUMPING and JUMPKICK are added at start unless invulnerableDuringJump.
    std::vector<UNITSTATE> HitableStates{UNITSTATE::DEFEND, UNITSTATE::IDLE, UNITSTATE::THROW,
                                         UNITSTATE::WALK,   UNITSTATE::RUN,  UNITSTATE::BumpedIntoCharacter};
    std::vector<UNITSTATE> DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK, UNITSTATE::RUN};
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE,    UNITSTATE::WALK,     UNITSTATE::RUN,
                                          UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND,
                                          UNITSTATE::DEFEND};
    Ref<Transform> currentTarget;    ///< the enemy or prop being fought
    Vector3 directionToMoveTowards;  ///< run velocity PlayerMovement applies while isMovingTowardsTarget
    float range = 10.0f;             ///< m, enemy search radius
    float breakableRange = 10.0f;    ///< m, prop search radius
    float runningStartDistanceTowardsEnemy = 4.0f;      ///< m, farther targets are run to
    float timeDelayBeforeRunningAttack = 4.0f;          ///< s between running attacks
    bool canSlashToAttack = false;                      ///< dash to targets between distanceToAttack and 4 m
    float distanceToAttack = 1.8f;                      ///< m, striking distance
    float distanceToLoseTempTargetSemiAutoMode = 5.0f;  ///< m
    float distanceToLoseTempTargetStrafeMode = 10.0f;   ///< m
    int targetLayer = 0;                                ///< layer mask of enemies
    int breakableTargetLayer = 0;                       ///< layer mask of breakable props
    float angleToTarget = 0.0f;
    bool aimTowardsTarget = false;
    Combo currentCombo;                    ///< the punch combo in use
    std::vector<DamageObject> PunchCombo;  ///< its hit list
    float lastRunningAttakTime = 0.0f;
    bool updateCurrentCombo = false;  ///< change the combo once the player is idle
    float lastTimeComboChanged = 0.0f;
    float lastAttackButtonPressedTime = 1.0f;  ///< s; while not 0 the stick does not move the player
    std::vector<Ref<Collider>> hitColliders;   ///< what the last hit check's box found
    int numberOfGroundAttacks = 0;
    bool stopUpdatingAttackNumberInCaseOfReady = false;
    float rayToGroundDistance = 0.1f;
    bool rayCastResult = false;

    // ---- read-only views ----
    /// The player hub: the one on this object, else the current one.
    PlayerCharacterScriptsContainer* PCSCInstance() const;
    Transform* weaponBone() const;  ///< the hub's lightWeaponBone
    float LastAttackTime() const { return lastAttackTime; }
    /// The hub's ground locomotion says grounded (true without one).
    bool isGrounded() const;
    /// This object's own PlayerMovement says grounded (true without one).
    bool IsGrounded() const;
    PlayerMovement* playerMovementComponent() const;
    TargetsController* targetsControllers() const;
    /// The current unit state (IDLE without a UnitState).
    UNITSTATE State() const;

    // ---- input ----
    void OnPreInputEvent(const std::string& action, BUTTONSTATE buttonState);
    void OnInputEvent(const std::string& action, BUTTONSTATE buttonState) {
        (void)action;
        (void)buttonState;
    }
    /// Runs the action without targeting.
    void OnPostInputEvent(const std::string& action);

    // ---- attacks ----
    void Punch(const std::string& action);
    void Kick(const std::string& action);
    void doAttack(const DamageObject& damageObject, UNITSTATE state, const std::string& inputAction,
                  bool isDoAttackFromCombo);
    void RunningAttack(const std::string& action);
    void CheckToRun(const std::string& action);
    void CheckToRun_BreakableTargets(const std::string& action);
    Coroutine MoveTowardsTarget(Ref<Transform> target, std::string action);
    Coroutine SlashTowardsTarget(Ref<Transform> target, std::string action);
    Coroutine JumpKickInProgress();
    /// How far the body must still go toward `target` for a blow of `reach` to meet its near side (0 when
    /// it already does, or when the target is beyond hitZRange).
    float ClosingStepLength(const Transform* target, float reach) const;
    Coroutine StepIntoStrike(Ref<Transform> target, float reach, float duration);
    /// The hit frame of the current attack. Virtual so a stand-in can take its place.
    virtual void CheckForHit();
    /// The current action is over: a queued chain goes on, else IDLE. Ignored while knocked down or
    /// standing up. Virtual so a stand-in can take its place.
    virtual void Ready();
    /// The combo window: the last attack's duration plus its combo reset time.
    bool ComboWindowOpen() const;
    void UpdateCurrentComboNumber();
    void SetCurrentComboValues();
    void UpdateCurrentComboNumberPending() { updateCurrentCombo = true; }
    void UpdateComboNumberFromInspector();
    /// Queues a velocity for the next physics step.
    void SetVelocity(Vector3 velocity);
    /// A knocked-down (KNOCKDOWNGROUNDED) or ground-hit enemy in front, closer than GroundAttackDistance.
    bool NearbyEnemyDown() const;
    /// The forward direction is within 10 degrees of the direction to `g` (true when either is
    /// degenerate; false without `g`).
    bool isFacingTarget(const GameObject* g) const;

    // ---- defence, hits, knock-down, death ----
    void Defend(bool defend);
    void Hit(DamageObject d, bool isDamageByPlayer) override;
    /// The blocked-blow reaction.
    void Defend(const DamageObject& d);
    void UpdateHitCounter();
    Coroutine KnockDownSequence(DamageObject d);
    void Death();

    // ---- hand weapons ----
    void ItemInRange(GameObject* item) { itemInRange = item; }
    /// Clears itemInRange only when it is `item`.
    void ItemOutOfRange(GameObject* item);
    void PickUpItem();
    void interactWithItem();
    void pickupItem();
    /// Holds a copy of `weapon` (its attack record included, so wear and the break sound stay on the
    /// player's copy); its hand model is created under the hub's lightWeaponBone. A weapon already held is
    /// dropped first.
    void equipWeapon(const Weapon& weapon);
    /// Drops the held weapon's model (it falls and is removed after 5 s) and forgets the weapon.
    void UnEquipWeapon();
    Weapon* GetCurrentWeapon() { return currentWeapon ? &*currentWeapon : nullptr; }
    void UseWeapon();
    void useCurrentWeapon();
    void CheckToShoot(const std::string& action);
    Coroutine destroyCurrentWeapon(float delay);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool In(const std::vector<UNITSTATE>& states) const;
    void SetState(UNITSTATE s);
    PlayerAdvanceController* Advance() const;
    void TurnTo(Transform* target);
    void SetAnimBool(const char* name, bool v);
    void SetAnimFloat(const char* name, float v);
    void SetAnimInt(const char* name, int v);
    void SetAnimTrigger(const std::string& name);
    void PlayAtPlayer(const std::string& sfx, float raise);
    void ShakeCamera(float amount, float time);
    /// The objects the current attack's box reaches, each once; fills hitColliders.
    std::vector<GameObject*> HitBoxTargets();
    /// Deals lastAttack to `target`; false when it has nothing that takes melee hits.
    bool DeliverHit(GameObject* target);
    void RefreshCombo();
    bool MoveMayGoOn(float deadline) const;

    ListenerId inputListener_ = 0;
    CoroutineHandle knockDownRoutine_{};
    CoroutineHandle moveRoutine_{};
    CoroutineHandle jumpKickRoutine_{};
    CoroutineHandle strikeStepRoutine_{};
    mutable Ref<PlayerMovement> playerMovement_;
    mutable Ref<TargetsController> targetsController_;
};

}  // namespace game
