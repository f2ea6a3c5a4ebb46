/*
 * Adds the rules of swimming to the free movement it derives from by overriding its hooks. The top
 * of waterCollider limits climbing, and a check after the late step asks for the mode again when
 * the player record has left Swimming while this component is still on.
 */
#include "game/player/PlayerSwimmingController.h"

#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/WaterAreaColliderController.h"

namespace game {

// For a volume centred at y 8 with extent 2 the top is 10: at 9.95 a climb becomes 0, at 9.8 it
// passes. Zero and downward input return early, so diving from the surface works.
float PlayerSwimmingController::AllowedClimb(float climb) const {
    if (!waterCollider || climb <= 0.0f) return climb;
    const Bounds b = waterCollider->bounds();
    const float top = b.center.y + b.extents.y;
    return transform()->position().y > top - 0.1f ? 0.0f : climb;
}

void PlayerSwimmingController::Turn(PlayerAdvanceController& hub) {
    hub.TurnToRigidBodyDirection(rigidBodyVelocityRotationThreashhold, false, rotationSpeed);
}

void PlayerSwimmingController::AfterLateStep() {
    // A disabled component must not ask for the mode it has just left.
    if (!isActiveAndEnabled()) return;
    auto* objects = GameObjectsContainer::Instance();
    CurrentPlayerStruct* record = objects ? objects->CurrentPlayer() : nullptr;
    if (!record || record->State() == CurrentPlayerStateEnum::Swimming) return;
    // Still in the water the player entered: waterCollider stays that water's volume.
    WaterAreaColliderController::RequestSwimmingMode(true);
}

void PlayerSwimmingController::OnDisable() {
    PlayerFreeMovementController::OnDisable();
    // An exception from the animator is logged and does not leave OnDisable; the base's own
    // clean-up has already run.
    try {
        UnitAnimator* unit = animator();
        if (unit && unit->animator) unit->animator->SetBool("IsSwimming", false);
    } catch (const std::exception& e) {
        Log::Error(this, "{}", e.what());
    }
}

static Registrar reg([] {
    using C = PlayerSwimmingController;
    Class<C, PlayerFreeMovementController>("PlayerSwimmingController")
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("waterCollider", &C::waterCollider);
});

}  // namespace game
