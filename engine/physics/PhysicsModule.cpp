// The physics module: one Bullet world per engine, stepped once per fixed step.
//
// A step: build what changed (Flush) -> push settings and moved transforms into Bullet -> joints ->
// wheel forces -> stepSimulation(dt) -> write dynamic poses back to transforms -> contacts and
// triggers -> callbacks. Transform versions tell what moved: after writing poses back the module
// records the versions it caused, so only moves made by game code are pushed the next time.
#include "engine/physics/detail/PhysicsModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine::detail {

namespace {

PhysicsModule* gModule = nullptr;

// How far a body moved by code may go in one step and still have the bodies' ray tree refitted (metres).
constexpr float kRefitMoveLimit = 4.0f;

const ModuleRegistration registration("physics", 20, [] { return std::make_unique<PhysicsModule>(); });

struct SurfaceValues {
    float friction = 0.6f;
    float bounce = 0.0f;
    PhysicMaterialCombine frictionMode = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceMode = PhysicMaterialCombine::Average;
};

SurfaceValues SurfaceOf(const ColliderImpl* c) {
    SurfaceValues v;
    if (!c) return v;
    if (PhysicMaterial* m = c->owner->material.get()) {
        v.friction = m->dynamicFriction;
        v.bounce = m->bounciness;
        v.frictionMode = m->frictionCombine;
        v.bounceMode = m->bounceCombine;
    }
    return v;
}

// Every new or refreshed contact point takes its friction and bounce from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    SurfaceValues a = SurfaceOf(PhysicsModule::ColliderAt(w0->getCollisionObject(), index0));
    SurfaceValues b = SurfaceOf(PhysicsModule::ColliderAt(w1->getCollisionObject(), index1));
    cp.m_combinedFriction = PhysicMaterial::Combine(a.friction, a.frictionMode, b.friction, b.frictionMode);
    cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounce, a.bounceMode, b.bounce, b.bounceMode);
    return true;
}

}  // namespace

int BodyDepthOf(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

bool HasBodyAbove(const Transform* t) {
    for (const Transform* p = t->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Rigidbody>()) return true;
    return false;
}

PhysicsModule* PhysicsModule::Get() { return gModule; }

PhysicsModule::PhysicsModule() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity_));
    // Static objects only change when we move them, and then we update their bounds ourselves.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    world_->getSolverInfo().m_restitutionVelocityThreshold = 2.0f;
    gContactAddedCallback = &CombineMaterials;
    gModule = this;
    Transform::SetChangeWatch(&PhysicsModule::OnTransformChanged);
}

PhysicsModule::~PhysicsModule() {
    // Components normally leave before the module; anything still here is only taken out of the world.
    for (JointImpl* j : joints_) DropConstraint(*j);
    for (RigidbodyImpl* b : bodies_)
        if (b->inWorld) RemoveBodyFromWorld(*b);
    for (ColliderImpl* c : objects_) world_->removeCollisionObject(c->object.get());
    if (gModule == this) {
        gModule = nullptr;
        Transform::SetChangeWatch(nullptr);
    }
    if (gContactAddedCallback == &CombineMaterials) gContactAddedCallback = nullptr;
}

void PhysicsModule::SetGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (RigidbodyImpl* b : bodies_)
        if (b->gravity) {
            b->body->setGravity(ToBt(g));
            b->body->activate();
        }
}

float PhysicsModule::bounceThreshold() const {
    return world_->getSolverInfo().m_restitutionVelocityThreshold;
}
void PhysicsModule::SetBounceThreshold(float v) {
    world_->getSolverInfo().m_restitutionVelocityThreshold = std::max(0.0f, v);
}

