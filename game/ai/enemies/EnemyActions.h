#pragma once
// What a fighting enemy does: its combo attacks, the hit-box check of each blow, and its reactions to
// blows (evade, hit reaction, ground hit). The unit keeps no state of its own: its state is the UnitState
// on its object, so the player's targeting reads the same value. Animation events reach it through the
// unit animator bridge (hit check, ready). Melee blows reach it through the AI hub's Hit.
// Moves are stored and applied at the next physics step. Not yet here: the stealth kill, shots, the wall and
// pit checks, and the wander routines. Virtual so a stand-in can take their place.
#include <vector>

#include "game/ai/enemies/ENEMYTACTIC.h"
#include "game/ai/enemies/RANGE.h"
#include "game/combat/damage/DamageObject.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UnitAnimator;

class EnemyActions : public Behaviour {
public:
    Ref<GameObject> target;               ///< whom the unit fights (the player as a rule)
    int currentCombatComboListIndex = 0;  ///< which combo of the combo lists is in use
    std::vector<Combo> PunchCombos;       ///< unarmed combos
    std::vector<Combo> WeaponCombos;      ///< hand-weapon combos
    bool combatWeaponAttackFlag = false;  ///< attacks come from WeaponCombos instead of PunchCombos
    bool PickRandomAttack = false;        ///< pick a random entry of the combo instead of going in order
    float hitZRange = 2.0f;               ///< depth of the hit box, metres; default 2
    float defendChance = 0.0f;            ///< percent chance of evading a blow; default 0
    float standUpTime = 1.1f;             ///< seconds to stand up after a ground hit; default 1.1
    bool canDefendDuringAttack = false;   ///< the unit may also evade while attacking
    bool AttackPlayerAirborne = false;    ///< the unit may attack a jumping player
    float KnockbackForce = 4.0f;          ///< backward push of a hit reaction; default 4
    float KnockdownTimeout = 0.0f;        ///< seconds lying on the ground after a knock-down; default 0
    float KnockdownUpForce = 5.0f;        ///< upward speed of a knock-down, m/s; default 5
    int CollisionLayer = ~0;              ///< ground and walls for the grounded check; default all
    float attackRangeDistance = 1.4f;     ///< attack range, metres; default 1.4
    float closeRangeDistance = 2.0f;      ///< close distance; default 2
    float midRangeDistance = 3.0f;        ///< medium distance; default 3
    float farRangeDistance = 4.5f;        ///< far distance; default 4.5
    float RangeMarging = 1.0f;            ///< margin before the unit steps back; default 1
    float walkSpeed = 1.95f;              ///< forward speed, m/s; default 1.95
    float walkBackwardSpeed = 1.2f;       ///< backward speed, m/s; default 1.2
    float sightDistance = 10.0f;          ///< distance at which the target is spotted; default 10
    float comboAttackInterval = 6.0f;     ///< seconds between combos; default 6
    bool randomizeValues = true;          ///< vary speeds and forces at each initialisation; default true
    bool canHitNow = true;                ///< the next attack may start; runtime
    RANGE range = RANGE::FARRANGE;        ///< band of the distance to the target; runtime
    float distance = 0.0f;                ///< ground distance to the target; runtime
    Vector3 distanceToTarget;             ///< full offset to the target; runtime
    int HitLayerMask = ~0;                ///< layers the hit box can reach; default all
    DamageObject lastAttack;              ///< record the next hit check uses; runtime
    float lastAttackTime = 0.0f;          ///< time of the last attack or blow taken; runtime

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
    /// Evades a blow: state DEFEND, "Evade" with a random EvadeIndex of 1 or 2.
    void Evade();
    /// Blocks: state DEFEND, "Defend".
    virtual void Defend();
    /// The stealth-kill animation reached its end: the enemy dies.
    virtual void StealthDeathCallBack() {}

    /// Announces this unit's death (`OnUnitDestroy`) and counts the kill for the run.
    void DestroyUnit();
    /// Turns about the vertical axis to face `direction` (a zero direction keeps the rotation).
    void TurnToTargetDirection(Vector3 direction);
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
    void Trigger(const std::string& trigger);
    void Float(const std::string& parameter, float value);
    void ApplyDamage(const DamageObject& d, bool isDamageByPlayer);
    Coroutine GroundHit(float recoveryTime);
    /// Thrown up and back, falls, lies for KnockdownTimeout, stands up and is re-sorted by the enemy manager.
    Coroutine KnockDownSequence(DamageObject d);
    Coroutine Wander(float sideSeconds);
    /// The player the unit goes for is in a jump it may not attack.
    bool TargetAirborne() const;
};

}  // namespace game
