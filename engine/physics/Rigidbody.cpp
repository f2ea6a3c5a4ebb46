/*
 * Forwards a body's calls to a Bullet rigid body held in impl_, while PhysicsModule does the work
 * on the world's side. OnEnable registers the body and OnDisable removes it; forces and torques
 * pass through Ready first and end in WakeForPush. Pose reads come from the Transform or from
 * Bullet, depending on whether the Transform has changed since the recorded version. Bullet places
 * a body by its centre of mass, so position() takes the rotated offset com off again. MovePosition
 * and MoveRotation store a target for a kinematic body and teleport a dynamic one.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsAccess;
using detail::PhysicsModule;
using detail::ToBt;

namespace {
const Registrar registration([] {
    Enum<RigidbodyConstraints>("RigidbodyConstraints",
                               {{"None", RigidbodyConstraints::None},
                                {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                {"FreezeAll", RigidbodyConstraints::FreezeAll}});
    Enum<RigidbodyInterpolation>("RigidbodyInterpolation",
                                 {{"None", RigidbodyInterpolation::None},
                                  {"Interpolate", RigidbodyInterpolation::Interpolate},
                                  {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
    Enum<CollisionDetectionMode>("CollisionDetectionMode",
                                 {{"Discrete", CollisionDetectionMode::Discrete},
                                  {"Continuous", CollisionDetectionMode::Continuous},
                                  {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                                  {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}});
    Enum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                  {"Acceleration", ForceMode::Acceleration},
                                  {"Impulse", ForceMode::Impulse},
                                  {"VelocityChange", ForceMode::VelocityChange}});
    // isKinematic goes through PhysicsAccess because the flag is private and that struct is a
    // friend; the other fields are public members.
    Class<Rigidbody, Component>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", PhysicsAccess::kIsKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("detectCollisions", &Rigidbody::detectCollisions)
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("sleepThreshold", &Rigidbody::sleepThreshold)
        .Method("SetIsKinematic", &Rigidbody::SetIsKinematic)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            // Validation adds messages and leaves the values as they are. A mass of 0 is reported,
            // while a drag of 0 is accepted.
            auto* r = static_cast<const Rigidbody*>(o);
            if (r->mass <= 0.0f) problems.push_back("Rigidbody \"mass\" must be above 0 (kg)");
            if (r->drag < 0.0f || r->angularDrag < 0.0f)
                problems.push_back("Rigidbody drags must be 0 or more");
        });
});

// A body ready for a call: built, and settings such as mass applied. Null when it is not simulated.
btRigidBody* Ready(detail::RigidbodyImpl& b) {
    // registered is tested before PrepareBody and inWorld after it, so the result reflects what
    // the preparation did. Callers must handle null, which also covers a module that does not
    // exist.
    PhysicsModule* m = PhysicsModule::Get();
    if (!m || !b.registered) return nullptr;
    m->PrepareBody(b);
    return b.inWorld ? b.body.get() : nullptr;
}

}  // namespace

Rigidbody::Rigidbody() : impl_(std::make_unique<detail::RigidbodyImpl>()) {
    detail::RigidbodyImpl& b = *impl_;
    b.owner = this;
    // The compound is made before the body because Bullet keeps a plain pointer to it: it has to
    // live as long as the body uses it.
    b.compound = std::make_unique<btCompoundShape>();
    // The body starts at 1 kg with unit inertia, because Bullet treats a mass of 0 as static. The
    // null argument means it has no motion state attached at this point.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get(), btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(detail::kRoleBody);
    // This address stays good for the body's whole life, since impl_ is a separate heap object
    // that is not replaced here. The user index beside it tells which kind of object the pointer
    // leads to.
    b.body->setUserPointer(&b);
    // Keeps Bullet from handing the world's gravity to the body when it is added to a world.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Makes Bullet call the contact-added callback for contacts of this body.
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

Rigidbody::~Rigidbody() {
    // impl_ is destroyed after this block, so the module lets go of the body while its address is
    // still valid. The module itself may be gone already.
    if (PhysicsModule* m = PhysicsModule::Get()) {
        m->RemoveBody(*impl_);
        m->ForgetIgnores(impl_->body.get());
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->AddBody(*impl_);
}

void Rigidbody::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->RemoveBody(*impl_);
}

// A body that is not registered just stores the flag. For a registered one the flag is set first,
// then pending work is flushed, then the change is applied.
void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    if (PhysicsModule* m = PhysicsModule::Get(); m && impl_->registered) {
        m->Flush();
        m->ApplyKinematic(*impl_);
    }
}

Vector3 Rigidbody::velocity() const { return FromBt(impl_->body->getLinearVelocity()); }

// Writes straight to the Bullet body without Ready, so a velocity set on a disabled body is stored
// too. Kinematic bodies ignore the call.
void Rigidbody::SetVelocity(Vector3 v) {
    if (isKinematic_) return;
    impl_->body->setLinearVelocity(ToBt(v));
    // Unlike WakeForPush, this also restarts the sleep timer of a body that is already awake. A
    // zero velocity wakes nothing.
    if (v.sqrMagnitude() > 0.0f) impl_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return FromBt(impl_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (isKinematic_) return;
    // A negative limit counts as 0. With a limit of 7, a request of (0, 10, 0) becomes (0, 7, 0),
    // keeping its axis; the wake test below sees the limited value.
    const float maxW = std::max(0.0f, maxAngularVelocity);
    if (w.sqrMagnitude() > maxW * maxW) w = w.normalized() * maxW;
    impl_->body->setAngularVelocity(ToBt(w));
    if (w.sqrMagnitude() > 0.0f) impl_->body->activate(true);
}

Vector3 Rigidbody::position() const {
    const detail::RigidbodyImpl& b = *impl_;
    const Transform* t = transform();
    // A differing version means the Transform was changed after the body's pose was last matched
    // to it, so the Transform holds the newer pose.
    if (!b.inWorld || t->version() != b.version) return t->position();
    if (b.kinematic) {
        // A pending target is reported at once, before a step has carried the body there.
        if (b.movePosition) return b.targetPosition;
        btTransform x;
        b.motion.getWorldTransform(x);
        return detail::PositionOf(x) - detail::RotationOf(x) * b.com;
    }
    const btTransform& x = b.body->getWorldTransform();
    // With com (0, 1, 0), a half turn about x and Bullet's centre at (0, 5, 0), the rotated offset
    // is (0, -1, 0) and the origin comes out at (0, 6, 0).
    return detail::PositionOf(x) - detail::RotationOf(x) * b.com;
}

Quaternion Rigidbody::rotation() const {
    const detail::RigidbodyImpl& b = *impl_;
    const Transform* t = transform();
    if (!b.inWorld || t->version() != b.version) return t->rotation();
    if (b.kinematic) {
        // The rotation target has its own flag, so after MovePosition alone the rotation still
        // comes from the motion state.
        if (b.moveRotation) return b.targetRotation;
        btTransform x;
        b.motion.getWorldTransform(x);
        return detail::RotationOf(x);
    }
    return detail::RotationOf(b.body->getWorldTransform());
}

void Rigidbody::SetPosition(Vector3 p) {
    PhysicsModule* m = PhysicsModule::Get();
    if (!m) return transform()->SetPosition(p);
    // Preparation comes before rotation() is read, so the teleport keeps the rotation the prepared
    // body has.
    m->PrepareBody(*impl_);
    m->Teleport(*impl_, p, rotation());
}

void Rigidbody::SetRotation(Quaternion q) {
    PhysicsModule* m = PhysicsModule::Get();
    if (!m) return transform()->SetRotation(q);
    m->PrepareBody(*impl_);
    m->Teleport(*impl_, position(), q);
}

Vector3 Rigidbody::centerOfMass() const {
    // Pending changes are flushed before com is read, so a getter call can do real work.
    if (PhysicsModule* m = PhysicsModule::Get()) m->Flush();
    return impl_->com;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    // Both values are stored before the rebuild, which reads the body's state from impl_. An
    // unregistered body keeps them for later.
    impl_->comFixed = true;
    impl_->com = local;
    if (PhysicsModule* m = PhysicsModule::Get(); m && impl_->registered) {
        m->Flush();
        m->RebuildCompoundNow(*impl_);
    }
}

void Rigidbody::ResetCenterOfMass() {
    impl_->comFixed = false;
    if (PhysicsModule* m = PhysicsModule::Get(); m && impl_->registered) {
        m->Flush();
        m->RebuildCompoundNow(*impl_);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

namespace {
/// A push wakes a sleeping body. An awake one keeps counting towards sleep: a body that forces hold
/// still (a parked car on its springs) still falls asleep. A zero push changes nothing and wakes nothing.
void WakeForPush(btRigidBody& b, bool nonzero) {
    if (nonzero && b.getActivationState() == ISLAND_SLEEPING) b.activate(true);
}
}  // namespace

// The two force modes add to Bullet's force total for the coming step; the two impulse modes
// change the velocity immediately. Bullet divides by mass, so the modes that ignore mass multiply
// by it first: a change of 2 m/s on 4 kg is an impulse of 8 N·s, which gives 2 m/s again.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* b = Ready(*impl_);
    if (!b) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(f * impl_->mass);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(f * impl_->mass);
            break;
    }
    WakeForPush(*b, force.sqrMagnitude() > 0.0f);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* b = Ready(*impl_);
    if (!b) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Torque is inertia times angular acceleration, and Bullet stores the inverse inertia,
            // so it is inverted back here.
            b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly skips the angular factor that Bullet's torque calls
            // apply, so it is multiplied in by hand. With a factor of (1, 0, 1), adding (0, 3, 2)
            // changes only z, by 2.
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    WakeForPush(*b, torque.sqrMagnitude() > 0.0f);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* b = Ready(*impl_);
    if (!b) return;
    const btVector3 f = ToBt(force);
    // Bullet takes the lever arm from the centre of mass, not from the transform's origin. It is
    // read after Ready, and an arm of zero gives no turn.
    const btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * impl_->mass, rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            b->applyImpulse(f * impl_->mass, rel);
            break;
    }
    WakeForPush(*b, force.sqrMagnitude() > 0.0f);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (isKinematic_ || !Ready(*impl_)) return;
    // Distance to the body's nearest surface point; the push leans up by lowering the centre.
    Vector3 point = worldCenterOfMass();
    // Starting from the centre of mass gives a body without colliders a point to push at.
    float best = (point - explosionPosition).sqrMagnitude();
    for (detail::ColliderImpl* m : impl_->members) {
        Vector3 p = m->owner->ClosestPoint(explosionPosition);
        float d = (p - explosionPosition).sqrMagnitude();
        if (d < best) {
            best = d;
            point = p;
        }
    }
    const float distance = Mathf::Sqrt(best);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // At radius 10 and distance 4 the factor is 0.6, so a force of 100 becomes 60. At exactly the
    // radius it is 0; a radius of 0 or less gives full strength at any distance.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // The lowered centre affects direction only, since the distance was measured from the real
    // one. For a point 3 m to the side and a modifier of 4, the push points along (3, 4) / 5. If
    // both centres fall on the point, it goes straight up.
    Vector3 dir = point - (explosionPosition - Vector3::up() * upwardsModifier);
    dir = dir.sqrMagnitude() > 1e-10f ? dir.normalized() : Vector3::up();
    AddForceAtPosition(dir * (explosionForce * falloff), point, mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    if (!isKinematic_) return SetPosition(p);
    // Calling again before the target is used replaces it.
    impl_->movePosition = true;
    impl_->targetPosition = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    if (!isKinematic_) return SetRotation(q);
    impl_->moveRotation = true;
    impl_->targetRotation = q.normalized();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    const btRigidBody& b = *impl_->body;
    // This is the linear velocity plus the angular velocity crossed with the arm: turning at 2
    // rad/s, a point 3 m from the axis adds 6 m/s.
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::Sleep() {
    if (isKinematic_ || !impl_->inWorld) return;
    btRigidBody& b = *impl_->body;
    // Without clearing both velocities, the body would carry on with its old motion when woken.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!impl_->inWorld) return;
    // For a body already awake this is skipped, and the call below just restarts its sleep timer.
    if (impl_->body->getActivationState() == ISLAND_SLEEPING) impl_->body->forceActivationState(ACTIVE_TAG);
    impl_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body, or one outside the world, never counts as sleeping.
    return impl_->inWorld && !impl_->kinematic && impl_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
