/*
 * Throws whatever enters the ramp into the air, by a different route for vehicles and for the
 * player on foot. A vehicle gets its upward speed at once. For the player, DoHighJump starts slow
 * motion and schedules a callback, which calls LaunchPlayer and pays the cash if the launch took
 * place. All ramps share one static counter of how many are enabled.
 */
#include "game/world/HighRampJumpController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/player/PlayerMovement.h"

namespace game {

int HighRampJumpController::currentJumpPlateformsActive = 0;

void HighRampJumpController::OnEnable() { ++currentJumpPlateformsActive; }
void HighRampJumpController::OnDisable() { --currentJumpPlateformsActive; }

void HighRampJumpController::DoHighJump(ObjectTypeToGetTrigger type, GameObject* triggered) {
    if (!triggered) return;
    if (type == ObjectTypeToGetTrigger::PlayerVehicle) {
        // A velocity change ignores mass, so a `forceToAdd` of 15 adds 15 m/s upwards to a light
        // bike and a heavy truck alike.
        if (auto* body = triggered->GetComponent<Rigidbody>())
            body->AddForce(Vector3::up() * forceToAdd, ForceMode::VelocityChange);
        return;
    }
    if (type != ObjectTypeToGetTrigger::Player) return;
    if (auto* time = TimeManager::Instance()) time->DoSlowmotion(slowmoTime);
    auto* routines = CoroutineExtensions::Instance();
    if (!Check(routines != nullptr, this, "DoHighJump: no CoroutineExtensions in the scene")) return;
    // The callback runs later, when the ramp or the player may be gone, so it holds references and
    // tests both again instead of capturing raw pointers.
    Ref<HighRampJumpController> self(this);
    Ref<GameObject> player(triggered);
    // Waits in real time, so the slow motion just started does not stretch the delay.
    routines->ReturnEventAfterTime_RealTime(jumpWaitTime, [self, player] {
        HighRampJumpController* ramp = self.get();
        GameObject* target = player.get();
        // A refused launch ends here, before any cash is paid.
        if (!ramp || !target || !ramp->LaunchPlayer(target)) return;
        if (auto* game = GameController::Instance())
            game->CashPickUp(kJumpCash);
        else
            LumenDebugExtensions::LogDebug("DoHighJump: no GameController to pay the ramp's cash", ramp);
    });
}

bool HighRampJumpController::LaunchPlayer(GameObject* player) {
    const Vector3 spot = transform()->position();
    auto moveToRamp = [&] {
        player->transform()->SetPosition(spot);
        // Transform and body are both moved, so that the physics body does not stay behind at the
        // old spot.
        if (auto* body = player->GetComponent<Rigidbody>()) body->SetPosition(spot);
    };
    auto* movement = player->GetComponent<PlayerMovement>();
    // A player being carried towards a target is not launched by the movement controller; the
    // shooting controller below is still tried.
    if (movement && movement->isActiveAndEnabled() && !movement->isMovingTowardsTarget &&
        !movement->isSlashingTowardsTarget) {
        moveToRamp();
        movement->ForcedJump(forceToAdd);
        return true;
    }
    auto* shooting = player->GetComponent<PlayerShootingController>();
    if (shooting && shooting->isActiveAndEnabled()) {
        moveToRamp();
        shooting->ForcedJump(forceToAdd);
        return true;
    }
    // Neither controller could take the jump, and the player has not been moved.
    return false;
}

static Registrar reg([] {
    using C = HighRampJumpController;
    Class<C, Behaviour>("HighRampJumpController")
        .Field("forceToAdd", &C::forceToAdd)
        .Field("slowmoTime", &C::slowmoTime)
        .Field("jumpWaitTime", &C::jumpWaitTime)
        .Method("DoHighJump", &C::DoHighJump);
});

}  // namespace game
