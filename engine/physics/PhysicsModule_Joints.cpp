// Joints as Bullet constraints. A joint's frame is built in world space from its anchor and axes
// when it is made, then expressed in each body's frame (the body frame sits at the centre of mass),
// so the pose both bodies have at that moment is the joint's rest pose. The constraint is rebuilt
// when a body appears, goes, or moves its centre of mass; kinematic switches leave it alone.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine::detail {

namespace {

// Keeps each joint component paired with a live Bullet constraint. SyncJoints compares what a
// constraint was built from with the present bodies, connected handle and frame versions, and
// calls BuildJoint on a mismatch; BuildJoint then records the new values for the next comparison.
// Joints are listed in joints_, while the constraint itself is owned by its JointImpl and only
// lent to the world. CheckBrokenJoints looks for constraints that Bullet has disabled and turns
// them into a message and a destroyed component.
constexpr float kDeg = Mathf::Deg2Rad;

// An orthonormal right-handed basis: x along `primary`, y as close to `secondary` as allows.
btMatrix3x3 BasisOf(Vector3 primary, Vector3 secondary) {
    // A unit vector has squared length 1, so a result below 0.5 means the axis had no usable
    // direction and right stands in.
    Vector3 x = primary.normalized();
    if (x.sqrMagnitude() < 0.5f) x = Vector3::right();
    Vector3 y = secondary - x * Vector3::Dot(secondary, x);
    // Nothing is left of `secondary` when it is parallel to x or zero, so a helper axis replaces
    // it. With x = up, |x.y| is 1, so forward is chosen; up would vanish again.
    if (y.sqrMagnitude() < 1e-8f) {
        Vector3 t = Mathf::Abs(x.y) < 0.9f ? Vector3::up() : Vector3::forward();
        y = t - x * Vector3::Dot(t, x);
    }
    y = y.normalized();
    Vector3 z = Vector3::Cross(x, y);
    // The constructor takes its values row by row, so the axes land in the columns and the matrix
    // turns frame coordinates into world ones.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

void SetLinear(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion m, float limit) {
    switch (m) {
        case ConfigurableJointMotion::Locked:
            c.setLimit(axis, 0.0f, 0.0f);
            break;
        case ConfigurableJointMotion::Limited:
            c.setLimit(axis, -Mathf::Abs(limit), Mathf::Abs(limit));
            break;
        case ConfigurableJointMotion::Free:
            // A lower limit above the upper one is how Bullet marks an axis as free; equal limits
            // lock it.
            c.setLimit(axis, 1.0f, -1.0f);
            break;
    }
}

// Bullet numbers the angular axes 3 to 5, hence the offset. Limits come in degrees and in either
// order: 40 and -20 give the range -20 to 40, in radians.
void SetAngular(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion m, float lo, float hi) {
    switch (m) {
        case ConfigurableJointMotion::Locked:
            c.setLimit(axis + 3, 0.0f, 0.0f);
            break;
        case ConfigurableJointMotion::Limited:
            c.setLimit(axis + 3, std::min(lo, hi) * kDeg, std::max(lo, hi) * kDeg);
            break;
        case ConfigurableJointMotion::Free:
            c.setLimit(axis + 3, 1.0f, -1.0f);
            break;
    }
}

void ApplyHinge(const HingeJoint& h, btHingeConstraint& c, float dt) {
    if (h.useLimits)
        c.setLimit(std::min(h.limits.min, h.limits.max) * kDeg, std::max(h.limits.min, h.limits.max) * kDeg,
                   0.9f, 0.3f, 1.0f - Mathf::Clamp01(h.limits.bounciness) * 0.5f);
    else
        c.setLimit(1.0f, -1.0f);  // free
    // Bullet wants the largest impulse per step, not a force: 100 at a step of 0.02 gives 2. A
    // negative force counts as zero.
    c.enableAngularMotor(h.useMotor, h.motor.targetVelocity * kDeg, std::max(0.0f, h.motor.force) * dt);
}

// Null means either no component or a body not in the world now; callers that must tell these
// apart test the component pointer too.
RigidbodyImpl* LiveBody(Rigidbody* rb) {
    if (!rb) return nullptr;
    RigidbodyImpl& b = PhysicsAccess::Impl(*rb);
    return b.registered && b.inWorld ? &b : nullptr;
}

}  // namespace

// Only lists the joint; the constraint is made by the next SyncJoints. `index` must stay equal to
// the position in joints_.
void PhysicsModule::AddJoint(JointImpl& j) {
    if (j.registered) return;
    j.registered = true;
    j.dirty = true;
    j.index = static_cast<int>(joints_.size());
    joints_.push_back(&j);
}

void PhysicsModule::RemoveJoint(JointImpl& j) {
    if (!j.registered) return;
    j.registered = false;
    DropConstraint(j);
    std::erase(joints_, &j);
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->index = static_cast<int>(i);
    j.index = -1;
}

// The world holds a raw pointer, so the constraint leaves it before being freed. Bullet also
// unhooks it from both bodies here, so they must still exist.
void PhysicsModule::DropConstraint(JointImpl& j) {
    if (j.constraint) {
        world_->removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
    j.a = j.b = nullptr;
}

void PhysicsModule::SyncJoints(float dt) {
    for (JointImpl* j : joints_) {
        if (j->broken) continue;
        Joint& joint = *j->owner;
        RigidbodyImpl* a = LiveBody(joint.GetComponent<Rigidbody>());
        Rigidbody* connected = joint.connectedBody.get();
        RigidbodyImpl* b = LiveBody(connected);
        ObjectHandle ch = connected ? connected->handle() : ObjectHandle{};
        // A missing constraint counts as stale, so a joint waiting for a body is tried again at
        // each sync. The handle comparison notices a different connected body even when neither is
        // live and both pointers are null.
        const bool stale = j->dirty || !j->constraint || a != j->a || b != j->b || !(ch == j->connected) ||
                           (a && a->frameVersion != j->frameA) || (b && b->frameVersion != j->frameB);
        if (stale) BuildJoint(*j);
        if (!j->constraint) continue;
        const float f = joint.breakForce;
        // The threshold is an impulse, so the force is scaled by the step: 500 at 0.02 gives 10. A
        // force that isn't finite makes the joint unbreakable.
        j->constraint->setBreakingImpulseThreshold(std::isfinite(f) ? std::max(0.0f, f) * dt : SIMD_INFINITY);
        // Hinge limits and motor are data read at each step (the motor's impulse depends on the step).
        if (j->kind == JointKind::Hinge)
            ApplyHinge(static_cast<HingeJoint&>(joint), static_cast<btHingeConstraint&>(*j->constraint), dt);
    }
}

void PhysicsModule::BuildJoint(JointImpl& j) {
    DropConstraint(j);
    j.dirty = false;
    Joint& joint = *j.owner;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    RigidbodyImpl* a = LiveBody(own);
    Rigidbody* connected = joint.connectedBody.get();
    RigidbodyImpl* b = LiveBody(connected);
    j.connected = connected ? connected->handle() : ObjectHandle{};
    if (!a) {
        if (!own && !j.reportedNoBody) {
            Log::Error(&joint,
                       "a joint needs a Rigidbody on the same object; it holds nothing until one is added");
            j.reportedNoBody = true;
        }
        return;
    }
    // Going on with a null `b` would pin the joint to the fixed world body instead.
    if (connected && !b) return;  // the connected body is not simulated (yet)

    const Transform* ta = joint.transform();
    const Quaternion ra = ta->rotation();
    Vector3 secondary = Vector3::up();
    if (auto* cj = dynamic_cast<CharacterJoint*>(&joint)) secondary = cj->swingAxis;
    if (auto* cf = dynamic_cast<ConfigurableJoint*>(&joint)) secondary = cf->secondaryAxis;
    const Vector3 anchorWorld = ta->TransformPoint(joint.anchor);
    btTransform frameWorld(BasisOf(ra * joint.axis, ra * secondary), ToBt(anchorWorld));

    btRigidBody& bodyA = *a->body;
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    // Bullet reads a kinematic body's pose from its motion state during the step, so the body's
    // own transform can lag behind until then.
    const btTransform worldA = a->kinematic ? [&] { btTransform x; a->motion.getWorldTransform(x); return x; }() : bodyA.getWorldTransform();
    btTransform worldB = btTransform::getIdentity();
    if (b) {
        if (b->kinematic)
            b->motion.getWorldTransform(worldB);
        else
            worldB = b->body->getWorldTransform();
    }
    // Both frames describe the same world frame, so the constraint starts with no error.
    btTransform frameA = worldA.inverse() * frameWorld;
    btTransform frameB = worldB.inverse() * frameWorld;
    if (joint.autoConfigureConnectedAnchor) {
        joint.connectedAnchor = b ? connected->transform()->InverseTransformPoint(anchorWorld) : anchorWorld;
    } else {
        Vector3 p = b ? connected->transform()->TransformPoint(joint.connectedAnchor) : joint.connectedAnchor;
        // Only the origin moves; the axes still match the build pose. Without a connected body the
        // anchor is a world point.
        frameB.setOrigin(worldB.inverse() * ToBt(p));
    }

    std::unique_ptr<btTypedConstraint> c;
    switch (j.kind) {
        case JointKind::Fixed:
            c = std::make_unique<btFixedConstraint>(bodyA, bodyB, frameA, frameB);
            break;
        case JointKind::Hinge: {
            // Bullet hinges turn about the frame's z: rotate (x, y, z) -> (y, z, x).
            btMatrix3x3 swap(0, 0, 1, 1, 0, 0, 0, 1, 0);
            btTransform ha(frameA.getBasis() * swap, frameA.getOrigin());
            btTransform hb(frameB.getBasis() * swap, frameB.getOrigin());
            auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, ha, hb);
            ApplyHinge(static_cast<HingeJoint&>(joint), *hinge, lastDt_);
            c = std::move(hinge);
            break;
        }
        case JointKind::Character: {
            auto& cj = static_cast<CharacterJoint&>(joint);
            // Bullet's twist range is symmetric: centre the frames in the range [low, high].
            float low = std::min(cj.lowTwistLimit.limit, cj.highTwistLimit.limit);
            float high = std::max(cj.lowTwistLimit.limit, cj.highTwistLimit.limit);
            // Limits of -20 and 70 give a middle of 25 and a half range of 45. Only frame A is
            // turned, so the rest pose sits at -25 within plus or minus 45, which is the asked
            // range.
            btQuaternion mid(btVector3(1, 0, 0), 0.5f * (low + high) * kDeg);
            btTransform ca(frameA.getBasis() * btMatrix3x3(mid), frameA.getOrigin());
            auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, ca, frameB);
            // Span 1 limits swing about z, span 2 about y (the swing axis).
            cone->setLimit(std::max(0.0f, cj.swing2Limit.limit) * kDeg,
                           std::max(0.0f, cj.swing1Limit.limit) * kDeg, 0.5f * (high - low) * kDeg, 1.0f,
                           0.3f, 1.0f);
            c = std::move(cone);
            break;
        }
        case JointKind::Configurable: {
            auto& cf = static_cast<ConfigurableJoint&>(joint);
            auto g = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB);
            SetLinear(*g, 0, cf.xMotion, cf.linearLimit.limit);
            SetLinear(*g, 1, cf.yMotion, cf.linearLimit.limit);
            SetLinear(*g, 2, cf.zMotion, cf.linearLimit.limit);
            SetAngular(*g, 0, cf.angularXMotion, cf.lowAngularXLimit.limit, cf.highAngularXLimit.limit);
            SetAngular(*g, 1, cf.angularYMotion, -cf.angularYLimit.limit, cf.angularYLimit.limit);
            SetAngular(*g, 2, cf.angularZMotion, -cf.angularZLimit.limit, cf.angularZLimit.limit);
            c = std::move(g);
            break;
        }
    }
    // Bullet's flag disables collision between the linked bodies, hence the negation.
    world_->addConstraint(c.get(), !joint.enableCollision);
    j.constraint = std::move(c);
    j.a = a;
    j.b = b;
    j.frameA = a->frameVersion;
    // Zero is a filler: SyncJoints compares this version only when `b` is live.
    j.frameB = b ? b->frameVersion : 0;
}

void PhysicsModule::CheckBrokenJoints() {
    // Collected first, because message handlers and Destroy may change joints_ during the walk.
    std::vector<JointImpl*> broken;
    for (JointImpl* j : joints_)
        if (j->constraint && !j->constraint->isEnabled()) broken.push_back(j);
    for (JointImpl* j : broken) {
        // Handle and force are read before the message, since a handler may destroy the joint; the
        // lookup by handle then finds nothing to destroy twice.
        ObjectHandle h = j->owner->handle();
        float force = j->owner->breakForce;
        // Without this mark, SyncJoints would see a missing constraint and build the joint again.
        j->broken = true;
        DropConstraint(*j);
        GameObject* go = j->owner->gameObject();
        go->SendMessage("OnJointBreak", MethodArg(force));
        if (Object* o = Object::FromHandle(h)) Object::Destroy(o);
    }
}

}  // namespace engine::detail
