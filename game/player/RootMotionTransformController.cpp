/*
 * Moves the offset and turn that an animated child has gathered into the root above it.
 * FixedUpdate and LateUpdate share Apply, which checks both root motion switches first;
 * ResetAnimatorLocalPosition skips the switches and folds the position only. All of them work on
 * the animator that Awake looks up when none is set.
 */
#include "game/player/RootMotionTransformController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"

namespace game {

void RootMotionTransformController::FoldIntoParent(Transform* child, Transform* root, bool rotation) {
    if (!child || !root || child == root) return;
    const Vector3 local = child->localPosition();
    if (local.sqrMagnitude() >= 1e-10f) {
        root->SetPosition(root->TransformPoint(local));
        child->SetLocalPosition(Vector3::zero());
    }
    if (!rotation) return;
    if (std::fabs(Quaternion::Dot(child->localRotation(), Quaternion::identity())) <= 0.999999f) {
        // Read before the root turns: the child's world rotation is the root's times its own local
        // one, so reading it afterwards would count the local turn twice.
        const Quaternion world = child->rotation();
        root->SetRotation(world);
        child->SetLocalRotation(Quaternion::identity());
    }
}

void RootMotionTransformController::Awake() {
    if (_animator) return;
    // The search also returns components on this object itself; those are passed over, since
    // FoldIntoParent does nothing when child and root are the same.
    for (Animator* a : GetComponentsInChildren<Animator>())
        if (a->gameObject() != gameObject()) {
            _animator = a;
            break;
        }
}

void RootMotionTransformController::Apply() {
    Animator* animator = _animator.get();
    if (!applyRootMotion || !animator || !animator->applyRootMotion) return;
    FoldIntoParent(animator->transform(), transform(), true);
}

void RootMotionTransformController::ResetAnimatorLocalPosition() {
    if (Animator* animator = _animator.get()) FoldIntoParent(animator->transform(), transform(), false);
}

void RootMotionTransformController::FixedUpdate() { Apply(); }
void RootMotionTransformController::LateUpdate() { Apply(); }

static Registrar reg([] {
    using R = RootMotionTransformController;
    Class<R, Behaviour>("RootMotionTransformController")
        .Field("applyRootMotion", &R::applyRootMotion)
        .Field("_animator", &R::_animator)
        .Method("ResetAnimatorLocalPosition", &R::ResetAnimatorLocalPosition);
});

}  // namespace game
