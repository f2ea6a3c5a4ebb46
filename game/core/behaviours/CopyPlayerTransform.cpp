/*
 * Closes part of the gap to the current player's position and rotation each frame. The player is
 * looked up anew every time, so no reference outlives a change of character. With no player the
 * object stays put.
 */
#include "game/core/behaviours/CopyPlayerTransform.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

void CopyPlayerTransform::Update() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return;
    if (doUseRigidBodySpeed) {
        Rigidbody* body = hub->_rigidBody.get();
        if (!body) return;
        // Overwrites both rate fields. A player at rest gives rate 0, which leaves the object
        // where it is.
        positionSpeed = rotationSpeed = body->velocity().magnitude();
    }
    Transform* self = transform();
    Transform* player = hub->transform();
    const float dt = Time::deltaTime();
    // Rate 2 in a 0.02 s frame covers 4% of the gap. The clamp keeps a long frame from
    // overshooting.
    self->SetPosition(
        Vector3::Lerp(self->position(), player->position(), std::clamp(dt * positionSpeed, 0.0f, 1.0f)));
    self->SetRotation(
        Quaternion::Slerp(self->rotation(), player->rotation(), std::clamp(dt * rotationSpeed, 0.0f, 1.0f)));
}

static Registrar reg([] {
    using C = CopyPlayerTransform;
    Class<C, Behaviour>("CopyPlayerTransform")
        .Field("positionSpeed", &C::positionSpeed)
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("doUseRigidBodySpeed", &C::doUseRigidBodySpeed);
});

}  // namespace game
