// Turning components into Bullet objects. A collider is one of:
//   - a member of its body's compound (solid collider on or below a Rigidbody),
//   - a static object of its own (solid collider without a body),
//   - a trigger object of its own (it rides its body, if it has one, by following its transform),
//   - a wheel (no Bullet object; the body's wheel list).
// Bodies keep one btRigidBody for their whole life, so joints and ignore lists stay valid; their
// compound is rebuilt when members change, and the body frame sits at the centre of mass.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine::detail {

namespace {

// Diagonal of R diag(i) R^T: a child's inertia seen in the body's axes.
btVector3 RotatedDiagonal(const btMatrix3x3& r, const btVector3& i) {
    // Each output entry weights the three inertias by the squares of one matrix row; off-diagonal
    // terms are dropped. A quarter turn about z has first row (0, -1, 0), so (1, 2, 3) becomes (2,
    // 1, 3).
    btVector3 out;
    for (int row = 0; row < 3; ++row)
        out[row] = r[row][0] * r[row][0] * i[0] + r[row][1] * r[row][1] * i[1] + r[row][2] * r[row][2] * i[2];
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------
void PhysicsModule::AddCollider(ColliderImpl& c) {
    if (c.registered) return;
    c.registered = true;
    // The serial is handed out at the first registration and kept through later ones; 0 means none
    // yet. Pair keys are built from serials with the lower one first, so it must not change while
    // a pair exists.
    if (c.serial == 0) c.serial = nextSerial_++;
    MarkPending(c);
}

// Only queues the collider; Flush builds it. The pending flag mirrors presence in the queue, so a
// collider changed several times before a flush is still listed once.
void PhysicsModule::MarkPending(ColliderImpl& c) {
    if (!c.registered || c.pending) return;
    c.pending = true;
    pendingColliders_.push_back(&c);
}

// Takes the collider out of the queue, the pair table and Bullet, in that order, and only then
// runs callbacks. With announce false the pairs end silently.
void PhysicsModule::RemoveCollider(ColliderImpl& c, bool announce) {
    if (!c.registered) return;
    c.registered = false;
    if (c.pending) {
        std::erase(pendingColliders_, &c);
        c.pending = false;
    }
    // The exits go out once the collider has left Bullet, so callbacks may do anything.
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            // The event has to be made here, before DetachCollider clears c.body, because EventOf
            // reads the body's object and velocity. A pair whose enter was never delivered gets no
            // exit.
            if (announce && it->second.announced) exits.push_back(EventOf(it->second, EventKind::Exit));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    DetachCollider(c);
    // The pairs are already erased at this point; Deliver looks up a pair only for enter and stay
    // events, so exits still go through.
    if (!exits.empty()) Deliver(exits, {});
}

void PhysicsModule::AddBody(RigidbodyImpl& b) {
    if (b.registered) return;
    b.registered = true;
    b.index = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    bodyOrderDirty_ = true;
    if (!b.pending) {
        b.pending = true;
        pendingBodies_.push_back(&b);
    }
}

// Takes the body out of the world but leaves its colliders registered: they are queued, and the
// next Flush gives them a new place.
void PhysicsModule::RemoveBody(RigidbodyImpl& b) {
    if (!b.registered) return;
    b.registered = false;
    if (b.pending) {
        std::erase(pendingBodies_, &b);
        b.pending = false;
    }
    // A constraint refers to both of its bodies, so it is dropped while this one is still in the
    // world, whichever end it is on. The dirty mark lets the joint be set up again later.
    for (JointImpl* j : joints_)
        if (j->a == &b || j->b == &b) {
            DropConstraint(*j);
            j->dirty = true;
        }
    if (b.inWorld) RemoveBodyFromWorld(b);
    // Its colliders look for a body again (one further up, or none: static).
    auto release = [this](ColliderImpl* c) {
        // The lists of b are being iterated by the callers of this lambda, so it touches only the
        // collider. Clearing body here also keeps the later DetachCollider from reaching into this
        // body again. A trigger keeps its Bullet object until it is rebuilt.
        c->body = nullptr;
        c->member = false;
        c->childIndex = -1;
        MarkPending(*c);
    };
    for (ColliderImpl* c : b.members) release(c);
    for (ColliderImpl* c : b.triggers) release(c);
    for (ColliderImpl* c : b.wheels) release(c);
    b.members.clear();
    b.triggers.clear();
    b.wheels.clear();
    auto empty = std::make_unique<btCompoundShape>();
    // The body gets the empty shape first, since the assignment below destroys the old compound.
    // With b.direct set it was pointing at a member's own shape, which must be let go as well.
    b.body->setCollisionShape(empty.get());
    b.compound = std::move(empty);
    b.direct = false;
    b.compoundDirty = true;
    std::erase(dirtyCompounds_, &b);
    // The index normally finds the entry without a search. Erasing keeps the order, so later
    // bodies move down by one: removing index 2 of five renumbers 3 and 4 to 2 and 3. If the index
    // does not match, the list is searched and fully renumbered.
    if (b.index >= 0 && b.index < static_cast<int>(bodies_.size()) &&
        bodies_[static_cast<size_t>(b.index)] == &b) {
        bodies_.erase(bodies_.begin() + b.index);
        for (size_t i = static_cast<size_t>(b.index); i < bodies_.size(); ++i)
            bodies_[i]->index = static_cast<int>(i);
    } else {
        std::erase(bodies_, &b);
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->index = static_cast<int>(i);
    }
    b.index = -1;
}

void PhysicsModule::MarkCompoundDirty(RigidbodyImpl& b) {
    // The flag alone does not prove that the body is queued: RemoveBody sets it while erasing the
    // body from the list. Both are checked, so that a body registered again still gets its
    // rebuild.
    if (b.compoundDirty &&
        std::find(dirtyCompounds_.begin(), dirtyCompounds_.end(), &b) != dirtyCompounds_.end())
        return;
    b.compoundDirty = true;
    dirtyCompounds_.push_back(&b);
}

void PhysicsModule::ForgetIgnores(const btCollisionObject* o) {
    // The predicate does work besides choosing entries: for each pair that names o, in either
    // position, it clears the other object's ignore entry, which would otherwise keep a pointer to
    // o.
    std::erase_if(ignores_,
                  [this, o](const std::pair<const btCollisionObject*, const btCollisionObject*>& p) {
                      if (p.first != o && p.second != o) return false;
                      const btCollisionObject* other = p.first == o ? p.second : p.first;
                      const_cast<btCollisionObject*>(other)->setIgnoreCollisionCheck(o, false);
                      return true;
                  });
}

void PhysicsModule::IgnoreCollision(ColliderImpl& a, ColliderImpl& b, bool ignore) {
    // Colliders still waiting in the queue have no current Bullet object, so they are built before
    // the lookup.
    Flush();
    btCollisionObject* oa = ObjectOf(a);
    btCollisionObject* ob = ObjectOf(b);
    // Ignoring works between whole Bullet objects, not single shapes. Colliders that share one
    // object have nothing to ignore between them.
    if (!oa || !ob || oa == ob) return;
    oa->setIgnoreCollisionCheck(ob, ignore);
    ob->setIgnoreCollisionCheck(oa, ignore);
    // Either order counts as the same pair. Dropping it first means repeated ignore calls leave
    // one entry, and turning the ignore off leaves none.
    std::erase_if(ignores_, [oa, ob](const auto& p) {
        return (p.first == oa && p.second == ob) || (p.first == ob && p.second == oa);
    });
    if (ignore) {
        ignores_.emplace_back(oa, ob);
        // An overlap that Bullet has already cached would keep its contact points, so it is
        // removed now. An object outside the world has no broadphase handle and no cached pair.
        if (oa->getBroadphaseHandle() && ob->getBroadphaseHandle())
            world_->getPairCache()->removeOverlappingPair(oa->getBroadphaseHandle(),
                                                          ob->getBroadphaseHandle(), dispatcher_.get());
    }
}

// ---------------------------------------------------------------------------------------------
// Flush: build what was added or changed
// ---------------------------------------------------------------------------------------------
void PhysicsModule::Flush() {
    // BuildCollider can deliver exits, and a callback may come back here, for instance through
    // IgnoreCollision. The nested call returns at once and the outer loop picks up whatever was
    // queued.
    if (flushing_ || (pendingBodies_.empty() && pendingColliders_.empty() && dirtyCompounds_.empty())) return;
    flushing_ = true;
    // Handling one batch can queue more, from ResolveSubtree or from callbacks, hence the loop.
    // Each queue is swapped into a local list so that those additions do not disturb the
    // iteration.
    while (!pendingBodies_.empty() || !pendingColliders_.empty()) {
        std::vector<RigidbodyImpl*> bodies;
        bodies.swap(pendingBodies_);
        for (RigidbodyImpl* b : bodies) {
            b->pending = false;
            if (!b->registered) continue;
            Transform* t = b->owner->transform();
            b->depth = BodyDepthOf(t);
            b->nested = HasBodyAbove(t);
            bodyOrderDirty_ = true;
            b->layer = b->owner->gameObject()->layer;
            b->detect = b->owner->detectCollisions;
            b->kinematic = b->owner->isKinematic();
            ApplyBodySettings(*b, lastDt_, true);
            // Mass, flags and pose are set before the body is added, because Bullet looks at the
            // static and kinematic flags when it takes a body in.
            ConfigureKinematic(*b, BodyPoseFromTransform(*b));
            AddBodyToWorld(*b);
            b->version = t->version();
            // Colliders below a new body may have been static or have belonged to a body further
            // up. They are queued here and built in this same round, since colliders are taken
            // after bodies.
            ResolveSubtree(*b);
            MarkCompoundDirty(*b);
        }
        std::vector<ColliderImpl*> colliders;
        colliders.swap(pendingColliders_);
        for (ColliderImpl* c : colliders) {
            c->pending = false;
            if (c->registered) BuildCollider(*c);
        }
    }
    std::vector<RigidbodyImpl*> dirty;
    // Compounds wait until the queues are empty, so a body that gained ten colliders is rebuilt
    // once for all of them. RebuildCompound clears the flag, so a body already rebuilt by
    // DetachCollider is skipped below.
    dirty.swap(dirtyCompounds_);
    for (RigidbodyImpl* b : dirty)
        if (b->registered && b->compoundDirty) RebuildCompound(*b);
    flushing_ = false;
}

void PhysicsModule::ResolveSubtree(RigidbodyImpl& b) {
    for (Collider* c : b.owner->GetComponentsInChildren<Collider>(false))
        MarkPending(PhysicsAccess::Impl(*c));
    // Joints on this object, and joints that name this body as their connected one, have to be set
    // up against the new body.
    for (JointImpl* j : joints_)
        if (j->owner->gameObject() == b.owner->gameObject() || j->owner->connectedBody.get() == b.owner)
            j->dirty = true;
}

// Walks up from the collider's own object to the nearest registered body. An unregistered
// Rigidbody is passed over and the search goes on above it; null means the collider stands alone.
RigidbodyImpl* PhysicsModule::FindBody(const Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) {
            RigidbodyImpl& bi = PhysicsAccess::Impl(*rb);
            if (bi.registered) return &bi;
        }
    return nullptr;
}

// Serves first builds and rebuilds alike: it detaches the collider from wherever it was, reads its
// settings afresh and then chooses one of the four kinds.
void PhysicsModule::BuildCollider(ColliderImpl& c) {
    // Both values are taken before DetachCollider, which resets objectIndex and member, and before
    // c.trigger is overwritten.
    const bool wasTrigger = c.trigger;
    const bool wasBuilt = c.objectIndex >= 0 || c.member;
    DetachCollider(c);
    Transform* t = c.owner->transform();
    c.fields = ReadShapeFields(c);
    c.layer = c.owner->gameObject()->layer;
    c.trigger = c.owner->isTrigger();
    c.version = t->version();
    c.scale = t->lossyScale();
    if (wasBuilt && wasTrigger != c.trigger) {
        // A trigger turned solid (or back) starts its pairs afresh, with the right kind of callback.
        std::vector<Event> exits;
        for (auto it = pairs_.begin(); it != pairs_.end();) {
            if (it->second.a == &c || it->second.b == &c) {
                if (it->second.announced) exits.push_back(EventOf(it->second, EventKind::Exit));
                it = pairs_.erase(it);
            } else {
                ++it;
            }
        }
        if (!exits.empty()) Deliver(exits, {});
        // An exit callback may have disabled or destroyed this collider; going on would put an
        // unregistered one back into the world.
        if (!c.registered) return;
    }
    RigidbodyImpl* body = FindBody(*c.owner);
    // A wheel without a body stays unattached. When a body appears above it, ResolveSubtree queues
    // it again.
    if (c.kind == ShapeKind::Wheel) {
        c.body = body;
        if (body) body->wheels.push_back(&c);
        return;
    }
    if (c.trigger || !body) {
        if (!BuildShape(c, c.scale, false)) return;
        // A trigger is listed with its body although it has its own Bullet object, so that
        // RemoveBody can release it to look for another one.
        c.body = c.trigger ? body : nullptr;
        if (c.body) c.body->triggers.push_back(&c);
        AddObject(c, c.trigger ? kRoleTrigger : kRoleStatic);
        return;
    }
    // No shape is built for a member here; RebuildCompound does that at the end of the flush,
    // together with the other members.
    c.body = body;
    c.member = true;
    body->members.push_back(&c);
    MarkCompoundDirty(*body);
}

void PhysicsModule::DetachCollider(ColliderImpl& c) {
    // Only static and trigger objects have an objectIndex of 0 or more; members and wheels skip
    // this step.
    if (c.objectIndex >= 0) RemoveObject(c);
    if (c.body) {
        RigidbodyImpl& b = *c.body;
        if (c.member) {
            std::erase(b.members, &c);
            c.member = false;
            c.childIndex = -1;
            // The compound must not keep pointing at this collider's shape.
            RebuildCompound(b);
        }
        std::erase(b.triggers, &c);
        std::erase(b.wheels, &c);
        c.body = nullptr;
    }
}

void PhysicsModule::AddObject(ColliderImpl& c, ObjectRole role) {
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    // CollectContacts reads the role from the user index to tell triggers from solid objects.
    o.setUserIndex(role);
    o.setUserPointer(&c);
    // The layer is stored as a single bit, so layer 3 becomes 8. A body stores the union of its
    // members' bits in the same slot.
    o.setUserIndex2(static_cast<int>(1u << (c.layer & 31)));
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (role == kRoleTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                              : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK));
    o.setWorldTransform(ShapeTransform(c));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    int group = 0, mask = 0;
    FilterOf(c.layer, true, group, mask);
    world_->addCollisionObject(&o, group, mask);
    // Static things sleep, so Bullet neither refreshes their bounds nor tests their pairs each step. A
    // new trigger is awake for one step to find what is already inside it, sleeping bodies included.
    o.forceActivationState(ISLAND_SLEEPING);
    c.objectIndex = static_cast<int>(objects_.size());
    objects_.push_back(&c);
    NoteObjectChange(c, true);
    // The watched transform is remembered so that RemoveObject ends the watch on the very same
    // one; each Watch(true) needs its Watch(false).
    c.watched = c.owner->transform();
    c.watched->Watch(true);
    if (role == kRoleTrigger) WakeTrigger(c);
    // Sleeping bodies would not notice a new static object among them, so those within its bounds
    // are woken. The bounds come from the broadphase and exist only once the object has been
    // added.
    if (role == kRoleStatic) {
        btVector3 mn, mx;
        world_->getBroadphase()->getAabb(o.getBroadphaseHandle(), mn, mx);
        WakeBodiesIn(mn, mx);
    }
}

