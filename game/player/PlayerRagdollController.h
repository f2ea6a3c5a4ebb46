#pragma once
// Turns the player character into a physics ragdoll and back. A throw from a vehicle lies as a ragdoll
// for 3 s (slow motion, camera on the pelvis) and then stands up through the wake-up animation, whose end
// gives control back (EnableControls). At death the ragdoll is final. The pending stand-up is cancelled
// by a new throw (which arms its own) and by death; a dead player never stands up.
#include <vector>

#include "game/core/enums/VehicleType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerCharacterScriptsContainer;

class PlayerRagdollController : public Behaviour {
public:
    static constexpr float kRecoveryDelay = 3.0f;  ///< s a thrown player lies before standing up

    std::vector<Ref<Rigidbody>> Rigidbodys;  ///< the bones' bodies; kinematic while animated
    std::vector<Ref<Collider>> Colliders;    ///< the bones' colliders; disabled while animated
    Ref<Rigidbody> pelvis;                   ///< the root bone; the camera follows it as a ragdoll
    Vector3 fixedVelocity;                   ///< m/s for the pelvis at the next physics step
    bool updateVelocity = false;
    float _forceMultiplyer = 5.0f;  ///< vehicle speed to thrown pelvis speed
    bool ragdollInProgress = false;

    /// Throws the player from a vehicle: ragdoll, slow motion, camera on the pelvis, the pelvis given the
    /// vehicle's horizontal velocity x _forceMultiplyer (and 1 m/s up) when doAddForce; stands up 3 s later.
    void EnableRagdoll(VehicleType vehicleType, Rigidbody* vehicleRigidBody, bool doAddForce);
    /// The switch itself: unit state Ragdoll, bones physical, the animator, capsule and body off.
    void EnableRagdoll();
    /// The final ragdoll at death: no stand-up (a pending one is cancelled).
    void EnableDeathFinalRagdoll();
    /// As EnableDeathFinalRagdoll, for trying the ragdoll out.
    void EnableRagdollEditor();
    /// Stands up: bones back to animation at the pelvis's place, ground mode, the wake-up animation.
    /// Does nothing for a dead player.
    void DisableRagdoll();
    /// The wake-up animation is over: ground mode, this mode's layers, unit state IDLE.
    virtual void EnableControls();
    /// Ground locomotion, combat, climbing and shooting disabled.
    void DisableControls();
    void SetAnimatorLayer(const std::vector<int>& layersToEnable);
    /// The pelvis's velocity at the next physics step.
    void SetVelocity(Vector3 velocity);
    /// Cancels a pending stand-up (death calls it).
    void CancelRecovery();
    /// A stand-up is pending.
    bool recoveryPending() const { return static_cast<bool>(recovery_); }

    void FixedUpdate() override;

private:
    PlayerCharacterScriptsContainer* Hub() const;
    bool PlayerIsDead() const;
    void CameraOnPelvis();
    Coroutine RecoverAfter(float seconds);
    CoroutineHandle recovery_{};
    Vector3 pelvisRestLocalPosition_;  ///< the pelvis's local position in the standing rig
};

}  // namespace game