// ---------------------------------------------------------------------------------------------
// Lookups from Bullet objects
// ---------------------------------------------------------------------------------------------
ColliderImpl* PhysicsModule::ColliderAt(const btCollisionObject* o, int childIndex) {
    switch (o->getUserIndex()) {
        case kRoleStatic:
        case kRoleTrigger:
            return static_cast<ColliderImpl*>(o->getUserPointer());
        case kRoleBody: {
            auto* b = static_cast<RigidbodyImpl*>(o->getUserPointer());
            if (b->direct) return b->members.empty() ? nullptr : b->members[0];
            if (childIndex < 0 || childIndex >= static_cast<int>(b->members.size())) return nullptr;
            return b->members[static_cast<size_t>(childIndex)];
        }
        default:
            return nullptr;
    }
}

RigidbodyImpl* PhysicsModule::BodyOf(const btCollisionObject* o) {
    switch (o->getUserIndex()) {
        case kRoleStatic:
        case kRoleTrigger:
            return static_cast<ColliderImpl*>(o->getUserPointer())->body;
        case kRoleBody:
            return static_cast<RigidbodyImpl*>(o->getUserPointer());
        default:
            return nullptr;
    }
}

btCollisionObject* PhysicsModule::ObjectOf(const ColliderImpl& c) const {
    if (c.object && c.objectIndex >= 0) return c.object.get();
    if (c.member && c.body && c.childIndex >= 0) return c.body->body.get();
    return nullptr;
}

btTransform PhysicsModule::ShapeTransform(const ColliderImpl& c) const {
    if (c.member && c.body) {
        btTransform local = c.local;
        local.setOrigin(local.getOrigin() - ToBt(c.body->com));
        return c.body->body->getWorldTransform() * local;
    }
    return ToBt(ShapeWorldCenter(c), c.owner->transform()->rotation());
}

btTransform PhysicsModule::BodyPoseFromTransform(const RigidbodyImpl& b) {
    const Transform* t = b.owner->transform();
    Quaternion q = t->rotation();
    return ToBt(t->position() + q * b.com, q);
}

// Layer bits pick the pairs (group & other's mask); what remains is what the two sides are.
bool PhysicsModule::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    int r0 = o0->getUserIndex(), r1 = o1->getUserIndex();
    if (r0 == kRoleNone || r1 == kRoleNone) return true;
    RigidbodyImpl* b0 = BodyOf(o0);
    RigidbodyImpl* b1 = BodyOf(o1);
    if (!b0 && !b1) return false;  // nothing without a body meets anything else without one
    if (b0 == b1) return false;    // a body and the triggers riding it
    if (r0 == kRoleTrigger || r1 == kRoleTrigger) return true;
    // Solid against solid: someone must be dynamic (kinematic and static things pass through each other).
    return (b0 && !b0->kinematic) || (b1 && !b1->kinematic);
}

