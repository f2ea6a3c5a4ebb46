#pragma once
// On a character root whose animator sits on a child: in each physics step and again after each frame's
// updates, while applyRootMotion and while the animator applies root motion, the animator object's local
// offset and local turn become the root's position and rotation, and the animator object goes back to zero
// and identity.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class RootMotionTransformController : public Behaviour {
public:
    bool applyRootMotion = true;  ///< default on
    Ref<Animator> _animator;      ///< the animator of a child object; the first in the children when empty

    /// The position move alone, whatever the switches.
    void ResetAnimatorLocalPosition();

    /// Moves `root` by `child`'s local offset (when its squared length is 1e-10 or more) and zeroes it;
    /// with `rotation`, then turns `root` to `child`'s world rotation (when the local rotation is off the
    /// identity: dot 0.999999 or less) and sets the local rotation to identity.
    static void FoldIntoParent(Transform* child, Transform* root, bool rotation);

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Apply();
};

}  // namespace game
