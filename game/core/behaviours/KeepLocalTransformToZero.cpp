/*
 * Rewrites local position and rotation in each Update, undoing what moved the object before; local
 * scale is left alone.
 */
#include "game/core/behaviours/KeepLocalTransformToZero.h"

#include "engine/core/Reflect.h"

namespace game {

void KeepLocalTransformToZero::Update() {
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalRotation(Quaternion::identity());
}

static Registrar reg([] { Class<KeepLocalTransformToZero, Behaviour>("KeepLocalTransformToZero"); });

}  // namespace game
