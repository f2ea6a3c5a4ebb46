/*
 * FixedUpdate blends the model's rotation a fraction of the way to its goal on each physics step,
 * so it turns fast at first and then settles. Start must have stored the goal for both cases
 * before that.
 */
#include "game/combat/guns/GunDirectionController.h"

#include "engine/core/Reflect.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"

namespace game {

void GunDirectionController::Start() {
    if (!transformToLookAt)
        if (auto* cameras = CM_CameraController::Instance()) transformToLookAt = cameras->cameraShootingPoint;
    defaultRotation = transform()->localRotation();
}

void GunDirectionController::FixedUpdate() {
    // With a fixed step of 0.02 s, t is 15 x 0.02 = 0.3, so about 0.34 of the angle remains after
    // three steps.
    const float t = rotationSpeed * Time::fixedDeltaTime();
    auto* objects = GameObjectsContainer::Instance();
    auto* state = GameStateController::Instance();
    const bool flying = objects && objects->CurrentPlayer()->State() == CurrentPlayerStateEnum::Flying;
    if ((flying || (state && state->isAiming)) && transformToLookAt) {
        const Vector3 to = transformToLookAt->position() - transform()->position();
        // A target at the model's own position gives no direction to look along, so the rotation
        // is kept.
        if (to.sqrMagnitude() > 1e-10f)
            transform()->SetRotation(
                Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(to, Vector3::up()), t));
    } else {
        // Done in local space, so the gun returns to its pose relative to its parent, however that
        // has turned.
        transform()->SetLocalRotation(Quaternion::Slerp(transform()->localRotation(), defaultRotation, t));
    }
}

static Registrar reg([] {
    using G = GunDirectionController;
    Class<G, Behaviour>("GunDirectionController")
        .Field("transformToLookAt", &G::transformToLookAt)
        .Field("rotationSpeed", &G::rotationSpeed);
});

}  // namespace game
