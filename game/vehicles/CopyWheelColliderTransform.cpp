#include "game/vehicles/CopyWheelColliderTransform.h"

#include "engine/core/Reflect.h"
#include "engine/physics/WheelCollider.h"

namespace game {

void CopyWheelColliderTransform::LateUpdate() {
    if (!wheelCollider) return;
    totalRotations += wheelCollider->rpm() / 60.0f * Time::deltaTime();
    // Only the fraction of a turn shows; taking it before the degrees keeps the angle within one turn.
    const float turn = totalRotations - Mathf::Floor(totalRotations);
    transform()->SetLocalRotation(Quaternion::Euler(turn * 360.0f, 0.0f, 0.0f));
}

static Registrar reg([] {
    using C = CopyWheelColliderTransform;
    Class<C, Behaviour>("CopyWheelColliderTransform")
        .Field("copyXPosition", &C::copyXPosition)
        .Field("copyYPosition", &C::copyYPosition)
        .Field("copyZPosition", &C::copyZPosition)
        .Field("wheelCollider", &C::wheelCollider)
        .Field("trargetPosition", &C::trargetPosition);
});

}  // namespace game
