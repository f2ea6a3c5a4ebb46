#pragma once
// Engine-private: the one ray query the renderer and the camera rig need from the physics part
// (particle collisions, blob shadows, camera collision), kept in one place so those parts need no
// physics headers.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

struct RayHitInfo {
    Vector3 point;
    Vector3 normal = Vector3::up();
    float distance = 0.0f;
    GameObject* gameObject = nullptr;
};

/// True when a physics world answers ray queries (always, now that the physics part is built in).
bool PhysicsQueriesAvailable();
/// The nearest non-trigger collider along the ray within maxDistance on the layers in `layerMask`.
bool RaycastPhysics(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RayHitInfo& hit);

}  // namespace engine::detail
