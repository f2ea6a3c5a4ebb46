/*
 * Extracts the six frustum planes from a camera's clip matrix and tests boxes against them. Both
 * box tests add a box's half-size along each plane normal to its centre's signed distance, and
 * reject the box once that sum is negative for some plane. FrustumTest holds the planes split by
 * component, so SSE2 builds can test four at once.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera* camera) {
    // With all-zero planes no sum drops below zero, so box tests against a null camera's planes
    // pass.
    if (!camera) return {};
    return CalculateFrustumPlanes(camera->projectionMatrix() * camera->worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // Rows of the clip matrix (m is column-major): a point is inside when w ± x, w ± y, w ± z >= 0.
    auto row = [&m](int r) { return Vector4(m.m[0][r], m.m[1][r], m.m[2][r], m.m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> out;
    for (int i = 0; i < 6; ++i) {
        Vector3 n(raw[i].x, raw[i].y, raw[i].z);
        // Unit normals make distance a length in world units. A row with no direction is divided
        // by 1 to avoid a division by zero.
        float len = n.magnitude();
        if (len < 1e-12f) len = 1.0f;
        out[i].normal = n / len;
        out[i].distance = raw[i].w / len;
    }
    return out;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        const Vector3& n = p.normal;
        // Half the box's length along n. For n = (1, 0, 0), distance 0 and extents of 1, a centre
        // at x = -0.5 sums to 0.5 and stays, while x = -2 sums to -1 and is rejected.
        const float r =
            std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y + std::fabs(n.z) * b.extents.z;
        if (Vector3::Dot(n, b.center) + p.distance + r < 0.0f) return false;
    }
    return true;
}

FrustumTest::FrustumTest(const std::array<Plane, 6>& planes) {
    for (int i = 0; i < 8; ++i) {
        // Lanes 6 and 7 get a zero normal and distance 1, so their sum is 1 and they can never
        // reject a box.
        const Vector3 n = i < 6 ? planes[static_cast<size_t>(i)].normal : Vector3::zero();
        nx_[i] = n.x;
        ny_[i] = n.y;
        nz_[i] = n.z;
        ax_[i] = std::fabs(n.x);
        ay_[i] = std::fabs(n.y);
        az_[i] = std::fabs(n.z);
        d_[i] = i < 6 ? planes[static_cast<size_t>(i)].distance : 1.0f;
    }
}

bool FrustumTest::Overlaps(const Bounds& b) const {
#if defined(__SSE2__)
    const __m128 cx = _mm_set1_ps(b.center.x), cy = _mm_set1_ps(b.center.y), cz = _mm_set1_ps(b.center.z);
    const __m128 ex = _mm_set1_ps(b.extents.x), ey = _mm_set1_ps(b.extents.y), ez = _mm_set1_ps(b.extents.z);
    for (int i = 0; i < 8; i += 4) {
        // These aligned loads rely on the member arrays being 16-byte aligned and on i advancing
        // by four.
        const __m128 r =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_load_ps(ax_ + i), ex), _mm_mul_ps(_mm_load_ps(ay_ + i), ey)),
                       _mm_mul_ps(_mm_load_ps(az_ + i), ez));
        const __m128 dot =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_load_ps(nx_ + i), cx), _mm_mul_ps(_mm_load_ps(ny_ + i), cy)),
                       _mm_mul_ps(_mm_load_ps(nz_ + i), cz));
        const __m128 side = _mm_add_ps(_mm_add_ps(dot, _mm_load_ps(d_ + i)), r);
        // One set bit means the box lies wholly behind that lane's plane.
        if (_mm_movemask_ps(_mm_cmplt_ps(side, _mm_setzero_ps())) != 0) return false;
    }
    return true;
#else
    for (int i = 0; i < 6; ++i) {
        const float r = ax_[i] * b.extents.x + ay_[i] * b.extents.y + az_[i] * b.extents.z;
        if (nx_[i] * b.center.x + ny_[i] * b.center.y + nz_[i] * b.center.z + d_[i] + r < 0.0f) return false;
    }
    return true;
#endif
}

}  // namespace engine
