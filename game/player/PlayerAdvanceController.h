#pragma once
// The player hub's switchboard, on the root of each playable character: which mode runs (on foot,
// shooting, flying, swimming, wall climbing), the web-target ray, the HUD's pending actions, the animator
// layer set and root-motion switch each mode asks for, the turning every mode uses, and death.
//
// Modes: on foot, shooting, wall climbing, flying and swimming; each entry also shows the HUD's control
// panel of its state and hides the others. Shooting: combat and ground locomotion off, the shooting
// controller on, the gun in hand shown (WeaponSelector::hideweapons false), state TPShootingMode, camera
// TPShootingSimpleCamera, root motion off. Every other mode hides the gun. Leaving shooting mode (or any
// other) for the ground: ground locomotion and combat on, state TPCombatMode, camera TPSimpleCamera
// following the character's camera config, gravity and root motion on.
//
// The web-target ray runs each physics step from the main camera along its forward, through trigger
// volumes: an accepted hit ("Wall" steep enough to climb, "Vehicle", "Enemy", "Drageable") becomes the
// target and allows a throw; a ray that hits nothing keeps the last target.
//
// Pending requests (health kit, urinating, cash, shout, emote) run in the first frame in which the unit
// state is one of HealthSystem::PlayerHealthRefillStates. After each frame's updates the requested layers
// (weight 1 for layersToEnable, 0 for every other layer from 1 up), the "PlayerState" integer and the
// root-motion switch are applied.
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerCharacterScriptsContainer;
class UnitAnimator;

class PlayerAdvanceController : public Behaviour {
public:
    Event<> onDeathEvent;                     ///< nothing raises it
    RaycastHit hit;                           ///< the last web-target ray hit
    Ref<Transform> currentlyHittedTransform;  ///< the web target; replaced only by a later accepted hit
    Vector3 hittedPosition;                   ///< world point of that hit
    Vector3 hittedNormal;                     ///< surface normal of that hit
    bool webTargetInSight = false;            ///< this step's ray is on a target the web accepts
    bool doHealthRefillOnNextUpdate = false;
    bool doUrinateOnNextUpdate = false;
    bool doThrowCashOnNextUpdate = false;
    bool doShoutOnNextUpdate = false;
    bool doPlayEmotOnNextUpdate = false;
    float maxWaitTimeBetweenCollision = 3.0f;  ///< s between contacts that may bump
    float lastCollisionTime = -1000.0f;        ///< game time of the last contact looked at
    /// Unit states in which the player reacts to bumping into an enemy.
    std::vector<UNITSTATE> BumpedStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN};
    Vector3 dragableHittedPosition, dragableHittedNormal;  ///< copied when the web is thrown at an object
    Ref<Rigidbody> rigidbodyOfHittedDragable;              ///< the body being pulled
    bool layerWeightSetted = true;  ///< false: apply the requested layers after this frame's updates
    CurrentPlayerStateEnum stateToSetToAnimator = CurrentPlayerStateEnum::TPCombatMode;  ///< "PlayerState"
    bool doApplyRootMotion = true;    ///< applied with the layers
    std::vector<int> layersToEnable;  ///< animator layers of the active mode

    UnitAnimator* UnitAnimatorInstance();
    Rigidbody* rb();

    // ---- modes ----
    void EnableShootingMode();
    void DisableShootingMode();
    void EnableFlyingMode();
    void DisableFlyingMode();
    void EnableSwimmingMode();
    void DisableSwimmingMode();
    /// Wall climbing (after a web hit on a wall): combat and ground locomotion off, the climbing
    /// component on, state WallClimbing, camera TPWallClimbing, the climbing controls, root motion on,
    /// gravity off. Without a hub only the state, camera and controls change (with an error logged).
    void EnableClimbingMode();
    /// Back on foot from the wall: combat and ground locomotion on, climbing off, state TPCombatMode,
    /// camera TPSimpleCamera following the character, the on-foot controls, unit state IDLE, root motion
    /// and gravity on.
    void DisableClimbingMode();
    /// The web anchored on a wall: 0.15 s later the trigger "IsWebHittedWall" and, unless already
    /// climbing, EnableClimbingMode.
    void WebHittedToWall();
    /// The web anchored on an enemy, a vehicle or a draggable object: 0.15 s later "IsWebHittedObject",
    /// 0.5 s later three small pushes and a final one toward the player (velocity changes, one per frame
    /// end), 0.15 s later the rope comes down. A target without a rigid body only takes the rope down.
    void WebHittedToDrageable();
    /// No effect: vehicle entry switches the vehicle states itself.
    void EnableDrivingMode() {}

    /// The one switch of the player's root motion (the hub animator's applyRootMotion).
    virtual void SetApplyRootMotion(bool value);
    /// Asks for the requested layers to be applied after this frame's updates.
    void UpdateLayers() { layerWeightSetted = false; }

    // ---- turning; directions with length 1e-5 or less count as zero ----
    /// Faces the direction about the vertical axis only; at once or blended by turnSpeed x 3 x fixed step.
    void TurnToTargetDirection(Vector3 targetDirection, bool doForcefully, float turnSpeed);
    void TurnToTargetDirection(Transform* target, bool doForcefully, float turnSpeed);
    void TurnTowardsCameraDirection(bool doForcefully, float turnSpeed);
    /// Blends toward the body's velocity when threshold < vx^2 + vz^2.
    void TurnToRigidBodyDirection(float rigidBodyVelocityRotationThreashhold, bool doForcefully,
                                  float turnSpeed);
    /// As TurnToTargetDirection, keeping pitch and roll.
    void TurnToTargetDirectionFlying(Vector3 targetDirection, bool doForcefully, float turnSpeed);
    void TurnToRigidBodyDirectionFlying(float rigidBodyVelocityRotationThreashhold, bool doForcefully,
                                        float turnSpeed);

    /// The player died (from the health store): wasted panel, and the scene restarts 5 real seconds later.
    virtual void Death(bool isDamageByPlayer);
    /// The vehicle the player sits in is destroyed: the player dies and falls out as a ragdoll 1 m above
    /// `positionToSet`, and the ride ends.
    void PlayerDeathInCar(Vector3 positionToSet);
    /// Has no effect: bumping into a car is the car's to handle.
    void BumpedIntoCar() {}

    /// Applies `layers` when a layer request is pending (see above).
    void AnimationLayerSetter(const std::vector<int>& layers);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    /// The player bumped into an AI character: a stagger toward the side the player came from (12 right of
    /// the other's facing, 11 left, 13 behind or straight ahead), "HitIndexBumped" = hitIndexBumped, unit
    /// state BumpedIntoCharacter and the bump sound.
    void BumpedIntoCharacter(Transform* target, int hitIndexBumped);

private:
    PlayerCharacterScriptsContainer* Hub() const;
    void EnterGroundMode(bool clearGun);
    void WebTargetRay();
    void SetRotation(Quaternion q);
    Ref<UnitAnimator> _unitAnimator;
    Ref<Rigidbody> _rb;
};

}  // namespace game
