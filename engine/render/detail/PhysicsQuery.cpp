#include "engine/render/detail/PhysicsQuery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine::detail {

bool PhysicsQueriesAvailable() { return true; }

bool RaycastPhysics(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RayHitInfo& hit) {
    if (direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0.0f)) return false;
    RaycastHit h;
    // Triggers are volumes of game logic, not surfaces: particles, shadows and cameras pass through them.
    if (!Physics::Raycast(origin, direction.normalized(), h, maxDistance, layerMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.gameObject = h.collider ? h.collider->gameObject() : nullptr;
    return true;
}

}  // namespace engine::detail