void PhysicsModule::FilterOf(int layer, bool detect, int& group, int& mask) const {
    if (!detect) {
        group = 0;
        mask = 0;
        return;
    }
    group = static_cast<int>(1u << (layer & 31));
    mask = static_cast<int>(ProjectSettings::Get().collisionMatrix[layer & 31]);
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------
void PhysicsModule::OnFixedStep(float dt) {
    if (dt <= 0.0f) return;
    lastDt_ = dt;
    Flush();
    SyncBodies(dt);
    SyncObjects(false);
    SyncJoints(dt);
    UpdateWheels(dt);
    world_->stepSimulation(dt, 0, dt);
    bodySet_.moved = true;  // bodies moved; their tree is refitted at the next ray
    SettleTriggers();
    CheckBrokenJoints();
    WriteBack();
    CollectContacts();
}

void PhysicsModule::SyncTransforms() {
    Flush();
    for (RigidbodyImpl* b : bodies_) {
        if (!b->inWorld) continue;
        Transform* t = b->owner->transform();
        bool moved = t->version() != b->version;
        if (MembersChanged(*b, moved)) RebuildCompound(*b);
        if (!moved) continue;
        btTransform pose = BodyPoseFromTransform(*b);
        if (b->kinematic) b->motion.setWorldTransform(pose);
        b->body->setWorldTransform(pose);
        b->body->setInterpolationWorldTransform(pose);
        world_->updateSingleAabb(b->body.get());
        b->version = t->version();
        bodySet_.changed = true;  // moved by code, maybe far: a refit would stretch the tree
    }
    SyncObjects(true);
}

void PhysicsModule::PrepareBody(RigidbodyImpl& b) {
    Flush();
    if (b.inWorld) ApplyBodySettings(b, lastDt_, false);
}

void PhysicsModule::Teleport(RigidbodyImpl& b, Vector3 position, Quaternion rotation) {
    rotation = rotation.normalized();
    Transform* t = b.owner->transform();
    t->SetPositionAndRotation(position, rotation);
    if (b.inWorld) {
        btTransform pose = ToBt(position + rotation * b.com, rotation);
        // Bodies placed every frame by code (carried, led along) move a little each time: their tree
        // is refitted; a jump farther than a step's reach rebuilds it, as a refit would stretch it.
        const bool far = (pose.getOrigin() - b.body->getWorldTransform().getOrigin()).length2() >
                         kRefitMoveLimit * kRefitMoveLimit;
        if (b.kinematic) b.motion.setWorldTransform(pose);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
        world_->updateSingleAabb(b.body.get());
        b.version = t->version();
        (far ? bodySet_.changed : bodySet_.moved) = true;
    }
}

void PhysicsModule::ApplyBodySettings(RigidbodyImpl& b, float dt, bool force) {
    (void)dt;
    Rigidbody& r = *b.owner;
    btRigidBody& body = *b.body;
    const int layer = r.gameObject()->layer;
    if (layer != b.layer || r.detectCollisions != b.detect) {
        b.layer = layer;
        b.detect = r.detectCollisions;
        if (b.inWorld) ReaddBody(b);
    }
    const float mass = std::max(r.mass, 1e-7f);
    if (mass != b.mass || force) {
        b.mass = mass;
        if (!b.kinematic) {
            body.setMassProps(mass, ToBt(b.inertiaPerKg * mass));
            body.updateInertiaTensor();
        }
    }
    if (r.useGravity != b.gravity || force) {
        b.gravity = r.useGravity;
        body.setGravity(b.gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
    }
    if (r.constraints != b.constraints || force) {
        b.constraints = r.constraints;
        auto c = r.constraints;
        body.setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                       HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                       HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
        body.setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                        HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                        HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    }
    if (r.collisionDetectionMode != b.ccd || force) {
        b.ccd = r.collisionDetectionMode;
        if (b.ccd == CollisionDetectionMode::Discrete) {
            body.setCcdMotionThreshold(0.0f);
        } else {
            btVector3 mn, mx;
            b.compound->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 half = (mx - mn) * 0.5f;
            float smallest = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
            body.setCcdMotionThreshold(smallest * 0.5f);
            body.setCcdSweptSphereRadius(smallest * 0.8f);
        }
    }
    if (r.sleepThreshold != b.sleepThreshold || force) {
        b.sleepThreshold = r.sleepThreshold;
        float v = std::sqrt(2.0f * std::max(0.0f, r.sleepThreshold));
        body.setSleepingThresholds(v, v);
    }
    if (!b.kinematic) {
        int state = body.getActivationState();
        if (b.sleepThreshold <= 0.0f && state != DISABLE_DEACTIVATION && state != ISLAND_SLEEPING)
            body.forceActivationState(DISABLE_DEACTIVATION);
        else if (b.sleepThreshold > 0.0f && state == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
    }
}

bool PhysicsModule::MembersChanged(RigidbodyImpl& b, bool moved) {
    if (b.compoundDirty) return true;
    const Transform* bt = b.owner->transform();
    Quaternion inv;
    Vector3 origin;
    bool haveFrame = false;
    for (ColliderImpl* m : b.members) {
        if (ReadShapeFields(*m) != m->fields || m->owner->gameObject()->layer != m->layer) return true;
        const Transform* t = m->owner->transform();
        if (!moved && t->version() == m->version) continue;
        if (!(t->lossyScale() == m->scale)) return true;
        if (!haveFrame) {
            inv = Quaternion::Inverse(bt->rotation());
            origin = bt->position();
            haveFrame = true;
        }
        Vector3 lp = inv * (ShapeWorldCenter(*m) - origin);
        Quaternion lr = inv * t->rotation();
        if ((lp - PositionOf(m->local)).sqrMagnitude() > 1e-8f || !(lr == RotationOf(m->local))) return true;
        m->version = t->version();
    }
    return false;
}

void PhysicsModule::SyncBodies(float dt) {
    for (RigidbodyImpl* b : bodies_) {
        if (!b->inWorld) continue;
        ApplyBodySettings(*b, dt, false);
        Transform* t = b->owner->transform();
        const bool moved = t->version() != b->version;
        if (moved) {
            // Moved by code. A short move (a walk, a carried body) is refitted like a step's motion, the
            // tree being rebuilt every few refits anyway; a jump farther than that rebuilds it at once, as
            // a refit would stretch its boxes over the gap.
            const Vector3 from = FromBt(b->body->getWorldTransform().getOrigin()) - t->rotation() * b->com;
            if ((t->position() - from).sqrMagnitude() > kRefitMoveLimit * kRefitMoveLimit)
                bodySet_.changed = true;
            else
                bodySet_.moved = true;
            int depth = BodyDepthOf(t);
            if (depth != b->depth) {
                b->depth = depth;
                b->nested = HasBodyAbove(t);
                bodyOrderDirty_ = true;
            }
        }
        if (MembersChanged(*b, moved)) RebuildCompound(*b);
        btRigidBody& body = *b->body;
        if (b->kinematic) {
            if (b->movePosition || b->moveRotation) {
                btTransform current;
                b->motion.getWorldTransform(current);
                Quaternion q = b->moveRotation ? b->targetRotation.normalized() : RotationOf(current);
                Vector3 p =
                    b->movePosition ? b->targetPosition : PositionOf(current) - RotationOf(current) * b->com;
                b->motion.setWorldTransform(ToBt(p + q * b->com, q));
            } else if (moved) {
                b->motion.setWorldTransform(BodyPoseFromTransform(*b));
            }
        } else {
            if (moved) {
                btTransform pose = BodyPoseFromTransform(*b);
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
                body.activate(true);
            }
            if (body.isActive()) {
                Rigidbody& r = *b->owner;
                if (r.drag > 0.0f)
                    body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + r.drag * dt)));
                if (r.angularDrag > 0.0f)
                    body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + r.angularDrag * dt)));
            }
        }
        b->version = t->version();
        b->velocityBeforeStep = FromBt(body.getLinearVelocity());
    }
}

