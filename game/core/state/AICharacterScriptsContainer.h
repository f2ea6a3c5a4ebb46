#pragma once
// The component hub on the root of every AI character.
#include "game/core/state/CharacterScriptsContainer.h"

namespace game {

class AICharacterMovementController;
class AIAdvanceController;
class DistanceFromPlayerController;
class EnemyAI;
class AIShootingController;
class ExtraRidingGadgetsController;
class AIDriveVehicle;
class RagdollDataContainer;
class GadgetsIKController;
class ParticleEffectsController;
class WayPointGroup;
class HandWeaponsContainer;

class AICharacterScriptsContainer : public CharacterScriptsContainer {
public:
    Ref<AICharacterMovementController> aICharacterMovementController;
    Ref<AIAdvanceController> aIAdvanceController;
    Ref<DistanceFromPlayerController> distanceFromPlayerController;
    Ref<EnemyAI> enemyAI;
    Ref<AIShootingController> aIShootingController;
    Ref<ExtraRidingGadgetsController> extraRidingGadgetsController;
    Ref<AIDriveVehicle> aiDriveVehicle;
    Ref<RagdollDataContainer> ragdollDataContainer;
    Ref<GadgetsIKController> gadgetsIKController;
    Ref<ParticleEffectsController> particleEffectsController;
    Ref<GameObject> rootTransformFroRagdol;  ///< the root of the character's ragdoll bones
    Ref<GameObject> pelvisTransform;
    Ref<GameObject> shadowTransform;
    Ref<GameObject> gunsParentTransform;  ///< where the character's guns hang
    Ref<WayPointGroup> wayPointGroup;     ///< the waypoints the character walks along
    Ref<HandWeaponsContainer> handWeaponsContainer;
};

}  // namespace game