void PhysicsModule::RemoveObject(ColliderImpl& c) {
    btCollisionObject& o = *c.object;
    NoteObjectChange(c, true);
    if (c.watched) {
        c.watched->Watch(false);
        c.watched = nullptr;
    }
    if (c.triggerAwake) {
        std::erase(wokenTriggers_, &c);
        c.triggerAwake = false;
    }
    // The bounds must be read before removal, which frees the broadphase handle. Bodies are woken
    // afterwards, so that one that rested on this object can start to fall.
    if (o.getUserIndex() == kRoleStatic && o.getBroadphaseHandle()) {
        btVector3 mn, mx;
        world_->getBroadphase()->getAabb(o.getBroadphaseHandle(), mn, mx);
        world_->removeCollisionObject(&o);
        WakeBodiesIn(mn, mx);
    } else {
        world_->removeCollisionObject(&o);
    }
    // The last entry fills the gap: removing index 0 of three moves the object at index 2 to index
    // 0. When c is itself the last entry its own index is written back, so the reset to -1 has to
    // come after this.
    size_t i = static_cast<size_t>(c.objectIndex);
    if (i < objects_.size() && objects_[i] == &c) {
        objects_[i] = objects_.back();
        objects_[i]->objectIndex = static_cast<int>(i);
        objects_.pop_back();
    }
    c.objectIndex = -1;
}