void PhysicsModule::OnTransformChanged(Transform& t) {
    if (gModule) gModule->movedTransforms_.push_back(t.handle());
}

void PhysicsModule::SyncObjects(bool all) {
    // Indexing, not iterators: a rebuild may re-add the collider (and reorder the list).
    if (all) {
        for (size_t i = 0; i < objects_.size(); ++i) SyncObject(*objects_[i], false);
    } else if (!objects_.empty()) {
        // Shape fields and layers are plain fields that tell nobody: a slice of the colliders is
        // looked at each step, all of them in a small scene.
        const size_t n = std::min(objects_.size(), kFieldChecksPerStep);
        for (size_t k = 0; k < n && !objects_.empty(); ++k) {
            ColliderImpl& c = *objects_[fieldCursor_++ % objects_.size()];
            if (ReadShapeFields(c) != c.fields || c.owner->gameObject()->layer != c.layer) BuildCollider(c);
        }
        fieldCursor_ %= std::max<size_t>(1, objects_.size());
    }
    // Moved ones told us; their transforms report again from now on.
    std::vector<ObjectHandle> moved;
    moved.swap(movedTransforms_);
    for (ObjectHandle h : moved) {
        auto* t = static_cast<Transform*>(Object::FromHandle(h));
        if (!t) continue;
        t->RearmWatch();
        for (Component* component : t->gameObject()->components())
            if (auto* collider = dynamic_cast<Collider*>(component)) {
                ColliderImpl& c = PhysicsAccess::Impl(*collider);
                if (c.objectIndex >= 0) SyncObject(c, false);
            }
    }
    if (movedTransforms_.empty()) {  // keep the list's room for the next step
        moved.clear();
        movedTransforms_.swap(moved);
    }
}

