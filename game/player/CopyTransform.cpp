/*
 * Copies the target's pose in the late update, so moves made in the same frame's Update are
 * included; the offset does not turn with the target.
 */
#include "game/player/CopyTransform.h"

#include "engine/core/Reflect.h"

namespace game {

void CopyTransform::LateUpdate() {
    Transform* target = targetTransform.get();
    if (!target) return;
    transform()->SetPositionAndRotation(target->position() + positionOffset, target->rotation());
}

static Registrar reg([] {
    using C = CopyTransform;
    Class<C, Behaviour>("CopyTransform")
        .Field("targetTransform", &C::targetTransform)
        .Field("positionOffset", &C::positionOffset);
});

}  // namespace game