// Bullet takes group and mask when an object is added, so a changed layer filter needs a removal
// and a new add. The activation state is carried across.
void PhysicsModule::ReaddObject(ColliderImpl& c) {
    btCollisionObject& o = *c.object;
    int state = o.getActivationState();
    world_->removeCollisionObject(&o);
    int group = 0, mask = 0;
    FilterOf(c.layer, true, group, mask);
    world_->addCollisionObject(&o, group, mask);
    o.forceActivationState(state);
    world_->NoteWoken(&o);
    // Its pairs went with it: a trigger looks for what is inside it again.
    if (o.getUserIndex() == kRoleTrigger) WakeTrigger(c);
}

// The state is forced on every call, but the trigger is listed once. SettleTriggers puts it back
// to sleep and empties the list.
void PhysicsModule::WakeTrigger(ColliderImpl& c) {
    c.object->forceActivationState(ACTIVE_TAG);
    world_->NoteWoken(c.object.get());
    if (c.triggerAwake) return;
    c.triggerAwake = true;
    wokenTriggers_.push_back(&c);
}

void PhysicsModule::SettleTriggers() {
    for (ColliderImpl* c : wokenTriggers_) {
        c->object->forceActivationState(ISLAND_SLEEPING);
        c->triggerAwake = false;
    }
    wokenTriggers_.clear();
}

