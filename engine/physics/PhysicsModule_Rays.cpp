// The ray trees behind Physics ray queries and the wheels' suspension rays. Three sets, so a ray walks
// only what it may hit: static solids (the city: rebuilt when one comes or goes, refitted when one is
// moved by code), static triggers (walked only by rays that hit triggers) and bodies with the
// triggers riding them (refitted at the first ray after a step or a move, rebuilt every few refits). Item
// boxes are the broadphase's, so rays see exactly what Bullet's own walk would.
#include <cstring>

#include "engine/physics/detail/PhysicsModule.h"

namespace engine::detail {

namespace {

ItemBox BoxOf(const btCollisionObject* o) {
    const btBroadphaseProxy* h = o->getBroadphaseHandle();
    ItemBox b;
    for (int i = 0; i < 3; ++i) {
        b.min[i] = h->m_aabbMin[i];
        b.max[i] = h->m_aabbMax[i];
    }
    return b;
}

PhysicsModule::RayBox RayBoxOf(const btCollisionObject* o) {
    PhysicsModule::RayBox r;
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return r;
    r.x = o->getWorldTransform();
    r.half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    r.collider = static_cast<ColliderImpl*>(o->getUserPointer());
    r.layerBits = 1u << (r.collider->layer & 31);
    r.aligned = r.x.getBasis() == btMatrix3x3::getIdentity();
    return r;
}

}  // namespace

void PhysicsModule::NoteObjectChange(const ColliderImpl& c, bool membersChanged) {
    if (!c.object) return;
    if (c.object->getUserIndex() == kRoleStatic) {
        (membersChanged ? staticSolids_.changed : staticSolids_.moved) = true;
        return;
    }
    // A trigger may just have lost or found its body: both trigger sets look again.
    if (c.body) {
        (membersChanged ? bodySet_.changed : bodySet_.moved) = true;
        if (membersChanged) staticTriggers_.changed = true;
    } else {
        (membersChanged ? staticTriggers_.changed : staticTriggers_.moved) = true;
        if (membersChanged) bodySet_.changed = true;
    }
}

void PhysicsModule::UpdateRaySet(RaySet& set, RaySetKind kind) {
    // Bodies move every step: refitting keeps the tree's shape, which grows worse as they spread, so it
    // is rebuilt every few refits.
    if (set.moved && kind == RaySetKind::Bodies && ++set.refits >= kBodyRefitsPerBuild) set.changed = true;
    if (set.changed) {
        set.refits = 0;
        std::vector<const btCollisionObject*> objects;
        objects.reserve(set.objects.size());
        auto add = [&objects](const btCollisionObject* o) {
            if (o->getBroadphaseHandle()) objects.push_back(o);
        };
        if (kind == RaySetKind::Bodies) {
            for (const RigidbodyImpl* b : bodies_) {
                if (!b->inWorld) continue;
                add(b->body.get());
                for (const ColliderImpl* t : b->triggers)
                    if (t->objectIndex >= 0) add(t->object.get());
            }
        } else {
            const int role = kind == RaySetKind::StaticSolids ? kRoleStatic : kRoleTrigger;
            for (const ColliderImpl* c : objects_)
                if (!c->body && c->object->getUserIndex() == role) add(c->object.get());
        }
        std::vector<ItemBox> boxes(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) boxes[i] = BoxOf(objects[i]);
        // A body's trigger coming or going marks the static triggers too, and a static set rarely
        // changes in fact: the same members in the same order with the same boxes would build the very
        // same tree again, so the one in hand is kept.
        const bool same = set.asBuilt && objects == set.objects && boxes.size() == set.boxes.size() &&
                          std::memcmp(boxes.data(), set.boxes.data(), boxes.size() * sizeof(ItemBox)) == 0;
        set.objects.swap(objects);
        set.boxes.swap(boxes);
        if (!same) set.tree.Build(set.boxes);
        set.asBuilt = true;
    } else if (set.moved) {
        for (size_t i = 0; i < set.objects.size(); ++i) set.boxes[i] = BoxOf(set.objects[i]);
        set.tree.Refit(set.boxes);
        set.asBuilt = false;
    }
    if (kind != RaySetKind::Bodies) {
        set.exact.resize(set.objects.size());
        for (size_t i = 0; i < set.objects.size(); ++i) set.exact[i] = RayBoxOf(set.objects[i]);
    }
    set.changed = set.moved = false;
}

const PhysicsModule::RaySet& PhysicsModule::RaySetOf(RaySetKind kind) {
    RaySet& set = kind == RaySetKind::StaticSolids     ? staticSolids_
                  : kind == RaySetKind::StaticTriggers ? staticTriggers_
                                                       : bodySet_;
    if (set.changed || set.moved) UpdateRaySet(set, kind);
    return set;
}

}  // namespace engine::detail
