/*
 * Switches a wreck piece between two states, parked and loose, around one stored local pose. Awake
 * stores the pose unless Reset already has, and enabling the piece then parks it there. For a
 * blast, MakeItReadyForBlast comes first and AddExplosionForce second, since a kinematic body does
 * not respond to forces.
 */
#include "game/vehicles/TransformStateReinitializerOnEnable.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void TransformStateReinitializerOnEnable::Reset() {
    initialPosition = transform()->localPosition();
    initialRotation = transform()->localRotation();
    if (!rigidbodyrigidbody) rigidbodyrigidbody = GetComponent<Rigidbody>();
    stored_ = true;
}

void TransformStateReinitializerOnEnable::Awake() {
    // A piece set up in data without its pose keeps the place the template gives it.
    if (!stored_) Reset();
}

void TransformStateReinitializerOnEnable::OnEnable() { ResetTransforms(); }

void TransformStateReinitializerOnEnable::ResetTransforms() {
    // Made kinematic before the move, so physics no longer drives the piece once it is back in
    // place.
    if (rigidbodyrigidbody) rigidbodyrigidbody->SetIsKinematic(true);
    transform()->SetLocalPosition(initialPosition);
    transform()->SetLocalRotation(initialRotation);
}

// The pose is restored before the body is released, so the piece starts its flight from its place
// in the wreck. A piece without a body is only repositioned.
void TransformStateReinitializerOnEnable::MakeItReadyForBlast() {
    transform()->SetLocalPosition(initialPosition);
    transform()->SetLocalRotation(initialRotation);
    if (rigidbodyrigidbody) {
        rigidbodyrigidbody->SetIsKinematic(false);
        rigidbodyrigidbody->useGravity = true;
    }
}

void TransformStateReinitializerOnEnable::AddExplosionForce(float power, Vector3 explosionPos, float radius) {
    if (rigidbodyrigidbody) rigidbodyrigidbody->AddExplosionForce(power, explosionPos, radius, 3.0f);
}

static Registrar reg([] {
    using T = TransformStateReinitializerOnEnable;
    Class<T, Behaviour>("TransformStateReinitializerOnEnable")
        .Field("rigidbodyrigidbody", &T::rigidbodyrigidbody);
});

}  // namespace game
