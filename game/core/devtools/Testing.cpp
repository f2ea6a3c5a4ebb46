/*
 * Turns the object to face its target each frame, then sets the body's velocity along the object's
 * own axes, so W heads for the target and S away from it.
 */
#include "game/core/devtools/Testing.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

void Testing::TurnToTarget(bool doForcefully) {
    Transform* t = target.get();
    if (!t) return;
    Vector3 d = t->position() - transform()->position();
    d.y = 0.0f;
    // With the height removed, a target straight above or below leaves no direction to look in, so
    // the rotation stays.
    if (d.sqrMagnitude() < 1e-8f) return;
    const Quaternion goal = Quaternion::LookRotation(d);
    // The unforced turn covers a fraction of the remaining angle: 10 * 3 * 0.02 = 0.6 at a 0.02 s
    // step.
    transform()->SetRotation(doForcefully ? goal
                                          : Quaternion::Lerp(transform()->rotation(), goal,
                                                             rotationSpeed * 3.0f * Time::fixedDeltaTime()));
}

void Testing::Update() {
    TurnToTarget(true);
    Rigidbody* rb = rigidbody.get();
    if (!rb) return;
    const Transform* t = transform();
    const float k = Time::deltaTime() * speed;
    // Each call replaces the velocity, so the last held key in this order wins: W with A moves
    // left only.
    if (Input::GetKey(KeyCode::D)) rb->SetVelocity(t->right() * k);
    if (Input::GetKey(KeyCode::W)) rb->SetVelocity(t->forward() * k);
    if (Input::GetKey(KeyCode::S)) rb->SetVelocity(t->forward() * -k);
    if (Input::GetKey(KeyCode::A)) rb->SetVelocity(t->right() * -k);
}

static Registrar reg([] {
    Class<Testing, DeveloperOnlyBehaviour>("Testing")
        .Field("target", &Testing::target)
        .Field("rigidbody", &Testing::rigidbody)
        .Field("speed", &Testing::speed)
        .Field("rotationSpeed", &Testing::rotationSpeed);
});

}  // namespace game
