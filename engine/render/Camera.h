#pragma once
// A camera: what the world looks like from a transform. Y up, +Z forward (the camera looks along its
// transform's +Z). Screen points are pixels with the origin bottom-left; viewport points are 0..1 over
// the camera's rect. The z of a screen/viewport point is the distance in front of the camera (world units).
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      ///< clear to RenderSettings::skyColor
    SolidColor,  ///< clear to backgroundColor
    Depth,       ///< keep colour, clear depth (overlay cameras)
    Nothing,
};

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;     ///< vertical, degrees
    float nearClipPlane = 0.3f;    ///< metres
    float farClipPlane = 1000.0f;  ///< metres
    /// Metres within which surfaces turn see-through toward the camera (fully gone at a third of it), so
    /// a tree or a post the camera passes never fills the view; 0 draws everything solid.
    float nearFadeDistance = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< half the view height in metres, when orthographic
    float depth = 0.0f;             ///< drawing order: lower first
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Rect rect{0, 0, 1, 1};  ///< viewport, normalised 0..1 of the screen
    int cullingMask = -1;   ///< layers drawn (and seen, for Renderer::isVisible)

    /// The first enabled camera tagged "MainCamera"; null when none.
    static Camera* main();
    /// Enabled cameras on active objects, by depth (lowest first).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    /// Viewport in pixels (rect times the screen size).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the viewport.
    float aspect() const;

    /// World to camera space, camera space looking down -Z (the OpenGL convention).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    /// Camera space to clip space (OpenGL depth -1..1).
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    /// z: distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
    /// A ray from the near plane through the point (z ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;

    /// Left, right, bottom, top, near, far; normals point inside.
    std::array<Plane, 6> frustumPlanes() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    bool listed_ = false;
};

}  // namespace engine
