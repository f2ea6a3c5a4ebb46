/*
 * Works out the pose and lens a virtual camera offers for the current frame. UpdateCameraState
 * starts from the object's transform, lets one body move the pose, turns it toward LookAt and
 * writes that raw pose back. Offset, collider and shake then alter only the copy stored in state_.
 * previousValid_ links the frames: enabling and ForceCameraPosition clear it, and the next update
 * hands it to the body before setting it again.
 */
#include "engine/packages/camera_rig/VirtualCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/packages/camera_rig/CameraBody.h"
#include "engine/packages/camera_rig/CameraCollider.h"
#include "engine/packages/camera_rig/CameraOffset.h"
#include "engine/packages/camera_rig/CameraShake.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace detail {
std::vector<VirtualCamera*>& VirtualCameraList();
}

namespace {
uint64_t gActivationCounter = 0;

/// Turns to look from `from` at `point`; keeps `current` when they coincide.
Quaternion Aim(Vector3 from, Vector3 point, Quaternion current) {
    // The limit is on the squared length, so points closer than 1e-5 count as coinciding; so short
    // a vector gives LookRotation no usable direction.
    Vector3 d = point - from;
    if (d.sqrMagnitude() < 1e-10f) return current;
    return Quaternion::LookRotation(d);
}
}  // namespace

VirtualCamera::~VirtualCamera() {
    // The list holds raw pointers, so a camera destroyed while still listed has to take itself
    // out.
    if (listed_) std::erase(detail::VirtualCameraList(), this);
}

void VirtualCamera::OnEnable() {
    // listed_ keeps a repeated enable from adding the camera twice; the new activation number and
    // the undamped start apply each time.
    if (!listed_) detail::VirtualCameraList().push_back(this);
    listed_ = true;
    activation_ = ++gActivationCounter;
    previousValid_ = false;
}

void VirtualCamera::OnDisable() {
    if (listed_) std::erase(detail::VirtualCameraList(), this);
    listed_ = false;
    live_ = false;
}

void VirtualCamera::Prioritize() { activation_ = ++gActivationCounter; }

void VirtualCamera::ForceCameraPosition(Vector3 position, Quaternion rotation) {
    // The pose goes into the transform because the next update reads its starting point from
    // there. If this frame's update has already run, state() keeps the old pose until the next
    // frame.
    transform()->SetPositionAndRotation(position, rotation);
    previousValid_ = false;
}

void VirtualCamera::UpdateCameraState(float dt) {
    // A second call in the same frame returns early, so damping and shake do not advance twice.
    // The initial value ~0 lets the first update through.
    if (updatedFrame_ == Time::frameCount()) return;
    updatedFrame_ = Time::frameCount();
    Transform* t = transform();

    // The raw pose lives in this object's transform: the body and the aim move it; extensions only
    // adjust what is shown, so they never accumulate.
    CameraState s;
    s.position = t->position();
    s.rotation = t->rotation();
    s.fieldOfView = fieldOfView;
    s.nearClipPlane = nearClipPlane;
    s.farClipPlane = farClipPlane;

    bool aimed = false;
    for (CameraBody* body : GetComponents<CameraBody>())
        if (body->isActiveAndEnabled()) {
            if (Follow) aimed = body->MutateCameraState(*this, s, dt, previousValid_);
            // Only the first enabled body runs; later ones are ignored, even when an empty Follow
            // means this one was not asked to move.
            break;
        }
    Transform* look = LookAt.get();
    if (look && !aimed) s.rotation = Aim(s.position, look->position(), s.rotation);
    t->SetPositionAndRotation(s.position, s.rotation);
    // Set even without a Follow, so a target assigned later is approached with damping from where
    // the camera stands.
    previousValid_ = true;

    // With no LookAt, a point 10 units ahead stands in, which gives a shake something to displace.
    lookAtPoint_ = look ? look->position() : s.position + s.rotation * Vector3::forward() * 10.0f;

    if (auto* o = GetComponent<CameraOffset>(); o && o->isActiveAndEnabled())
        s.position += s.rotation * o->offset;

    if (auto* c = GetComponent<CameraCollider>(); c && c->isActiveAndEnabled()) {
        Transform* target = look ? look : Follow.get();
        c->occluded_ = false;
        if (target) {
            const Vector3 from = target->position();
            Vector3 d = s.position - from;
            const float full = d.magnitude();
            if (full > 1e-4f) {
                d /= full;
                RaycastHit hit;
                float want = full;
                // Triggers are volumes of game logic, not surfaces: the camera passes through them.
                if (Physics::Raycast(from, d, hit, full, c->collideAgainst,
                                     QueryTriggerInteraction::Ignore) &&
                    !(hit.collider && hit.collider->transform()->IsChildOf(target->root()))) {
                    // With a hit at 4 and a radius of 0.3 the camera wants 3.7. A hit at 0.2 would
                    // give -0.1, behind the target, so the minimum distance takes over.
                    want = std::max(c->minimumDistanceFromTarget, hit.distance - c->cameraRadius);
                    c->occluded_ = true;
                }
                // distance_ carries the pulled-in distance between frames; a negative value means
                // the camera is not pulled in.
                float& cur = c->distance_;
                if (c->occluded_ || cur < 0.0f || want < cur)
                    cur = want;  // in at once
                else
                    cur += CameraRig::Damp(want - cur, c->dampingWhenClear, dt);  // out gently
                // Back within 0.001 of the full distance, the pull-in ends. Keeping the value
                // would make the collider damp ordinary growth of the distance, say from 6 to 8,
                // with nothing in the way.
                if (!c->occluded_ && full - cur < 1e-3f) cur = -1.0f;
                // The minimum distance may exceed the full one, so the result is capped and the
                // camera is never pushed farther out than it was.
                if (cur >= 0.0f) s.position = from + d * std::min(cur, full);
            }
        }
    }

    if (auto* shake = GetComponent<CameraShake>();
        shake && shake->isActiveAndEnabled() && shake->isShaking()) {
        // The shake moves the aimed-at point, not the camera, so the view turns while the position
        // stays where the collider left it.
        lookAtPoint_ += shake->Step(dt);
        s.rotation = Aim(s.position, lookAtPoint_, s.rotation);
    }
    state_ = s;
}

static Registrar reg([] {
    Class<VirtualCamera, Behaviour>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("nearClipPlane", &VirtualCamera::nearClipPlane)
        .Field("farClipPlane", &VirtualCamera::farClipPlane)
        .Method("Prioritize", &VirtualCamera::Prioritize);
});

}  // namespace engine
