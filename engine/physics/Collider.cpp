/*
 * Ties a collider component to the physics module: enabling adds it, disabling or destroying it
 * removes it, and a trigger switch marks it pending. The record both sides work on is owned here
 * and points back to its collider. Without a module these calls do nothing and a raycast misses.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"
#include "engine/physics/detail/QueryCallbacks.h"

namespace engine {

using detail::PhysicsAccess;
using detail::PhysicsModule;

namespace {
const Registrar registration([] {
    Class<Collider, Behaviour>("Collider")
        .Field("isTrigger", PhysicsAccess::kIsTrigger)
        .Field("material", &Collider::material)
        .Method("SetIsTrigger", &Collider::SetIsTrigger);
});
}  // namespace

Collider::Collider(detail::ShapeKind kind) : impl_(std::make_unique<detail::ColliderImpl>()) {
    impl_->owner = this;
    impl_->kind = kind;
    // Other kinds leave `wheel` null.
    if (kind == detail::ShapeKind::Wheel) impl_->wheel = std::make_unique<detail::WheelState>();
}

Collider::~Collider() {
    // Must happen in the destructor body: `impl_` is freed right after it, and the module must not
    // keep a record that is gone.
    if (PhysicsModule* m = PhysicsModule::Get()) {
        m->RemoveCollider(*impl_, false);
        if (impl_->object) m->ForgetIgnores(impl_->object.get());
    }
}

void Collider::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->AddCollider(*impl_);
}

void Collider::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->RemoveCollider(*impl_);
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (PhysicsModule* m = PhysicsModule::Get()) m->MarkPending(*impl_);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Once registered and settled, the module's own link answers, null meaning static. Before that
    // the hierarchy is searched upward from this object, and the nearest Rigidbody wins.
    if (impl_->registered && !impl_->pending) return impl_->body ? impl_->body->owner : nullptr;
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 position) const { return bounds().ClosestPoint(position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    PhysicsModule* m = PhysicsModule::Get();
    if (!m || maxDistance <= 0.0f) return false;
    // Comes before the object and shape are fetched, so that changes still pending count in this
    // cast.
    m->Flush();
    btCollisionObject* o = m->ObjectOf(*impl_);
    // Wheels and meshes without usable triangles have no shape and cannot be hit.
    if (!o || !impl_->shape) return false;
    const btVector3 from = detail::ToBt(ray.origin),
                    to = detail::ToBt(ray.origin + ray.direction * maxDistance);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), o, impl_->shape.get(),
                                    m->ShapeTransform(*impl_), cb);
    if (!cb.hasHit()) return false;
    btScalar fraction = cb.m_closestHitFraction;
    btVector3 normal = cb.m_hitNormalWorld;
    // A collider that is a member of a shared object is named by its child index, one with its own
    // object by -1.
    const int part = impl_->member ? impl_->childIndex : -1;
    if (!detail::ExactRayHit(o, part, from, to, fraction, normal)) return false;
    hitInfo = RaycastHit{};
    // The fraction runs from 0 to 1 along the cast: 0.25 of a `maxDistance` of 20 is a distance of
    // 5, given a unit direction.
    hitInfo.point = ray.origin + ray.direction * (fraction * maxDistance);
    hitInfo.normal = detail::FromBt(normal).normalized();
    hitInfo.distance = fraction * maxDistance;
    hitInfo.collider = const_cast<Collider*>(this);
    hitInfo.rigidbody = attachedRigidbody();
    // With a body the transform reported is the body's, even if the collider sits on a child
    // object.
    hitInfo.transform = hitInfo.rigidbody ? hitInfo.rigidbody->transform() : transform();
    return true;
}

}  // namespace engine