// Bit n stands for layer n, so a value of 5 refreshes layers 0 and 2. Re-adding changes only the
// Bullet world, not bodies_ or objects_, so both loops can run over the lists directly.
void PhysicsModule::RefreshLayers(uint32_t layerBits) {
    for (RigidbodyImpl* b : bodies_)
        if (b->inWorld && ((layerBits >> (b->layer & 31)) & 1u)) ReaddBody(*b);
    for (ColliderImpl* c : objects_)
        if ((layerBits >> (c->layer & 31)) & 1u) ReaddObject(*c);
}

// ---------------------------------------------------------------------------------------------
// Bodies
// ---------------------------------------------------------------------------------------------
void PhysicsModule::ConfigureKinematic(RigidbodyImpl& b, const btTransform& pose) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        // The pose goes into the motion state first, because Bullet reads it from there as soon as
        // the motion state is attached.
        b.motion.setWorldTransform(pose);
        body.setMotionState(&b.motion);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMotionState(nullptr);
        // Bullet takes a mass of zero as static, so a dynamic body gets at least 1e-7. Inertia is
        // stored per kilogram: 0.4 with a mass of 5 gives 2.
        body.setMassProps(std::max(b.mass, 1e-7f), ToBt(b.inertiaPerKg * std::max(b.mass, 1e-7f)));
    }
    body.updateInertiaTensor();
    body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and
    // its current pose. Setting both alike keeps a placement from looking like movement.
    body.setInterpolationWorldTransform(pose);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
}

