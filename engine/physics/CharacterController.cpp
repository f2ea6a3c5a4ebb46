#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
constexpr int kSlideIterations = 3;
constexpr float kMinMove = 1e-5f;
}  // namespace

float CharacterController::Sweep(Vector3 from, Vector3 dir, float distance, Vector3& normal) const {
    // The capsule is swept as its two end spheres and its middle; each cast sees every hit, so the
    // controller's own colliders are skipped rather than stopping it. The spheres are cast a skin
    // thinner than the capsule: a capsule touching the ground leaves them clear of it, so the next cast
    // still sees the ground instead of starting inside it.
    const float r = std::max(0.01f, radius - skinWidth);
    const float half = std::max(0.0f, height * 0.5f - radius);
    float best = distance;
    for (float offset : {-half, 0.0f, half}) {
        const Ray ray(from + Vector3(0.0f, offset, 0.0f), dir);
        for (const RaycastHit& h : Physics::SphereCastAll(ray, r, distance + skinWidth, layerMask,
                                                          QueryTriggerInteraction::Ignore)) {
            if (!h.collider || h.collider->isTrigger()) continue;
            if (h.collider->transform()->IsChildOf(transform())) continue;
            if (h.distance < 1e-6f && Vector3::Dot(h.normal, dir) > 0.0f) continue;  // touching, moving away
            const float free = std::max(0.0f, h.distance - skinWidth);
            if (free < best) {
                best = free;
                normal = h.normal;
            }
        }
    }
    return best;
}

Vector3 CharacterController::Slide(Vector3 from, Vector3 motion, int& flags, bool vertical) {
    Vector3 at = from;
    const float cosSlope = std::cos(slopeLimit * Mathf::Deg2Rad);
    for (int i = 0; i < kSlideIterations && motion.magnitude() > kMinMove; ++i) {
        const float length = motion.magnitude();
        const Vector3 dir = motion / length;
        Vector3 normal = Vector3::up();
        const float free = Sweep(at, dir, length, normal);
        at = at + dir * free;
        if (free >= length) break;
        if (normal.y >= cosSlope)
            flags |= Below;
        else if (normal.y < -0.5f)
            flags |= Above;
        else
            flags |= Sides;
        Vector3 rest = motion - dir * free;
        if (vertical && normal.y >= cosSlope) break;  // standing: no sliding down the slope
        rest = rest - normal * Vector3::Dot(rest, normal);
        motion = rest;
    }
    return at;
}

CharacterController::CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform* t = transform();
    const Vector3 start = t->position() + center;
    int flags = None;
    Vector3 at = start;
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    if (horizontal.magnitude() > kMinMove) {
        // Up by the step height, across, and back down: a kerb no higher than stepOffset is climbed.
        Vector3 n;
        const float lift = grounded_ ? Sweep(at, Vector3::up(), stepOffset, n) : 0.0f;
        at = at + Vector3(0.0f, lift, 0.0f);
        int sideFlags = None;
        at = Slide(at, horizontal, sideFlags, false);
        flags |= sideFlags & ~Below;
        if (lift > 0.0f) {
            const float down = Sweep(at, Vector3::down(), lift, n);
            at = at + Vector3(0.0f, -down, 0.0f);
        }
    }
    if (std::fabs(motion.y) > kMinMove) at = Slide(at, Vector3(0.0f, motion.y, 0.0f), flags, true);
    // Standing means ground within the skin below, whichever way the move went.
    if (!(flags & Below)) {
        Vector3 n;
        if (Sweep(at, Vector3::down(), skinWidth * 2.0f, n) < skinWidth * 2.0f &&
            n.y >= std::cos(slopeLimit * Mathf::Deg2Rad))
            flags |= Below;
    }
    t->SetPosition(at - center);
    grounded_ = (flags & Below) != 0;
    flags_ = static_cast<CollisionFlags>(flags);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (at - start) / dt : Vector3::zero();
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float dt = Time::deltaTime();
    fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + Physics::gravity().y * dt;
    Move(Vector3(speed.x, fallSpeed_, speed.z) * dt);
    return grounded_;
}

static Registrar reg([] {
    using C = CharacterController;
    Class<C, Behaviour>("CharacterController")
        .Field("center", &C::center)
        .Field("radius", &C::radius)
        .Field("height", &C::height)
        .Field("stepOffset", &C::stepOffset)
        .Field("slopeLimit", &C::slopeLimit)
        .Field("skinWidth", &C::skinWidth)
        .Field("layerMask", &C::layerMask);
});

}  // namespace engine
