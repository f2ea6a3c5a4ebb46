#pragma once
// What the player's flying and swimming modes share: the body moves freely in three dimensions from the
// sticks and the camera's orientation, with gravity switched off by the player hub. The hub enables the
// mode's component on entering the mode and disables it on leaving; the component never switches modes.
//
// Each physics step while enabled:
//   inputs    "Horizontal", "Vertical", "UpDown"; "Sprint" held pushes full forward at runSpeed
//   pose      animator "UpDown" = the "UpDown" axis, or (axis at 0) clamp(0.2 - 0.02 x camera pitch, -1, 1),
//             pitch in degrees signed in -180..180 (negative looking up), also written to "aimmingAngleY"
//   motion    velocity = direction x speed, where the direction is camera forward x stick y + camera
//             right x stick x with "UpDown" added to its height, normalised; speed = walkSpeed or
//             runSpeed x kSpeedFactorStep metres per second of game time (so slow motion slows the body
//             by the time scale only); a kinematic body keeps its velocity
//   animator  "Turn" (damped 0.1 s), "MovementSpeed" (the squared speed), "Run"; camera
//             TPFlyingCamera_Running while moving with root motion off, TPFlyingCamera and root motion on
//             when still
//   late      the mode's turn, a pending layer refresh, the turn threshold drifting back to 0.2
// Active: the mode's animator layers and bool are requested and every effect object is shown; inactive:
// every effect object is hidden.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerAdvanceController;
class PlayerCharacterScriptsContainer;
class UnitAnimator;

class PlayerFreeMovementController : public Behaviour {
public:
    /// Seconds the speed factors are given per: walkSpeed 400 is 400 x 0.02 = 8 m/s of game time.
    static constexpr float kSpeedFactorStep = 0.02f;

    Vector3 m_Move;                                      ///< last world-space move direction built from input
    bool isSprinting = false;                            ///< "Sprint" held this step
    std::vector<Ref<GameObject>> flyingHandFootEffects;  ///< the mode's effects; the last two are the feet
    std::vector<int> layersToEnable;                     ///< animator layers this mode wants at weight 1
    float walkSpeed = 400.0f;             ///< speed factor without sprint (see kSpeedFactorStep)
    float runSpeed = 700.0f;              ///< speed factor with sprint
    float lookUpOrDownValue = 0.0f;       ///< camera pitch, degrees, negative looking up
    bool doUpdateAnimatorLayers = false;  ///< a layer refresh waits for the next active step
    float rigidBodyVelocityRotationThreashhold = 0.2f;  ///< handed to the hub's turns; drifts back to 0.2
    bool isDead = false;                                ///< death already handled
    Vector2 inputDirection;                             ///< x "Horizontal", y "Vertical" (1 while sprinting)

    /// runSpeed while sprinting, else walkSpeed.
    float movementSpeed() const { return isSprinting ? runSpeed : walkSpeed; }

    PlayerCharacterScriptsContainer* PCSCInstance() const;  ///< the hub on this object, else the player's
    UnitAnimator* animator() const;                         ///< the hub's unit animator
    Rigidbody* rb() const;                                  ///< the hub's body
    Transform* mainCamera() const;                          ///< CM_CameraController's rendering camera

    /// Puts the hub's animator into this mode: PlayerState 3, root motion off, this mode's layers, the
    /// mode's bool ("IsFlying" / "IsSwimming") true.
    void SetAnimatorLayer();
    /// SetAnimatorLayer now when active and enabled, else at the next physics step that runs.
    void UpdateAnimatorLayers();
    /// Shows every effect object but the last two (the feet). The weapon selector has no hide switch yet.
    void HideWeapons();
    /// Hides the same effect objects; the feet stay as they are.
    void ShowWeapons();
    /// One physics step of motion (see above); `upDown` is the vertical input in -1..1.
    void Move(Vector3 move, float upDown);
    /// The player died in this mode: once; routines and delayed calls stopped, the body stopped, animator
    /// bool "Death", then the unit animator and this component disabled.
    void Death();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

protected:
    /// The mode's animator bool.
    virtual const char* ModeAnimatorBool() const = 0;
    /// The vertical input (move.y + upDown) the body may use at its position.
    virtual float AllowedClimb(float climb) const { return climb; }
    /// The mode's turn at the end of the step.
    virtual void Turn(PlayerAdvanceController& hub) = 0;
    /// After the layer refresh in the late step.
    virtual void AfterLateStep() {}
    void SetEffectsActive(bool active, size_t count);
};

}  // namespace game
