/*
 * Answers queries about a wheel from the WheelState in its collider's impl and from its own
 * settings; nothing here advances that state. GetGroundHit depends on isGrounded, and bounds on
 * GetWorldPose.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

using detail::PhysicsAccess;

namespace {
const Registrar registration([] {
    Struct<WheelFrictionCurve>("WheelFrictionCurve")
        .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
    Class<WheelCollider, Collider>("WheelCollider")
        .Field("center", &WheelCollider::center)
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle)
        .Field("rideOnWater", &WheelCollider::rideOnWater)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* w = static_cast<const WheelCollider*>(o);
            if (w->radius <= 0.0f) problems.push_back("WheelCollider \"radius\" must be above 0");
            if (w->suspensionDistance < 0.0f)
                problems.push_back("WheelCollider \"suspensionDistance\" must be 0 or more");
            if (w->mass <= 0.0f) problems.push_back("WheelCollider \"mass\" must be above 0");
        });
});
}  // namespace

WheelCollider::WheelCollider() : Collider(detail::ShapeKind::Wheel) {}

float WheelCollider::rpm() const {
    // Radians per second to turns per minute: an omega of 31.416 gives 300.
    return PhysicsAccess::Impl(*this).wheel->omega * 60.0f / (2.0f * Mathf::PI);
}

bool WheelCollider::isGrounded() const {
    const detail::ColliderImpl& c = PhysicsAccess::Impl(*this);
    // Registration and body are tested first, so a grounded flag left in the state does not count
    // once the wheel has lost either.
    return c.registered && c.body && c.wheel->grounded;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // On false, hit is left untouched, so callers must check the result before reading it.
    if (!isGrounded()) return false;
    const detail::WheelState& s = *PhysicsAccess::Impl(*this).wheel;
    hit = s.hit;
    // The state keeps a handle instead of a pointer, and it is looked up anew at each call, after
    // the copy that would overwrite it.
    hit.collider = static_cast<Collider*>(Object::FromHandle(s.hitCollider));
    return true;
}

void WheelCollider::GetWorldPose(Vector3& pos, Quaternion& quat) const {
    const detail::ColliderImpl& c = PhysicsAccess::Impl(*this);
    const detail::WheelState& s = *c.wheel;
    const Transform* t = transform();
    const Quaternion rot = t->rotation();
    // Without a body to carry it, the wheel is shown hanging at the full suspension distance.
    const float travel = c.registered && c.body ? s.travel : suspensionDistance;
    // Travel is measured down the wheel's own up axis: an upright wheel with its centre at height
    // 1 and travel 0.3 sits at 0.7.
    pos = t->TransformPoint(center) - rot * Vector3::up() * travel;
    // The rightmost turn applies first: spin about the axle, then steering, then the object's
    // rotation. Swapped, the steering axis would roll with the wheel.
    quat = rot * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
           Quaternion::AngleAxis(s.spinAngle, Vector3::right());
}

float WheelCollider::sprungMass() const { return PhysicsAccess::Impl(*this).wheel->sprungMass; }

// The arguments are accepted and ignored.
void WheelCollider::ConfigureVehicleSubsteps(float, int, int) {}

Bounds WheelCollider::bounds() const {
    Vector3 p;
    Quaternion q;
    GetWorldPose(p, q);
    const float r = Mathf::Abs(radius);
    // A cube around the current hub position, so the bounds move with the suspension and do not
    // change with steering or spin.
    return Bounds(p, Vector3(2 * r, 2 * r, 2 * r));
}

// A wheel adds no triangles; both lists stay as the caller passed them.
void WheelCollider::GetWorldTriangles(std::vector<Vector3>&, std::vector<int>&) const {}

}  // namespace engine
