/*
 * Answers the movement questions of walking characters with physics queries: ground underfoot,
 * obstacles ahead, ground ahead, and the velocity to ask for. Nothing is remembered between calls;
 * the wall probe's results live in the caller's slots and in the returned Wall. Trigger colliders
 * are ignored by all three queries.
 */
#include "game/ai/characters/WalkerProbes.h"

#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game::WalkerProbes {

bool Grounded(const GameObject* body, const CapsuleCollider* capsule, int groundMask) {
    if (!capsule) return true;  // nothing to fall with
    const Transform* t = body->transform();
    const Vector3 centre = t->TransformPoint(capsule->center);
    const float halfHeight = capsule->height * 0.5f;
    // Clearing the object's own layer bit keeps the capsule from counting itself as ground;
    // whatever else is on that layer is left out too.
    return Physics::CheckCapsule(centre, centre + Vector3::down() * (halfHeight - 0.1f), capsule->radius,
                                 groundMask & ~(1 << body->layer), QueryTriggerInteraction::Ignore);
}

Wall ProbeWall(const Transform* body, const CapsuleCollider* capsule, const Rigidbody* own,
               Vector3 moveDirection, float lookahead, Vector3 boxSize, int mask,
               std::vector<Collider*>& slots, GameObject* boxMesh) {
    Wall w;
    w.offset = moveDirection.sqrMagnitude() > 1e-10f ? moveDirection.normalized() * lookahead : Vector3();
    w.position = body->position() + (capsule ? capsule->center : Vector3()) + w.offset;
    std::fill(slots.begin(), slots.end(), nullptr);
    const auto hits =
        Physics::OverlapBox(w.position, boxSize, body->rotation(), mask, QueryTriggerInteraction::Ignore);
    for (Collider* h : hits) {
        // The slot count caps the result: with 4 slots and 6 foreign hits, 4 are kept and hitting
        // ends at 4.
        if (w.hitting >= static_cast<int>(slots.size())) break;
        if (own && h->attachedRigidbody() == own) continue;  // its own capsule
        slots[static_cast<size_t>(w.hitting++)] = h;
        if ((mask & (1 << h->gameObject()->layer)) != 0) w.spotted = true;
    }
    if (boxMesh) {
        boxMesh->transform()->SetPosition(w.position);
        boxMesh->transform()->SetRotation(body->rotation());
        boxMesh->transform()->SetLocalScale(boxSize);
    }
    return w;
}

bool DropAhead(const Transform* body, const CapsuleCollider* capsule, Vector3 moveDirection, float lookahead,
               int mask) {
    const float radius = capsule ? capsule->radius : 0.0f;
    const Vector3 dir = moveDirection.sqrMagnitude() > 1e-10f ? moveDirection.normalized() : Vector3();
    // Only the move's x part shifts the ray. It starts 0.3 m above the body's origin and is 1 m
    // long, so it finds ground down to 0.7 m below the origin.
    const Vector3 from =
        body->position() + Vector3(0, 0.3f, 0) + Vector3::right() * ((radius + lookahead) * dir.x);
    return !Physics::Raycast(from, Vector3::down(), 1.0f, mask, QueryTriggerInteraction::Ignore);
}

Vector3 MoveVelocity(const Rigidbody* body, Vector3 direction, float speed, bool held) {
    if (held) return Vector3::zero();
    // Adds one step of gravity to the present fall: -1 m/s with gravity -9.81 and a 0.02 s step
    // gives -1.196 m/s.
    const float vertical = body ? body->velocity().y + Physics::gravity().y * Time::fixedDeltaTime() : 0.0f;
    return Vector3(direction.x * speed, vertical, direction.z * speed);
}

}  // namespace game::WalkerProbes
