#pragma once
// The player's swimming mode: the free movement of PlayerFreeMovementController at 2 m/s (3.5 sprinting),
// the body turning to its velocity, and no climbing out through the surface: within 0.1 m of the top of
// waterCollider upward input is dropped (horizontal input keeps full speed). Water areas
// (WaterAreaColliderController) start and end the mode and set waterCollider.
//
// When it finds itself enabled while the current player state is not Swimming, it asks for the swimming
// mode again, keeping the water it is in.
#include "game/player/PlayerFreeMovementController.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerSwimmingController : public PlayerFreeMovementController {
public:
    float rotationSpeed = 0.25f;  ///< turn speed toward the body's velocity; default 0.25
    Ref<Collider> waterCollider;  ///< the water volume the player is in; its bounds' top is the surface

    PlayerSwimmingController() {
        walkSpeed = 100.0f;
        runSpeed = 175.0f;
    }

    void OnDisable() override;

protected:
    const char* ModeAnimatorBool() const override { return "IsSwimming"; }
    float AllowedClimb(float climb) const override;
    void Turn(PlayerAdvanceController& hub) override;
    void AfterLateStep() override;
};

}  // namespace game
