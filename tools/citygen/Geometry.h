#pragma once
// Rotations and box corners as the engine computes them: Euler (pitch, yaw, 0) turns a vector about X
// first (+Z toward -Y for a positive angle), then about Y (+Z toward +X).
#include <array>
#include <cmath>

#include "tools/citygen/CityModel.h"

namespace citygen {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

inline Vec3 RotatePitchYaw(Vec3 v, double pitchDeg, double yawDeg) {
    const double p = pitchDeg * kDegToRad, y = yawDeg * kDegToRad;
    const Vec3 a{v.x, v.y * std::cos(p) - v.z * std::sin(p), v.y * std::sin(p) + v.z * std::cos(p)};
    return {a.x * std::cos(y) + a.z * std::sin(y), a.y, -a.x * std::sin(y) + a.z * std::cos(y)};
}

/// Corner k has x, y, z at +half when bit 0, 1, 2 of k is set.
inline std::array<Vec3, 8> Corners(Vec3 center, Vec3 size, double pitch, double yaw) {
    std::array<Vec3, 8> out;
    for (int k = 0; k < 8; ++k) {
        const Vec3 local{(k & 1 ? 0.5 : -0.5) * size.x, (k & 2 ? 0.5 : -0.5) * size.y,
                         (k & 4 ? 0.5 : -0.5) * size.z};
        out[k] = center + RotatePitchYaw(local, pitch, yaw);
    }
    return out;
}
inline std::array<Vec3, 8> Corners(const Solid& s) { return Corners(s.center, s.size, s.pitch, s.yaw); }

/// The ground rectangle a (possibly turned) box covers.
inline Rect FootprintOf(const Solid& s) {
    if (s.pitch == 0 && s.yaw == 0) return s.footprint();
    const auto c = Corners(s);
    Rect r{c[0].x, c[0].z, c[0].x, c[0].z};
    for (const Vec3& p : c) {
        r.x0 = std::fmin(r.x0, p.x);
        r.x1 = std::fmax(r.x1, p.x);
        r.z0 = std::fmin(r.z0, p.z);
        r.z1 = std::fmax(r.z1, p.z);
    }
    return r;
}

inline double Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// A sloping slab whose top face runs from `from` to `to` (both on its centre line), `width` across and
/// `thickness` deep below the top face; it is turned to face along from -> to.
inline Solid Slab(Vec3 from, Vec3 to, double width, double thickness) {
    Solid s;
    const Vec3 d = to - from;
    const double run = std::sqrt(d.x * d.x + d.z * d.z);
    const double pitch = -std::atan2(d.y, run) / kDegToRad;
    const double yaw = std::atan2(d.x, d.z) / kDegToRad;
    s.pitch = pitch;
    s.yaw = yaw;
    s.size = {width, thickness, Length(d)};
    const Vec3 mid = (from + to) * 0.5;
    s.center = mid - RotatePitchYaw({0, 0.5 * thickness, 0}, pitch, yaw);
    return s;
}

}  // namespace citygen
