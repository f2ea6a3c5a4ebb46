/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices of a camera. World-to-screen conversions and their inverses chain through viewport
 * space, and pixelRect() supplies the pixel size and aspect they share with the projection. The
 * point functions work straight from the transform, where +Z is in front, while the matrices use a
 * camera space that looks down -Z. Cameras join a shared list when enabled and leave it when
 * disabled or destroyed; main() and allCameras() search that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/math/detail/Glm.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

namespace {

/// Camera-local (+Z forward) point from a viewport point at distance z.
Vector3 ViewportToLocal(const Camera& c, Vector3 v) {
    const float aspect = c.aspect();
    // Maps 0..1 to -1..1, so the viewport centre (0.5, 0.5) lands on the camera's axis.
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (c.orthographic) return {nx * c.orthographicSize * aspect, ny * c.orthographicSize, v.z};
    // t is half the view height at distance 1. With a 60 degree field of view, t is about 0.577,
    // so the top edge (v.y = 1) at v.z = 10 lies about 5.77 above the axis.
    const float t = std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {nx * v.z * t * aspect, ny * v.z * t, v.z};
}

}  // namespace

Camera::~Camera() { detail::ListRemove(detail::Lists().cameras, this, listed_); }
void Camera::OnEnable() { detail::ListAdd(detail::Lists().cameras, this, listed_); }
void Camera::OnDisable() { detail::ListRemove(detail::Lists().cameras, this, listed_); }

Camera* Camera::main() {
    // Goes in list order, not by depth, so with several tagged cameras the earliest in the list
    // wins.
    for (Camera* c : detail::Lists().cameras)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : detail::Lists().cameras)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep their list order and their drawing order does not
    // flicker between calls.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Both edges are clamped, not the size, so a rect hanging off the screen is cut: x = -0.5 with
    // width 1 gives edges 0 and 0.5, half the screen wide.
    const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }
float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height, such as an empty rect, falls back to a square aspect instead of
    // dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // The transform's scale is left out on purpose: a scaled parent must not stretch the view.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), detail::ToGlm(t->position())) *
                  glm::mat4_cast(detail::ToGlm(t->rotation()));
    // The flip applies first, turning camera space's -Z forward into the transform's +Z: (0, 0,
    // -5) becomes (0, 0, 5), five units in front.
    return detail::FromGlm(m * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)));
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // Keeps near above zero and far beyond near, since the projection divides by their difference.
    // Both set to 0 give about 0.0001 and 0.0011.
    const float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float s = orthographicSize;
        return detail::FromGlm(glm::ortho(-s * a, s * a, -s, s, n, f));
    }
    return detail::FromGlm(
        glm::perspective(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad, a, n, f));
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    const Transform* t = transform();
    // Into the camera's local axes, unscaled, so l.z is the distance in front and is negative
    // behind the camera.
    Vector3 l = Quaternion::Inverse(t->rotation()) * (p - t->position());
    const float aspect = this->aspect();
    if (orthographic)
        return {0.5f + 0.5f * l.x / (orthographicSize * aspect), 0.5f + 0.5f * l.y / orthographicSize, l.z};
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = l.z;
    // Keeps the divisions below finite for points level with the camera. The returned z is still
    // the real l.z; callers should check that it is positive, because x and y come out mirrored
    // for points behind.
    if (std::fabs(z) < 1e-6f) z = z < 0.0f ? -1e-6f : 1e-6f;
    return {0.5f + 0.5f * l.x / (z * tanHalf * aspect), 0.5f + 0.5f * l.y / (z * tanHalf), l.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An axis without pixels yields 0 instead of a division by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToLocal(*this, v);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays all run parallel to the camera's forward axis; perspective rays fan out
    // from the camera's position through the near-plane point.
    if (orthographic) return Ray(origin, transform()->forward());
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

std::array<Plane, 6> Camera::frustumPlanes() const { return GeometryUtility::CalculateFrustumPlanes(this); }

static Registrar reg([] {
    Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                {"SolidColor", CameraClearFlags::SolidColor},
                                                {"Depth", CameraClearFlags::Depth},
                                                {"Nothing", CameraClearFlags::Nothing}});
    // The strings are separate from the member names, so renaming a member does not change the
    // name it is registered under.
    Class<Camera, Behaviour>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("nearFadeDistance", &Camera::nearFadeDistance)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask);
});

}  // namespace engine
