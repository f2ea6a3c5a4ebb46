#pragma once
// The player's movement and aiming in shooting mode, switched on by the player hub when a gun is taken
// out: it moves the body at walkSpeed (runSpeed while running and not aiming), turns it towards the aim
// point, jumps and lands, and picks the camera: the free shooting camera, or the aiming camera from a
// "Fire" input until aimResetTime seconds pass without one. The stick's direction counts, not its length.
#include <vector>

#include "game/combat/melee/UNITSTATE.h"
#include "game/core/enums/BUTTONSTATE.h"
#include "game/core/enums/CameraState.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class PlayerCharacterScriptsContainer;
class PlayerGunsBaseInformation;

class PlayerShootingController : public Behaviour {
public:
    float walkSpeed = 3.0f;                  ///< m/s
    float runSpeed = 6.0f;                   ///< m/s while running and not aiming
    float JumpForce = 8.0f;                  ///< upward speed of a jump, m/s (times the jump's factor)
    float rotationSpeed = 15.0f;             ///< body turn speed on the ground
    float jumpRotationSpeed = 30.0f;         ///< body turn speed in a jump
    float rotationSpeedInAim = 80.0f;        ///< body turn rate while aiming (the sensitivity slider's value)
    float lookAheadDistance = 0.2f;          ///< offset of the wall probe, metres
    float landRecoveryTime = 0.1f;           ///< seconds in LAND before IDLE
    float landTime = 0.0f;                   ///< game time of the last landing
    int CollisionLayer = 0;                  ///< ground layers
    int WallsLayer = 0;                      ///< wall layers
    std::string jumpUpVoice, jumpLandVoice;  ///< sound effects; empty plays nothing
    std::vector<UNITSTATE> RotationStates{UNITSTATE::IDLE,    UNITSTATE::WALK,     UNITSTATE::RUN,
                                          UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND,
                                          UNITSTATE::DEFEND,  UNITSTATE::HIT};
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE,    UNITSTATE::WALK,     UNITSTATE::RUN,
                                          UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND,
                                          UNITSTATE::DEFEND};
    std::vector<int> layersToEnable;  ///< animator layers of shooting mode
    float aimResetTime = 1.0f;        ///< seconds aiming lasts after the last "Fire" input
    float timeLastAim = 0.0f;         ///< remaining aiming time
    bool isAiming = true;             ///< the first frame clears it
    bool lookAtTargetForce = true;
    Vector2 inputDirection;  ///< last movement input, unit length or zero
    bool jumpInProgress = false, JumpNextFixedUpdate = false, isDead = false, _isGrounded = false;
    CameraState tempCameraStateToSet = CameraState::TPSimpleCamera;  ///< camera state chosen this frame
    bool isChangeInCameraMode = false;
    float tempAimRotation = 0.0f;                              ///< body yaw while aiming, degrees
    float lookUpOrDownValue = 0.0f;                            ///< aiming pitch fed to the animator
    Ref<PlayerGunsBaseInformation> playerGunsBaseInformation;  ///< the gun in hand
    Ref<Transform> tempCurrentTarget;                          ///< lock-on target (nothing sets it)
    Ref<Slider> horizontalAimSensitivity;
    Ref<Text> horizontalAimSensitivityText, rotationSpeedFromTouch;

    bool IsRunning() const;
    bool IsGrounded() const { return _isGrounded; }
    void SetIsGrounded(bool v) { _isGrounded = v; }
    void ForcedJump(float extraJumpForce) { Jump(extraJumpForce); }
    void Death();
    void CancelJump() { jumpInProgress = false; }
    int GetCurrentWeaponProjectileCount();
    void SetAim(bool value);
    void SetTarget() {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    PlayerCharacterScriptsContainer* Hub() const;
    UNITSTATE State() const;
    void SetUnitState(UNITSTATE s);
    void OnDirection(Vector2 direction, bool doubleTapActive);
    void OnButton(const std::string& action, BUTTONSTATE state);
    void Jump(float factor);
    void Land();
    bool WallAhead() const;
    void MoveGrounded();
    void MoveAirborne();
    float turnSpeed() const { return jumpInProgress ? jumpRotationSpeed : rotationSpeed; }
    ListenerId directionListener_ = 0, buttonListener_ = 0;
};

}  // namespace game
