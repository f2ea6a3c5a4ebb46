#pragma once
// What a fighting enemy does: its combo attacks, the hit-box check of each blow, and its reactions to
// blows (evade, hit reaction, ground hit). The unit keeps no state of its own: its state is the UnitState
// on its object, so the player's targeting reads the same value. Animation events reach it through the
// unit animator bridge (hit check, ready). Melee blows reach it through the AI hub's Hit.
// Moves are stored and applied at the next physics step. Not yet here: shots and the wander before a shot.
// Virtual so a stand-in can take their place.
#include <vector>

#include "engine/core/TextAsset.h"
#include "game/ai/enemies/ENEMYTACTIC.h"
#include "game/ai/enemies/RANGE.h"
#include "game/combat/damage/DamageObject.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UnitAnimator;
class UnitState;

class EnemyActions : public Behaviour {
public:
    Ref<GameObject> target;                 ///< whom the unit fights (the player as a rule)
    int currentCombatComboListIndex = 0;    ///< which combo of the combo lists is in use
    std::vector<Combo> PunchCombos;         ///< unarmed combos
    std::vector<Combo> WeaponCombos;        ///< hand-weapon combos
    bool combatWeaponAttackFlag = false;    ///< attacks come from WeaponCombos instead of PunchCombos
    bool PickRandomAttack = false;          ///< pick a random entry of the combo instead of going in order
    float hitZRange = 2.0f;                 ///< depth of the hit box, metres; default 2
    float defendChance = 0.0f;              ///< percent chance of evading a blow; default 0
    float standUpTime = 1.1f;               ///< seconds to stand up after a ground hit; default 1.1
    bool canDefendDuringAttack = false;     ///< the unit may also evade while attacking
    bool AttackPlayerAirborne = false;      ///< the unit may attack a jumping player
    float KnockbackForce = 4.0f;            ///< backward push of a hit reaction; default 4
    float KnockdownTimeout = 0.0f;          ///< seconds lying on the ground after a knock-down; default 0
    float KnockdownUpForce = 5.0f;          ///< upward speed of a knock-down, m/s; default 5
    int CollisionLayer = ~0;                ///< ground and walls for the grounded check; default all
    float attackRangeDistance = 1.4f;       ///< attack range, metres; default 1.4
    float closeRangeDistance = 2.0f;        ///< close distance; default 2
    float midRangeDistance = 3.0f;          ///< medium distance; default 3
    float farRangeDistance = 4.5f;          ///< far distance; default 4.5
    float RangeMarging = 1.0f;              ///< margin before the unit steps back; default 1
    float walkSpeed = 1.95f;                ///< forward speed, m/s; default 1.95
    float walkBackwardSpeed = 1.2f;         ///< backward speed, m/s; default 1.2
    float sightDistance = 10.0f;            ///< distance at which the target is spotted; default 10
    float comboAttackInterval = 6.0f;       ///< seconds between combos; default 6
    bool randomizeValues = true;            ///< vary speeds and forces at each initialisation; default true
    bool canHitNow = true;                  ///< the next attack may start; runtime
    RANGE range = RANGE::FARRANGE;          ///< band of the distance to the target; runtime
    float distance = 0.0f;                  ///< ground distance to the target; runtime
    Vector3 distanceToTarget;               ///< full offset to the target; runtime
    int HitLayerMask = ~0;                  ///< layers the hit box can reach; default all
    bool canHitEnemies = false;             ///< each start adds the "Enemy" layer to HitLayerMask
    bool canHitDestroyableObjects = false;  ///< each start adds the "DestroyableObject" layer to HitLayerMask
    DamageObject lastAttack;                ///< record the next hit check uses; runtime
    float lastAttackTime = 0.0f;            ///< time of the last attack or blow taken; runtime

