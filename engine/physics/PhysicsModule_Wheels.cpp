// The raycast wheel model (see WheelCollider.h for what it promises).
//
// Each fixed step, for every body with wheels:
//   1. share the body's mass out to its wheels by where they stand around the centre of mass (the
//      least-norm split whose moments balance), so each spring's preload carries its share;
//   2. probe: cast each suspension ray; push along the ground normal with preload + spring + damper;
//      work out the tyre frame, the patch velocity and the grip the load gives;
//   3. solve the tyres together, as a constraint solver would: a few sequential-impulse passes that
//      remove sideways slide and (up to the brakes' and rolling resistance's force) forward slide at
//      every patch, each bounded by its grip and computed with the body's true response at that
//      point (roll and pitch included). Solving them together is what keeps a parked car still: each
//      wheel on its own would overshoot once the body's rotation couples them.
//   4. apply the forces through Bullet at the contacts (and the reactions on dynamic ground).
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"
#include "engine/physics/detail/QueryCallbacks.h"

namespace engine::detail {

namespace {

constexpr int kSolverPasses = 6;

float CurveValue(const WheelFrictionCurve& f, float slip) {
    float s = Mathf::Abs(slip);
    float value;
    if (s <= f.extremumSlip) {
        value = f.extremumSlip > 1e-4f ? f.extremumValue * s / f.extremumSlip : f.extremumValue;
    } else if (s >= f.asymptoteSlip || f.asymptoteSlip <= f.extremumSlip) {
        value = f.asymptoteValue;
    } else {
        float t = (s - f.extremumSlip) / (f.asymptoteSlip - f.extremumSlip);
        value = Mathf::LerpUnclamped(f.extremumValue, f.asymptoteValue, t);
    }
    return std::max(0.0f, value * f.stiffness);
}

float Grip(const WheelFrictionCurve& f) { return std::max(0.0f, f.extremumValue * f.stiffness); }

/// Past the grip, demand turns into slip: at twice the grip the tyre is at the curve's asymptote.
float SlipFor(const WheelFrictionCurve& f, float demandOverGrip) {
    return f.extremumSlip + (demandOverGrip - 1.0f) * std::max(0.0f, f.asymptoteSlip - f.extremumSlip);
}

/// 1 / effective mass of a body at `arm` along `dir`.
float InverseMassAt(const btRigidBody& b, const btVector3& arm, const btVector3& dir) {
    btVector3 ra = arm.cross(dir);
    return b.getInvMass() + ra.dot(b.getInvInertiaTensorWorld() * ra);
}

}  // namespace

void PhysicsModule::UpdateWheels(float dt) {
    for (RigidbodyImpl* b : bodies_) {
        if (b->wheels.empty() || !b->inWorld || b->kinematic) continue;
        if (!b->body->isActive()) {
            bool driven = false;
            for (ColliderImpl* w : b->wheels)
                driven = driven || static_cast<WheelCollider*>(w->owner)->motorTorque != 0.0f;
            if (!driven) continue;  // parked and asleep: the wheels keep their last contact
            b->body->activate(true);
        }
        UpdateSprungMasses(*b);
        wheelContacts_.clear();
        for (ColliderImpl* w : b->wheels) {
            WheelContact contact;
            if (ProbeWheel(*w, dt, contact)) wheelContacts_.push_back(contact);
        }
        if (!wheelContacts_.empty()) SolveTyres(*b, wheelContacts_, dt);
    }
}

void PhysicsModule::UpdateSprungMasses(RigidbodyImpl& b) {
    const size_t n = b.wheels.size();
    if (n == 0) return;
    const btRigidBody& rb = *b.body;
    const Vector3 com = FromBt(rb.getCenterOfMassPosition());
    const Quaternion inv = Quaternion::Inverse(RotationOf(rb.getWorldTransform()));
    double xs[16], zs[16], w[16];
    const size_t m = std::min<size_t>(n, 16);
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
    for (size_t i = 0; i < m; ++i) {
        auto* wc = static_cast<WheelCollider*>(b.wheels[i]->owner);
        Vector3 p = inv * (wc->transform()->TransformPoint(wc->center) - com);
        xs[i] = p.x;
        zs[i] = p.z;
        sx += p.x;
        sz += p.z;
        sxx += p.x * p.x;
        szz += p.z * p.z;
        sxz += p.x * p.z;
    }
    const double mass = b.mass;
    // Least-norm weights w_i = l0 + l1 x_i + l2 z_i with sum w = m and zero moments about the centre.
    const double a00 = static_cast<double>(m), a01 = sx, a02 = sz, a11 = sxx, a12 = sxz, a22 = szz;
    const double c00 = a11 * a22 - a12 * a12, c01 = a02 * a12 - a01 * a22, c02 = a01 * a12 - a02 * a11;
    const double det = a00 * c00 + a01 * c01 + a02 * c02;
    for (size_t i = 0; i < m; ++i) w[i] = mass / static_cast<double>(m);
    if (std::fabs(det) > 1e-9 * std::max(1.0, a00 * a11 * a22)) {
        const double l0 = mass * c00 / det, l1 = mass * c01 / det, l2 = mass * c02 / det;
        double sum = 0;
        for (size_t i = 0; i < m; ++i) {
            w[i] = std::max(0.0, l0 + l1 * xs[i] + l2 * zs[i]);
            sum += w[i];
        }
        for (size_t i = 0; i < m; ++i) w[i] = sum > 0 ? w[i] * mass / sum : mass / static_cast<double>(m);
    }
    for (size_t i = 0; i < n; ++i) b.wheels[i]->wheel->sprungMass = i < m ? static_cast<float>(w[i]) : 0.0f;
}

bool PhysicsModule::ProbeWheel(ColliderImpl& c, float dt, WheelContact& k) {
    auto& wc = static_cast<WheelCollider&>(*c.owner);
    WheelState& s = *c.wheel;
    RigidbodyImpl& b = *c.body;
    const btRigidBody& rb = *b.body;
    const Transform* t = wc.transform();
    const Quaternion rot = t->rotation();
    const Vector3 up = rot * Vector3::up();
    const Vector3 top = t->TransformPoint(wc.center);
    const float radius = std::max(0.01f, wc.radius);
    const float travelMax = std::max(0.0f, wc.suspensionDistance);

    const Vector3 bottom = top - up * (travelMax + radius);
    QueryFilter filter;
    filter.layerMask = ProjectSettings::Get().collisionMatrix[b.layer & 31];
    filter.hitTriggers = false;
    filter.skipBody = &b;
    CastRay(*this, ToBt(top), ToBt(bottom), filter, false, rayScratch_);
    bool canDrive = true;  // a wheel that rides on water drives only there: a hull has no grip on land
    if (wc.rideOnWater) {
        // The water's top counts as ground when it is nearer than the ground under it. The probe starts a
        // little above the wheel so a hull pushed under the surface (a hard landing, a wheelie) still finds
        // it: it then stands fully compressed and the spring lifts it out.
        const int waterLayer = LayerMask::NameToLayer("Water");
        static std::vector<RayHit> waterHits;
        if (waterLayer >= 0) {
            constexpr float kAbove = 1.0f;
            QueryFilter water;
            water.layerMask = 1u << waterLayer;
            water.hitTriggers = true;
            water.skipBody = &b;
            CastRay(*this, ToBt(top + up * kAbove), ToBt(bottom), water, false, waterHits);
            canDrive = false;
            if (!waterHits.empty()) {
                RayHit h = waterHits[0];
                const float length = travelMax + radius;
                h.fraction = std::max(0.0f, (h.fraction * (length + kAbove) - kAbove) / length);
                if (rayScratch_.empty() || h.fraction < rayScratch_[0].fraction) {
                    rayScratch_.assign(1, h);
                    canDrive = true;
                }
            }
        }
    }
    if (rayScratch_.empty()) {
        // A free wheel: the motor spins it, brakes and damping slow it.
        const float inertia = 0.5f * std::max(0.1f, wc.mass) * radius * radius;
        float torque = wc.motorTorque;
        const float brakeStop = std::fabs(s.omega) * inertia / dt;
        torque -= Mathf::Sign(s.omega) * std::min(std::max(0.0f, wc.brakeTorque), brakeStop);
        s.omega += torque / inertia * dt;
        s.omega /= 1.0f + std::max(0.0f, wc.wheelDampingRate) * dt / inertia;
        s.spinAngle = Mathf::Repeat(s.spinAngle + s.omega * dt * Mathf::Rad2Deg, 360.0f);
        s.grounded = false;
        s.travel = travelMax;
        s.hit = WheelHit{};
        s.hitCollider = {};
        return false;
    }

    const RayHit& ray = rayScratch_[0];
    k.wheel = &c;
    s.hit.collider = ray.collider->owner;
    s.hitCollider = ray.collider->owner->handle();
    s.travel = Mathf::Clamp(ray.fraction * (travelMax + radius) - radius, 0.0f, travelMax);
    const float compression = travelMax - s.travel;
    k.normal = FromBt(ray.normal).normalized();
    if (Vector3::Dot(k.normal, up) < 0.0f) k.normal = -k.normal;
    k.point = Vector3::LerpUnclamped(top, bottom, ray.fraction);
    k.at = k.point + up * wc.forceAppPointDistance;
    k.arm = ToBt(k.at) - rb.getCenterOfMassPosition();

    // The patch's velocity relative to what the wheel stands on.
    Vector3 groundVelocity;
    k.ground = BodyOf(ray.object);
    if (k.ground && k.ground->inWorld)
        groundVelocity = FromBt(k.ground->body->getVelocityInLocalPoint(
            ToBt(k.point) - k.ground->body->getCenterOfMassPosition()));
    else
        k.ground = nullptr;
    const Vector3 patch =
        FromBt(rb.getVelocityInLocalPoint(ToBt(k.point) - rb.getCenterOfMassPosition())) - groundVelocity;

    // Suspension: the preload carries the sprung share of the weight, so the car rests at the target;
    // the damper works on how fast the wheel closes on the ground along its normal.
    const JointSpring& spring = wc.suspensionSpring;
    const float target = Mathf::Clamp01(spring.targetPosition) * travelMax;
    const float closing = -Vector3::Dot(patch, k.normal);
    k.load = std::max(0.0f, s.sprungMass * gravity_.magnitude() + spring.spring * (compression - target) +
                                spring.damper * closing);

    // The tyre frame on the ground.
    const Vector3 steered = Quaternion::AngleAxis(wc.steerAngle, up) * (rot * Vector3::forward());
    k.forward = (steered - k.normal * Vector3::Dot(steered, k.normal)).normalized();
    if (k.forward.sqrMagnitude() < 0.5f)
        k.forward = Vector3::Cross(rot * Vector3::right(), k.normal).normalized();
    k.sideways = Vector3::Cross(k.normal, k.forward);
    k.vLong = Vector3::Dot(patch, k.forward);
    k.vLat = Vector3::Dot(patch, k.sideways);

    // Grip from the load; beyond it the tyre spins, locks or slides and gives the curve's force.
    const WheelFrictionCurve& ff = wc.forwardFriction;
    const WheelFrictionCurve& sf = wc.sidewaysFriction;
    k.gripX = k.load * Grip(ff);
    k.gripY = k.load * Grip(sf);
    const float drive = canDrive ? wc.motorTorque / radius : 0.0f;
    const float brake = std::max(0.0f, wc.brakeTorque) / radius;
    k.drive = drive;
    k.resistLimit = std::min(brake + WheelCollider::kRollingResistance * k.load, k.gripX);
    if (k.gripX > 0.0f && std::fabs(drive) > k.gripX) {
        const float slip = SlipFor(ff, std::fabs(drive) / k.gripX);
        k.drive = Mathf::Sign(drive) * k.load * CurveValue(ff, slip);
        k.forwardSlip = Mathf::Sign(drive) * slip;
        k.spinning = true;
    } else if (k.gripX > 0.0f && brake > k.gripX && std::fabs(k.vLong) > 0.05f) {
        const float slip = SlipFor(ff, brake / k.gripX);
        k.resistLimit = k.load * CurveValue(ff, slip);
        k.forwardSlip = -Mathf::Sign(k.vLong) * slip;
        k.spinning = true;
    }
    k.sidewaysSlip = k.vLat / std::max(std::fabs(k.vLong), 1.0f);
    k.sideLimit =
        std::fabs(k.sidewaysSlip) <= sf.extremumSlip ? k.gripY : k.load * CurveValue(sf, k.sidewaysSlip);
    return true;
}

void PhysicsModule::SolveTyres(RigidbodyImpl& b, std::vector<WheelContact>& contacts, float dt) {
    (void)b;
    btRigidBody& rb = *b.body;
    // Work on a copy of the body's velocity; the result goes to Bullet as forces for this step.
    btVector3 v = rb.getLinearVelocity();
    btVector3 w = rb.getAngularVelocity();
    const btMatrix3x3& invI = rb.getInvInertiaTensorWorld();
    const float invMass = rb.getInvMass();
    auto push = [&](const btVector3& arm, const btVector3& impulse) {
        v += impulse * invMass;
        w += invI * arm.cross(impulse);
    };
    for (WheelContact& k : contacts) push(k.arm, ToBt(k.forward) * (k.drive * dt));

    for (int pass = 0; pass < kSolverPasses; ++pass) {
        for (WheelContact& k : contacts) {
            const btVector3 side = ToBt(k.sideways), fwd = ToBt(k.forward);
            btVector3 groundV(0, 0, 0);
            if (k.ground)
                groundV = k.ground->body->getVelocityInLocalPoint(ToBt(k.point) -
                                                                  k.ground->body->getCenterOfMassPosition());
            const btVector3 patch = v + w.cross(k.arm) - groundV;
            // Sideways: no slide, within grip.
            float kSide = InverseMassAt(rb, k.arm, side);
            if (kSide > 0.0f) {
                float next =
                    Mathf::Clamp(k.side - patch.dot(side) / kSide, -k.sideLimit * dt, k.sideLimit * dt);
                push(k.arm, side * (next - k.side));
                k.side = next;
            }
            // Forward: brakes and rolling resistance stop the patch, within what they can give.
            const btVector3 patch2 = v + w.cross(k.arm) - groundV;
            float kFwd = InverseMassAt(rb, k.arm, fwd);
            if (kFwd > 0.0f) {
                float next =
                    Mathf::Clamp(k.resist - patch2.dot(fwd) / kFwd, -k.resistLimit * dt, k.resistLimit * dt);
                push(k.arm, fwd * (next - k.resist));
                k.resist = next;
            }
        }
    }

    for (WheelContact& k : contacts) {
        auto& wc = static_cast<WheelCollider&>(*k.wheel->owner);
        WheelState& s = *k.wheel->wheel;
        float fx = k.drive + k.resist / dt;
        float fy = k.side / dt;
        // One patch, one budget: the combined force stays inside the friction ellipse.
        if (k.gripX > 0.0f && k.gripY > 0.0f) {
            const float e = (fx / k.gripX) * (fx / k.gripX) + (fy / k.gripY) * (fy / k.gripY);
            if (e > 1.0f) {
                const float scale = 1.0f / std::sqrt(e);
                fx *= scale;
                fy *= scale;
            }
        } else {
            fx = fy = 0.0f;
        }
        const Vector3 force = k.normal * k.load + k.forward * fx + k.sideways * fy;
        rb.applyForce(ToBt(force), k.arm);
        if (k.ground && !k.ground->kinematic) {
            k.ground->body->applyForce(ToBt(-force),
                                       ToBt(k.point) - k.ground->body->getCenterOfMassPosition());
            k.ground->body->activate();
        }
        if (!k.spinning)
            k.forwardSlip = k.gripX > 0.0f ? fx / k.gripX * wc.forwardFriction.extremumSlip : 0.0f;
        // The wheel turns with the ground, plus its slip (a locked wheel stops).
        const float radius = std::max(0.01f, wc.radius);
        s.omega = (k.vLong + k.forwardSlip * std::max(std::fabs(k.vLong), 1.0f)) / radius;
        if (k.forwardSlip * k.vLong < 0.0f && s.omega * k.vLong < 0.0f) s.omega = 0.0f;
        s.spinAngle = Mathf::Repeat(s.spinAngle + s.omega * dt * Mathf::Rad2Deg, 360.0f);
        s.grounded = true;
        s.hit.point = k.point;
        s.hit.normal = k.normal;
        s.hit.forwardDir = k.forward;
        s.hit.sidewaysDir = k.sideways;
        s.hit.force = k.load;
        s.hit.forwardSlip = k.forwardSlip;
        s.hit.sidewaysSlip = k.sidewaysSlip;
    }
}

}  // namespace engine::detail
