#pragma once
// Engine-private: the Bullet result callbacks behind Physics queries and the wheels' suspension rays.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/detail/PhysicsModule.h"

namespace engine::detail {

/// Which objects and colliders a query may report.
struct QueryFilter {
    uint32_t layerMask = ~0u;
    bool hitTriggers = true;
    const RigidbodyImpl* skipBody = nullptr;  ///< a body (and the triggers riding it) to look through

    bool Accepts(const btCollisionObject* o) const {
        const int role = o->getUserIndex();
        if (role == kRoleNone || (role == kRoleTrigger && !hitTriggers)) return false;
        if ((static_cast<uint32_t>(o->getUserIndex2()) & layerMask) == 0) return false;
        return !skipBody || PhysicsModule::BodyOf(o) != skipBody;
    }
    /// The collider hit, when its own layer passes the mask (bodies hold colliders of several layers).
    ColliderImpl* Resolve(const btCollisionObject* o, int childIndex) const {
        ColliderImpl* c = PhysicsModule::ColliderAt(o, childIndex);
        if (!c || ((1u << (c->layer & 31)) & layerMask) == 0) return nullptr;
        return c;
    }
};

/// Child index (compounds) or triangle index (meshes) of a hit.
inline int PartOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

/// Bullet's GJK ray cast loses centimetres on large boxes (a road, a 1 km floor), enough to shake a
/// suspension; hits on boxes and spheres are recomputed exactly. False when the exact ray misses,
/// which includes rays starting inside the shape. Other shapes keep Bullet's answer.
bool ExactRayHit(const btCollisionObject* o, int part, const btVector3& from, const btVector3& to,
                 btScalar& fraction, btVector3& normal);

/// Casts a ray through the module's ray trees (static triggers only when the filter takes triggers) so
/// boxes and spheres get the exact test (cheaper and truer than Bullet's GJK cast); other shapes go
/// through Bullet's per-shape test. `all`: every accepted collider (nearest hit each); otherwise only
/// the nearest one.
void CastRay(PhysicsModule& module, const btVector3& from, const btVector3& to, const QueryFilter& filter,
             bool all, std::vector<RayHit>& out);

}  // namespace engine::detail
