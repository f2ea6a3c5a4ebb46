// PlayerAdvanceController: what happens to the player when the vehicle it sits in is destroyed.
#include "game/combat/damage/HealthSystem.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerRagdollController.h"
#include "game/vehicles/DriveVehicle.h"

namespace game {

void PlayerAdvanceController::PlayerDeathInCar(Vector3 positionToSet) {
    PlayerCharacterScriptsContainer* hub = Hub();
    // Twice the maximum exceeds even full health: with MaxHp 100 the player loses 200.
    if (hub && hub->healthSystem)
        hub->healthSystem->SubstractHealth(2.0f * static_cast<float>(hub->healthSystem->MaxHp), false);
    // Moves the player before the ragdoll starts and the parent link is cut, so both happen at the
    // raised point: (5, 0, 3) becomes (5, 1, 3).
    transform()->SetPosition(positionToSet + Vector3(0.0f, 1.0f, 0.0f));
    if (hub && hub->playerRagdollController) hub->playerRagdollController->EnableDeathFinalRagdoll();
    transform()->SetParent(nullptr, true);
    if (hub && hub->driveVehicle) hub->driveVehicle->PlayerDeathInCar();
}

}  // namespace game
