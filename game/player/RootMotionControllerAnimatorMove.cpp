/*
 * Hands the animator's motion to the parent in two ways: the position delta is added to the parent
 * directly, while the rotation delta passes through the animator object's local rotation and
 * reaches the parent through RootMotionTransformController::FoldIntoParent.
 */
#include "game/player/RootMotionControllerAnimatorMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/RootMotionTransformController.h"

namespace game {

void RootMotionControllerAnimatorMove::Awake() {
    if (!_animator) _animator = GetComponent<Animator>();
    if (!_parentTransform) _parentTransform = transform()->parent();
}

void RootMotionControllerAnimatorMove::OnAnimatorMove() {
    if (!applyRootMotion) return;
    Animator* animator = _animator.get();
    Transform* parent = _parentTransform.get();
    if (!animator || !parent) return;
    Transform* own = animator->transform();
    offset = animator->deltaPosition();
    parent->SetPosition(parent->position() + offset);
    rotationOffset = animator->deltaRotation();
    // Replaces the local rotation instead of adding to it. The fold below then turns the parent to
    // parent rotation x delta and puts this back to identity, so a turn is counted once.
    own->SetLocalRotation(rotationOffset);
    if (animator->applyRootMotion) RootMotionTransformController::FoldIntoParent(own, parent, true);
}

static Registrar reg([] {
    using R = RootMotionControllerAnimatorMove;
    Class<R, Behaviour>("RootMotionControllerAnimatorMove")
        .Field("applyRootMotion", &R::applyRootMotion)
        .Field("_animator", &R::_animator)
        .Field("_rigidBody", &R::_rigidBody)
        .Field("_parentTransform", &R::_parentTransform)
        .Field("movementSpeed", &R::movementSpeed)
        .Field("doUseRigidBody", &R::doUseRigidBody);
});

}  // namespace game
