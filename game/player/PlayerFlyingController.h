#pragma once
// The player's flying mode with its jet-pack look (hand and foot effects): the free movement of
// PlayerFreeMovementController at 8 m/s (14 sprinting), the body turning toward the camera's aim point.
// The hub's EnableFlyingMode / DisableFlyingMode switch it; PlayerAdvanceController::Death calls Death.
#include "game/player/PlayerFreeMovementController.h"

namespace game {

class PlayerFlyingController : public PlayerFreeMovementController {
public:
    float rotationSpeedInAim = 15.0f;  ///< turn speed toward the camera's aim point; default 15
    float tempAimRotation = 0.0f;      ///< accumulated yaw of ApplyExtraTurnRotation, degrees

    PlayerFlyingController() {
        walkSpeed = 400.0f;
        runSpeed = 700.0f;
    }

    /// Adds the "Mouse X" axis to tempAimRotation and blends the body toward that pure yaw by
    /// rotationSpeedInAim x frame time, keeping only the rotation's y and w parts (not renormalised).
    void ApplyExtraTurnRotation();

protected:
    const char* ModeAnimatorBool() const override { return "IsFlying"; }
    void Turn(PlayerAdvanceController& hub) override;
};

}  // namespace game