    /// States in which the player neither locks on to nor goes for this enemy.
    std::vector<UNITSTATE> NoTacticsStates{UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::KNOCKDOWN};
    /// States in which a blow is taken.
    std::vector<UNITSTATE> HitableStates{UNITSTATE::ATTACK,
                                         UNITSTATE::HIT,
                                         UNITSTATE::IDLE,
                                         UNITSTATE::KICK,
                                         UNITSTATE::PUNCH,
                                         UNITSTATE::STANDUP,
                                         UNITSTATE::WALK,
                                         UNITSTATE::RUN,
                                         UNITSTATE::KNOCKDOWNGROUNDED,
                                         UNITSTATE::BumpedIntoCharacter};
    /// States in which a blow may be evaded (ATTACK too with canDefendDuringAttack).
    std::vector<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};
    /// The role the enemy manager gave this unit (attack, or keep a distance); runtime.
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;

    bool pickARandomName = false;   ///< give the unit a random name of enemyNamesList at each start
    Ref<TextAsset> enemyNamesList;  ///< one name per line
    std::string enemyName;          ///< the unit's name; runtime
    /// A random non-empty line of enemyNamesList ("" without a list, logged, or when 100 draws found only
    /// empty lines).
    std::string GetRandomName() const;

    float petrollingSpeed = 1.75f;                  ///< speed along waypoints, m/s; default 1.75
    float waitOnWayPointBeforeMovingToNext = 0.0f;  ///< seconds left of the pause at a waypoint; runtime
    /// Walks at petrollingSpeed to `wayPoint` (whose ground distance is in `distance`); within
    /// `proximityRange` it stops and pauses there for 2 s.
    void WalkToWayPoint(const Transform* wayPoint, float proximityRange);

    /// Raised with the unit's object when a unit dies; the wave system listens to it.
    static Event<GameObject*>& OnUnitDestroy();

    /// The enemy's unit state: the UnitState on its object; IDLE without one.
    UNITSTATE enemyState() const;
    /// Writes the state to the UnitState on its object (added when missing).
    void SetEnemyState(UNITSTATE state);
    /// Its health store on the same object is empty (false without one).
    bool isDead() const;

    /// The combo in use: `currentCombatComboListIndex` of the weapon or punch combos; null when the index
    /// is outside the list.
    Combo* currentCombo();

    /// Starts the next blow of the combo in use. Nothing when the player is in a jump (unless
    /// AttackPlayerAirborne), or the combo in use does not exist or has no blows.
    virtual void ATTACK();
    /// The current action's animation is over: back to idle.
    virtual void Ready();
    /// One shot at the target through the character's shooting controller (nothing when the player is in
    /// a jump, unless AttackPlayerAirborne); back to idle through ReadyToShoot after the gun record's
    /// duration.
    virtual void Shoot();
    /// The shot's animation is over: back to idle.
    void ReadyToShoot();
    DamageObject currentShooterWeapon;  ///< record of the gun in hand, written by the AI gun
    /// The hit frame of the unit's attack: every damage receiver in the hit box, once each, takes the blow.
    virtual void CheckForHit();
    /// A melee blow, handed on by the AI hub.
    virtual void Hit(DamageObject d, bool isDamageByPlayer);
    /// A bullet or blast: the damage always lands (no evading); a unit on the ground takes a ground hit;
    /// otherwise, in a state that takes blows, a hit reaction of kind `hitTypeReaction`. Gun knock-backs
    /// get no reaction of their own yet.
    virtual void Hit(float damage, bool isDamageByPlayer, GameObject* inflictor, const std::string& hitSFX,
                     int hitTypeReaction, Vector3 pointOfHit, bool doKnockBack);
    float hitRecoveryTime = 0.4f;  ///< seconds of the reaction to a gun hit; default 0.4
    /// Evades a blow: state DEFEND, "Evade" with a random EvadeIndex of 1 or 2; ready again after
    /// kDefendRecoveryTime.
    void Evade();
    /// Blocks: state DEFEND, "Defend"; ready again after kDefendRecoveryTime.
    virtual void Defend();
    /// Seconds an evade or a block lasts (the length of the enemies' evade and block animations).
    static constexpr float kDefendRecoveryTime = 0.5f;
    /// The stealth kill, for a blow that would kill (the AI hub's Hit chooses it): taken, refused or evaded
    /// like a melee blow, but without damage or camera shake; then slow motion and `StartStealth`.
    virtual void StealthHit(DamageObject d, bool isDamageByPlayer);
    /// The stealth-kill animation reached its end: the enemy dies (its full health taken, once).
    virtual void StealthDeathCallBack();
    bool isStealthCallBackReceived = false;  ///< the stealth death was applied; runtime
    /// Seconds the unit walks up to the player for a stealth kill before the death applies where it stands;
    /// default 3.
    float stealthApproachTimeLimit = 3.0f;
    /// Seconds the stealth animation may take to apply the death before it applies regardless.
    static constexpr float kStealthFinishLimit = 5.0f;

    /// Announces this unit's death (`OnUnitDestroy`) and counts the kill for the run.
    void DestroyUnit();
    /// Turns about the vertical axis to face `direction` (a zero direction keeps the rotation): at once, or
    /// without `doForcefully` one physics step's worth of a smooth turn at rotationSpeed.
    void TurnToTargetDirection(Vector3 direction, bool doForcefully = true);
    float rotationSpeed = 15.0f;  ///< smooth turning rate; default 15
    /// Stores the velocity to apply at the next physics step as it is.
    void SetVelocity(Vector3 velocity);
    float lookaheadDistance = 0.0f;  ///< how far ahead walls and drops are probed, metres; default 0
    bool ignoreCliffs = false;       ///< skip the drop check
    bool stopWallSpotting = false;   ///< skip the wall check
    Vector3 moveDirection;           ///< direction of the last move; runtime
    bool wallspotted = false, cliffSpotted = false;  ///< results of the last checks; runtime
    bool isWanderingBeforeNextAttack = false;        ///< a wander routine is running; runtime
    float lastWanderActionTimeInAttack = 0.0f;       ///< time of the last wander step; runtime
    /// Steps back for 3 s, then sideways (a random side) for 2 s, facing the target; one step a frame.
    Coroutine WanderingBeforeNextAttack();
    /// The same before the next shot, with 4 s of side steps.
    Coroutine WanderingBeforeNextShoot();
    /// Sideways `x` (+1 right, -1 left) at a third of walkSpeed, unless a wall or a drop is there.
    void MoveSideways(float x);
    void MoveRight();
    void MoveLeft();
    /// Something of CollisionLayer ahead along the move direction, within the capsule's radius.
    bool WallSpotted();
    /// No ground within a metre below the point one capsule radius (plus lookaheadDistance) ahead along
    /// the horizontal move direction.
    bool PitfallSpotted();
    /// The unit stands on something of CollisionLayer (true without a capsule: nothing to fall with).
    bool IsGrounded();
    bool isGrounded = false;  ///< result of the last grounded check; runtime
    /// Stops the unit's body (what a pending move would have applied).
    void StandStill();

    void Start() override;
    void FixedUpdate() override;

    /// Initialisation for a (re)start: the ranges get their spread, always from the authored values, so a
    /// unit reused from the pool does not drift.
    void OnStart(bool canShoot);
    /// Speeds and forces varied from the authored values (each its own draw).
    void SetRandomValues();
    /// Stores the velocity to apply at the next physics step (none in the no-move states).
    void Move(Vector3 direction, float speed);
    /// Walks forward (`speed` < 0: walkSpeed).
    void MoveForward(float speed = -1.0f);
    void MoveBack();
    /// Walks to `proximityRange` of the target, stepping back when nearer than proximityRange - margin.
    void WalkTo(float proximityRange, float movementMargin);