void PhysicsModule::SyncObject(ColliderImpl& c, bool force) {
    Transform* t = c.owner->transform();
    if (ReadShapeFields(c) != c.fields || c.owner->gameObject()->layer != c.layer) {
        BuildCollider(c);
        return;
    }
    if (!force && t->version() == c.version) return;
    if (!(t->lossyScale() == c.scale)) {
        BuildCollider(c);
        return;
    }
    btCollisionObject& o = *c.object;
    btVector3 mn, mx;
    const bool solid = c.object->getUserIndex() == kRoleStatic;
    if (solid) {
        world_->getBroadphase()->getAabb(o.getBroadphaseHandle(), mn, mx);
        WakeBodiesIn(mn, mx);
    }
    o.setWorldTransform(ShapeTransform(c));
    world_->updateSingleAabb(&o);
    NoteObjectChange(c, false);
    if (!solid) WakeTrigger(c);  // a moved trigger tests its pairs this step, sleeping bodies too
    if (solid) {
        world_->getBroadphase()->getAabb(o.getBroadphaseHandle(), mn, mx);
        WakeBodiesIn(mn, mx);
    }
    c.version = t->version();
}

void PhysicsModule::SortBodies() {
    if (!bodyOrderDirty_) return;
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const RigidbodyImpl* a, const RigidbodyImpl* b) { return a->depth < b->depth; });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->index = static_cast<int>(i);
    bodyOrderDirty_ = false;
}

void PhysicsModule::WriteBack() {
    // Parents before children, so a child body's pose is not moved again by its parent's.
    SortBodies();
    std::vector<RigidbodyImpl*>& written = writtenScratch_;
    written.clear();
    for (RigidbodyImpl* b : bodies_) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        Transform* t = b->owner->transform();
        if (b->kinematic) {
            if (!b->movePosition && !b->moveRotation) continue;
            btTransform x;
            b->motion.getWorldTransform(x);
            Quaternion q = RotationOf(x);
            t->SetPositionAndRotation(PositionOf(x) - q * b->com, q);
            b->movePosition = b->moveRotation = false;
            written.push_back(b);
            continue;
        }
        if (!body.isActive() && !b->nested) continue;
        float maxW = std::max(0.0f, b->owner->maxAngularVelocity);
        btVector3 w = body.getAngularVelocity();
        if (w.length2() > maxW * maxW) body.setAngularVelocity(w * (maxW / w.length()));
        const btTransform& x = body.getWorldTransform();
        Quaternion q = RotationOf(x);
        t->SetPositionAndRotation(PositionOf(x) - q * b->com, q);
        written.push_back(b);
    }
    // Record the versions our own writes caused; members moved with their body.
    for (RigidbodyImpl* b : written) {
        b->version = b->owner->transform()->version();
        for (ColliderImpl* m : b->members) m->version = m->owner->transform()->version();
    }
}

void PhysicsModule::WakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (o->getUserIndex() == kRoleBody && o->getActivationState() == ISLAND_SLEEPING)
                o->activate(true);
            return true;
        }
    } waker;
    world_->getBroadphase()->aabbTest(aabbMin, aabbMax, waker);
}

}  // namespace engine::detail
