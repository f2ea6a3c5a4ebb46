#pragma once
// The player's on-foot locomotion in the default mode: walking and running relative to the camera,
// jumping, a double jump, landing, falling, gliding down from more than 40 m, turning the body toward
// where it moves, the on-foot camera state and the animator's movement parameters. It drives the hub's
// rigid body by setting its velocity (never while the body is kinematic) and reads the stick and the
// "Jump" / "Run" actions through InputsHandler's events while it is enabled.
//
// Each physics step: ground check (a capsule overlap below the body against CollisionLayer, the
// character's own colliders left out); in a MovementStates state: pending jump or double jump, landing,
// ground or air move; the camera state; turning in a RotationStates state. The wall check looks ahead
// of the body along the camera-relative move direction; with a wall there the body does not move on
// the ground and keeps its velocity in the air.
#include <vector>

#include "game/combat/melee/UNITSTATE.h"
#include "game/core/enums/BUTTONSTATE.h"
#include "game/core/enums/CombatControllerType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class EnemyAI;
class PlayerCharacterScriptsContainer;
class PlayerCombat;
class UnitAnimator;

class PlayerMovement : public Behaviour {
public:
    float walkSpeed = 3.0f;           ///< m/s on the ground and in the air, outside RUN
    float runSpeed = 6.0f;            ///< m/s in RUN
    float JumpForce = 8.0f;           ///< m/s upward given by a jump
    float rotationSpeed = 15.0f;      ///< turn speed on the ground
    float jumpRotationSpeed = 30.0f;  ///< turn speed during a jump
    float lookAheadDistance = 0.2f;   ///< m ahead of the body the wall check looks
    bool doConsiderWallCollision = true;
    int WallsLayer = 0;                ///< layer mask of walls; default none
    float landRecoveryTime = 0.1f;     ///< s in LAND before IDLE
    float landTime = 0.0f;             ///< game time of the last landing
    float groundCheckDistance = 0.1f;  ///< m the ground check reaches below the feet
    int CollisionLayer = -1;           ///< layer mask of the ground; default every layer
    std::string jumpUpVoice;           ///< sound effect at a jump; empty: none
    std::string jumpLandVoice;         ///< sound effect at a landing; empty: none
    Vector2 inputDirection;            ///< the last stick direction, unit length or zero
    bool jumpInProgress = false;
    bool doubleJumpInProgress = false;
    bool isDead = false;
    bool JumpNextFixedUpdate = false;
    bool doubleJumpNextFixedUpdate = false;
    std::vector<UNITSTATE> RotationStates{UNITSTATE::IDLE,    UNITSTATE::WALK,     UNITSTATE::RUN,
                                          UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND,
                                          UNITSTATE::DEFEND,  UNITSTATE::HIT,      UNITSTATE::ATTACK,
                                          UNITSTATE::PUNCH,   UNITSTATE::KICK};
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE,    UNITSTATE::WALK,      UNITSTATE::RUN,
                                          UNITSTATE::JUMPING, UNITSTATE::JUMPKICK,  UNITSTATE::LAND,
                                          UNITSTATE::DEFEND,  UNITSTATE::DoubleJump};
    std::vector<UNITSTATE> RunStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN, UNITSTATE::LAND};
    bool isMovingTowardsTarget = false;    ///< the melee combat runs the player to a target
    bool isSlashingTowardsTarget = false;  ///< the melee combat dashes the player
    bool doUpdateAnimatorLayers = false;
    std::vector<int> layersToEnable;  ///< this mode's animator layers
    CombatControllerType tempMovementType = CombatControllerType::SemiAutoFighting;  ///< this step's turning
    Ref<Transform> tempCurrentTarget;  ///< this step's melee target
    Ref<EnemyAI> tempEnemyAI;          ///< its enemy brain, when the target is an enemy
    bool isGliding = false;
    float glidingDownwardForce = 0.6f;        ///< share of gravity while gliding
    float glidingDistanceToActivate = 40.0f;  ///< m above the ground a fall must start gliding
    float distanceFromGround = 50.0f;         ///< m, the last height measured by the glide check
    Ref<GameObject> GlidderObject;            ///< the glider shown while gliding
    float rigidBodyVelocityRotationThreashhold =
        0.2f;  ///< squared horizontal speed above which the body turns

    bool IsGrounded() const { return _isGrounded; }
    void SetIsGrounded(bool v) { _isGrounded = v; }
    /// jumpRotationSpeed during a jump, else rotationSpeed.
    float turnSpeed() const { return jumpInProgress ? jumpRotationSpeed : rotationSpeed; }
    /// The fighting style chosen in the settings.
    CombatControllerType combatControllerType() const;
    /// The hub's melee combat, cached on first use; null without one.
    PlayerCombat* playerCombatComponent();

    /// Input listeners (added while enabled).
    void OnInputEvent(const std::string& action, BUTTONSTATE state);
    void OnDirectionInputEvent(Vector2 dir, bool doubleTapActive);

    /// Ends gliding, then disables this component (mode switches use it instead of disabling).
    void PreDisable();
    void DisableGliding();
    /// Writes this mode's layers, PlayerState TPCombatMode and root motion on into the player hub.
    void SetAnimatorLayer();
    /// A jump of extraJumpForce x JumpForce whatever the state (jump pads).
    void ForcedJump(float extraJumpForce);
    void CancelJump() { jumpInProgress = false; }
    /// Stops moving for good: isDead and zero velocity.
    void Death();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    PlayerCharacterScriptsContainer* Hub() const;
    UNITSTATE State() const;
    void SetUnitState(UNITSTATE s);
    bool IsGroundedCheck();
    bool WallInFront(Vector3 moveDirection);
    Vector3 MoveDirection() const;
    void GroundMove(Vector3 d, float s);
    void AirMove(Vector3 d, float s);
    void Jump(float extraJumpForce);
    void DoubleJump();
    void HasLanded();
    void GlideCheck();
    Coroutine GlideRoutine();
    void SetMovementSpeedInAnimator(float speed, float scaled);
    void ResetAttackTriggers();
    void SetBool(const char* name, bool v);
    void SetFloat(const char* name, float v);
    void SetTrigger(const char* name);
    void SetVelocity(Vector3 v);
    bool IsOwnCollider(const Collider* c) const;
    /// The target is an enemy that is alive and not in one of its NoTacticsStates.
    bool TargetEngaged() const;
    void Turn(bool engaged);
    /// An attack was pressed within the last second: the stick does not move the player.
    bool AttackPressRecent();

    bool _isGrounded = false;
    ListenerId directionListener_ = 0;
    ListenerId inputListener_ = 0;
    CoroutineHandle glidingCoroutine_{};
    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    Ref<PlayerCombat> _playerCombatComponent;
};

}  // namespace game