void PhysicsModule::ApplyKinematic(RigidbodyImpl& b) {
    const bool kinematic = b.owner->isKinematic();
    if (!b.inWorld || kinematic == b.kinematic) {
        // Outside the world only the flag is stored; Flush reads the setting again and configures
        // the body when it adds it.
        if (!b.inWorld) b.kinematic = kinematic;
        return;
    }
    // The pose carries over: the transform's if code moved it since the last step, else the body's.
    Transform* t = b.owner->transform();
    btTransform pose;
    if (t->version() != b.version) {
        pose = BodyPoseFromTransform(b);
    } else if (b.kinematic) {
        b.motion.getWorldTransform(pose);
    } else {
        pose = b.body->getWorldTransform();
    }
    RemoveBodyFromWorld(b);
    b.kinematic = kinematic;
    // Move targets requested under the previous mode are dropped.
    b.movePosition = b.moveRotation = false;
    // A body let go starts at rest: a kinematic body's velocity is only how its transform was moved.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    ConfigureKinematic(b, pose);
    AddBodyToWorld(b);
    // The transform's state is now accounted for, so the same change is not taken for a new move
    // later.
    b.version = t->version();
}

void PhysicsModule::AddBodyToWorld(RigidbodyImpl& b) {
    int group = 0, mask = 0;
    FilterOf(b.layer, b.detect, group, mask);
    b.body->setUserIndex2(b.detect ? static_cast<int>(b.queryLayers) : 0);
    world_->addRigidBody(b.body.get(), group, mask);
    bodySet_.changed = true;
    // Kinematic bodies and those with a sleep threshold of zero or less never fall asleep. The
    // others start awake with a fresh timer, so re-adding a body also wakes it.
    if (b.kinematic || b.sleepThreshold <= 0.0f) {
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.body->forceActivationState(ACTIVE_TAG);
        b.body->setDeactivationTime(0.0f);
    }
    b.inWorld = true;
}

