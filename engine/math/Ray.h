#pragma once
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  ///< unit length
    constexpr Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// n·p + d = 0; the normal points to the positive side.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;
    constexpr Plane() = default;
    Plane(Vector3 n, Vector3 point) : normal(n.normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 n, float d) : normal(n.normalized()), distance(d) {}
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    /// Distance along the ray to the plane; false when parallel or behind.
    bool Raycast(const Ray& r, float& enter) const {
        float vd = Vector3::Dot(r.direction, normal);
        float d = -Vector3::Dot(r.origin, normal) - distance;
        if (vd > -1e-6f && vd < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = d / vd;
        return enter > 0.0f;
    }
};

}  // namespace engine
