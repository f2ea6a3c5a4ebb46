/*
 * Describes the AI character's hub to the engine's reflection, tying each field name to its
 * member. There is no play-time logic here; the registration is handed to a static Registrar,
 * outside any call from the game. The header only forward-declares the component types, so their
 * full definitions are included here.
 */
#include "game/core/state/AICharacterScriptsContainer.h"

#include "engine/core/Reflect.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/AIDriveVehicle.h"
#include "game/ai/characters/AIShootingController.h"
#include "game/ai/characters/ExtraRidingGadgetsController.h"
#include "game/ai/characters/GadgetsIKController.h"
#include "game/ai/characters/RagdollDataContainer.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/combat/damage/ParticleEffectsController.h"
#include "game/core/state/HandWeaponsContainer.h"

namespace game {

// Being static, the name reg stays private to this source file, so other files can each have their
// own.
static Registrar reg([] {
    using C = AICharacterScriptsContainer;
    // The base named here must match the C++ base. Its five shared references are registered with
    // CharacterScriptsContainer and are not repeated. The quoted names are plain strings that do
    // not follow a renamed member, so keep both in step, odd spellings included.
    Class<C, CharacterScriptsContainer>("AICharacterScriptsContainer")
        .Field("aICharacterMovementController", &C::aICharacterMovementController)
        .Field("aIAdvanceController", &C::aIAdvanceController)
        .Field("distanceFromPlayerController", &C::distanceFromPlayerController)
        .Field("enemyAI", &C::enemyAI)
        .Field("aIShootingController", &C::aIShootingController)
        .Field("extraRidingGadgetsController", &C::extraRidingGadgetsController)
        .Field("aiDriveVehicle", &C::aiDriveVehicle)
        .Field("ragdollDataContainer", &C::ragdollDataContainer)
        .Field("gadgetsIKController", &C::gadgetsIKController)
        .Field("particleEffectsController", &C::particleEffectsController)
        .Field("rootTransformFroRagdol", &C::rootTransformFroRagdol)
        .Field("pelvisTransform", &C::pelvisTransform)
        .Field("shadowTransform", &C::shadowTransform)
        .Field("gunsParentTransform", &C::gunsParentTransform)
        .Field("wayPointGroup", &C::wayPointGroup)
        .Field("handWeaponsContainer", &C::handWeaponsContainer);
});

}  // namespace game