void PhysicsModule::RemoveBodyFromWorld(RigidbodyImpl& b) {
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    bodySet_.changed = true;
}

void PhysicsModule::ReaddBody(RigidbodyImpl& b) {
    if (!b.inWorld) return;
    RemoveBodyFromWorld(b);
    AddBodyToWorld(b);
}

// Rebuilds every member's shape, then the centre of mass, the inertia and the body frame from
// them. The body leaves the world while its shape is exchanged, and returns only if it was there.
void PhysicsModule::RebuildCompound(RigidbodyImpl& b) {
    b.compoundDirty = false;
    Transform* bt = b.owner->transform();
    const Vector3 origin = bt->position();
    const Quaternion inv = Quaternion::Inverse(bt->rotation());

    // Shapes and poses in the object frame; members whose data make no shape drop out.
    float totalVolume = 0.0f;
    Vector3 weighted;
    std::vector<ColliderImpl*> kept;
    kept.reserve(b.members.size());
    for (ColliderImpl* m : b.members) {
        Transform* t = m->owner->transform();
        m->fields = ReadShapeFields(*m);
        m->layer = m->owner->gameObject()->layer;
        m->scale = t->lossyScale();
        m->version = t->version();
        if (!BuildShape(*m, m->scale, true)) {
            m->member = false;
            m->childIndex = -1;
            continue;
        }
        // The member's centre is expressed relative to the object's position and rotation. The
        // object's scale is not divided out, since BuildShape receives each member's world scale.
        Vector3 lp = inv * (ShapeWorldCenter(*m) - origin);
        m->local = ToBt(lp, (inv * t->rotation()).normalized());
        totalVolume += m->volume;
        weighted += lp * m->volume;
        kept.push_back(m);
    }
    b.members.swap(kept);

    const Vector3 oldCom = b.com;
    // The centre is the volume-weighted mean, unless it was set explicitly. Volumes 1 and 3 at x =
    // 0 and x = 4 give x = 12 / 4 = 3. Without any volume it falls back to the object's origin.
    if (!b.comFixed) b.com = totalVolume > 0.0f ? weighted / totalVolume : Vector3();

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.members.size()));
    btVector3 inertia(0, 0, 0);
    uint32_t layers = 0;
    for (size_t i = 0; i < b.members.size(); ++i) {
        ColliderImpl* m = b.members[i];
        // Only this copy is shifted to the centre of mass; m->local stays in the object's frame.
        // With the centre at x = 3, a member at x = 4 becomes a child at x = 1.
        btTransform child = m->local;
        btVector3 d = child.getOrigin() - ToBt(b.com);
        child.setOrigin(d);
        compound->addChildShape(child, m->shape.get());
        m->childIndex = static_cast<int>(i);
        layers |= 1u << (m->layer & 31);
        // Inertia per kg: each child's own (in body axes) plus its offset from the centre of mass.
        float share = totalVolume > 0.0f ? m->volume / totalVolume : 0.0f;
        btVector3 own(0, 0, 0);
        // The volume share stands in for the mass. Shares add up to 1, so the sum is the inertia
        // of one kilogram: volumes 1 and 3 count as 0.25 and 0.75.
        m->shape->calculateLocalInertia(share, own);
        inertia += RotatedDiagonal(child.getBasis(), own);
        // This is the parallel axis rule for the diagonal: an offset of (2, 0, 0) with a share of
        // 0.5 adds (0, 2, 2).
        inertia += btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                             d.x() * d.x() + d.y() * d.y()) *
                   share;
    }
    if (b.members.empty()) inertia = btVector3(1, 1, 1);
    // Bullet treats a zero inertia component as no rotation about that axis, so flat or tiny
    // shapes get a small minimum.
    for (int k = 0; k < 3; ++k) inertia[k] = std::max(inertia[k], 1e-6f);
    b.inertiaPerKg = FromBt(inertia);
    b.queryLayers = layers;

    const bool wasInWorld = b.inWorld;
    if (wasInWorld) RemoveBodyFromWorld(b);
    // The object's pose stays; the body frame follows the centre of mass.
    btTransform pose = BodyPoseFromTransform(b);
    // One collider centred on the centre of mass needs no compound around it (cheaper contacts).
    b.direct = b.members.size() == 1 && compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
               compound->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity();
    // The new shape is set before the next statement destroys the old compound, so the body never
    // points at a freed shape. The new compound is kept even when the member's shape is used
    // directly.
    b.body->setCollisionShape(b.direct ? b.members[0]->shape.get()
                                       : static_cast<btCollisionShape*>(compound.get()));
    b.compound = std::move(compound);
    ConfigureKinematic(b, pose);
    // The body frame sits at the centre of mass, so poses stored in that frame go stale only when
    // the centre has moved.
    if (!(oldCom == b.com)) ++b.frameVersion;
    b.ccd = static_cast<CollisionDetectionMode>(-1);  // re-derive swept sizes from the new shape
    ApplyBodySettings(b, lastDt_, false);
    if (wasInWorld) AddBodyToWorld(b);
}

}  // namespace engine::detail
