#pragma once
// The player's component hub, on the root of each playable character: the references the player's
// components reach each other through, and the record of which character is the player.
//
// The player is the hub that became active last: each time a hub's object is enabled it becomes
// Instance() (with a logged line when it replaces another) and the game controller moves the camera and
// the current-player record onto it. Instance() otherwise searches the loaded scenes once, and while no
// active hub is found falls back to the last known one (GameObjectsContainer's permanent hub), which keeps
// answering while the player's object is inactive.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class CapsuleCollider;
class LineRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class CM_CameraConfig;
class CharacterIK;
class CycleCharacterIKController;
class DriveVehicle;
class EmotsController;
class Grappling;
class HealthSystem;
class PlayerAdvanceController;
class PlayerCombat;
class PlayerFlyingController;
class PlayerMovement;
class PlayerRagdollController;
class PlayerShootingController;
class PlayerSwimmingController;
class RootMotionControllerAnimatorMove;
class RootMotionTransformController;
class UnitAnimator;
class UnitState;
class WallClimbingController;
class WeaponSelector;

class PlayerCharacterScriptsContainer : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<UnitAnimator> unitAnimator;
    Ref<Rigidbody> _rigidBody;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<HealthSystem> healthSystem;
    int totalNumberOfAnimatorLayers = 10;  ///< layers of the player's animator; default 10

    Ref<PlayerAdvanceController> playerAdvanceController;
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerCombat> playerCombat;
    Ref<PlayerShootingController> shootingController;
    Ref<PlayerFlyingController> playerFlyingController;
    Ref<WeaponSelector> weaponSelector;
    Ref<UnitState> unitState;
    Ref<CharacterIK> characterIK;
    Ref<WallClimbingController> wallClimbingController;
    Ref<Grappling> grapplingComponent;
    Ref<CycleCharacterIKController> cycleCharacterIKController;
    Ref<PlayerRagdollController> playerRagdollController;
    Ref<RootMotionTransformController> rootMotionTransformController;
    Ref<RootMotionControllerAnimatorMove> rootMotionControllerAnimatorMove;
    Ref<PlayerSwimmingController> playerSwimmingController;
    Ref<EmotsController> emotsController;

    Ref<Transform> transformForPistalAngleCalculation;
    Ref<DriveVehicle> driveVehicle;
    Ref<CM_CameraConfig> cameraConfig;  ///< where the camera follows and looks on this character
    Ref<GameObject> glidderObject;
    Ref<Transform> lightWeaponBone;  ///< the hand bone that carries light weapons and thrown projectiles
    Ref<Transform> grapplingHandReference;
    Ref<LineRenderer> grapplingLineRenderer;
    Ref<GameObject> mobilePhoneMesh;
    Ref<GameObject> jetPackGameobject;
    Ref<GameObject> urine_pee_GameObject;

    /// The current player hub (see above); null when no player exists and none was ever known.
    static PlayerCharacterScriptsContainer* Instance();
    /// Makes `other` the current hub (nothing else).
    static void UpdatePlayerCharacterScriptContainer(PlayerCharacterScriptsContainer* other);

    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline Ref<PlayerCharacterScriptsContainer> instance;
};

}  // namespace game
