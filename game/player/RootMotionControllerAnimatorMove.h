#pragma once
// On an animator's object that sits under the character's root: takes the animator's root motion each
// time the animator reports it (OnAnimatorMove) and, while applyRootMotion, moves the parent by it: the
// frame's delta position goes onto the parent's position, the delta rotation becomes the animator object's
// local rotation, and then (while the animator itself applies root motion) any local offset and local turn
// of the animator object are folded into the parent, so the animator object stays at zero and identity.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class RootMotionControllerAnimatorMove : public Behaviour {
public:
    bool applyRootMotion = true;      ///< take the motion at all; default on
    Ref<Animator> _animator;          ///< the animator; this object's when empty at wake-up
    Ref<Rigidbody> _rigidBody;        ///< carried; not used
    Ref<Transform> _parentTransform;  ///< what is moved; this object's parent when empty at wake-up
    Vector3 offset;                   ///< the last delta position taken, world metres
    Quaternion rotationOffset;        ///< the last delta rotation taken
    float movementSpeed = 1.0f;       ///< carried; not used
    bool doUseRigidBody = false;      ///< carried; not used

    void Awake() override;
    void OnAnimatorMove() override;
};

}  // namespace game