protected:
    /// `s` is one of `list`.
    static bool InStates(const std::vector<UNITSTATE>& list, UNITSTATE s);
    /// The authored values the spreads start from, taken once.
    struct Authored {
        float attack, close, mid, far, walk, walkBack, knockdownTimeout, knockdownUp, knockback;
    };
    void TakeAuthoredValues();
    bool _authoredTaken = false;
    Authored _authored{};
    Vector3 _pendingVelocity;
    bool _updateVelocity = false;
    UnitAnimator* unitAnimator() const;
    /// "Horizontal" and "Vertical": the move's direction in the unit's own frame; "MovementSpeed": its
    /// squared speed.
    void UpdateAnimatorValues(Vector3 velocity);
    void Trigger(const std::string& trigger);
    void Float(const std::string& parameter, float value);
    void ApplyDamage(const DamageObject& d, bool isDamageByPlayer);
    Coroutine GroundHit(float recoveryTime);
    /// Steps 1 to 5 of a melee blow, shared with the stealth kill: refused in a state that takes no such
    /// blow, everything cancelled, evaded by chance, else its sound and effect. False when it goes no
    /// further.
    bool TakeBlow(const DamageObject& d, UNITSTATE s);
    /// Goes still in DEATH, walks up to the player (at most stealthApproachTimeLimit), stands in front of
    /// them for the stealth animations, and dies when the animation ends or the player steps away.
    Coroutine StartStealth();
    /// The player the stealth kill plays against: the target when it is the player, else the tagged one.
    GameObject* StealthPlayer() const;
    bool _stealthByPlayer = true;
    Ref<UnitState> _stealthPlayerState;  ///< the player's state the stealth kill holds in PUNCH
    /// Thrown up and back, falls, lies for KnockdownTimeout, stands up and is re-sorted by the enemy manager.
    Coroutine KnockDownSequence(DamageObject d);
    Coroutine Wander(float sideSeconds);
    /// The player the unit goes for is in a jump it may not attack.
    bool TargetAirborne() const;
};

}  // namespace game
