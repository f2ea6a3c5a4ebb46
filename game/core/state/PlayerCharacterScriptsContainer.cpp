/*
 * Tracks which playable character is the current player through one static reference shared by all
 * hubs. OnEnable claims that reference, stores a newly claimed hub as the permanent one in
 * GameObjectsContainer and hands its transform to the GameController; OnDestroy gives the claim
 * up. Instance() reads the reference, searches for a hub when it is empty, and as a last step asks
 * GameObjectsContainer for the permanent hub. Both collaborators may be absent, so their use is
 * guarded.
 */
#include "game/core/state/PlayerCharacterScriptsContainer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/CharacterIK.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/player/EmotsController.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerFlyingController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRagdollController.h"
#include "game/player/PlayerSwimmingController.h"
#include "game/player/RootMotionControllerAnimatorMove.h"
#include "game/player/RootMotionTransformController.h"
#include "game/player/WallClimbingController.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/DriveVehicle.h"

namespace game {

PlayerCharacterScriptsContainer* PlayerCharacterScriptsContainer::Instance() {
    if (!instance) {
        // A hub found by the search is also stored as the permanent one, so a later call can still
        // answer once the cached reference has gone empty. The game controller is not told here;
        // OnEnable does that.
        instance = FindObjectOfType<PlayerCharacterScriptsContainer>();
        if (instance)
            if (auto* objects = GameObjectsContainer::Instance())
                objects->SetPermanentPlayerCharacterScriptsContainer(instance.get());
    }
    // The fallback is returned without being cached, so the search above runs again on the next
    // call and a hub it finds takes precedence.
    if (!instance)
        if (auto* objects = GameObjectsContainer::Instance())
            return objects->permanentPlayerCharacterScriptsContainer();
    // Null is returned here only when no hub was cached or found and there is no
    // GameObjectsContainer to ask.
    return instance.get();
}

void PlayerCharacterScriptsContainer::UpdatePlayerCharacterScriptContainer(
    PlayerCharacterScriptsContainer* other) {
    // The permanent hub and the game controller keep their old values. Passing null empties the
    // record, so the next Instance() call searches again.
    instance = other;
}

void PlayerCharacterScriptsContainer::OnEnable() {
    if (!instance) {
        instance = this;
        if (auto* objects = GameObjectsContainer::Instance())
            objects->SetPermanentPlayerCharacterScriptsContainer(this);
    } else if (instance.get() != this) {
        // With A recorded, enabling B makes B both the record and the permanent hub and logs the
        // change; enabling B once more finds it already recorded and skips both branches.
        instance = this;
        if (auto* objects = GameObjectsContainer::Instance())
            objects->SetPermanentPlayerCharacterScriptsContainer(this);
        LumenDebugExtensions::LogError("Character Instance Changed To Other Player.", this);
    }
    // Runs also when this hub was already the record, so a character switched off and on again is
    // announced to the controller anew.
    if (auto* controller = GameController::Instance())
        controller->SetPlayerCharacterAtRunTime(transform());
    else
        LumenDebugExtensions::LogWarning("No game controller in the scene to make this character the player",
                                         this);
}

void PlayerCharacterScriptsContainer::OnDestroy() {
    // The reference would read empty by itself; clearing it keeps a later engine in the same process from
    // ever seeing this one.
    if (instance.get() == this) instance.reset();
}

static Registrar reg([] {
    using C = PlayerCharacterScriptsContainer;
    // The static instance is left out of the registered fields: it belongs to no single hub and is
    // set at run time.
    Class<C, Behaviour>("PlayerCharacterScriptsContainer")
        .Field("animator", &C::animator)
        .Field("unitAnimator", &C::unitAnimator)
        .Field("_rigidBody", &C::_rigidBody)
        .Field("capsuleCollider", &C::capsuleCollider)
        .Field("healthSystem", &C::healthSystem)
        .Field("totalNumberOfAnimatorLayers", &C::totalNumberOfAnimatorLayers)
        .Field("playerAdvanceController", &C::playerAdvanceController)
        .Field("playerMovement", &C::playerMovement)
        .Field("playerCombat", &C::playerCombat)
        .Field("shootingController", &C::shootingController)
        .Field("playerFlyingController", &C::playerFlyingController)
        .Field("weaponSelector", &C::weaponSelector)
        .Field("unitState", &C::unitState)
        .Field("characterIK", &C::characterIK)
        .Field("wallClimbingController", &C::wallClimbingController)
        .Field("grapplingComponent", &C::grapplingComponent)
        .Field("cycleCharacterIKController", &C::cycleCharacterIKController)
        .Field("playerRagdollController", &C::playerRagdollController)
        .Field("rootMotionTransformController", &C::rootMotionTransformController)
        .Field("rootMotionControllerAnimatorMove", &C::rootMotionControllerAnimatorMove)
        .Field("playerSwimmingController", &C::playerSwimmingController)
        .Field("emotsController", &C::emotsController)
        .Field("transformForPistalAngleCalculation", &C::transformForPistalAngleCalculation)
        .Field("driveVehicle", &C::driveVehicle)
        .Field("cameraConfig", &C::cameraConfig)
        .Field("glidderObject", &C::glidderObject)
        .Field("lightWeaponBone", &C::lightWeaponBone)
        .Field("grapplingHandReference", &C::grapplingHandReference)
        .Field("grapplingLineRenderer", &C::grapplingLineRenderer)
        .Field("mobilePhoneMesh", &C::mobilePhoneMesh)
        .Field("jetPackGameobject", &C::jetPackGameobject)
        .Field("urine_pee_GameObject", &C::urine_pee_GameObject);
});

}  // namespace game
