#pragma once
// Frustum planes and box tests, the same ones the renderer culls with.
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;

class GeometryUtility {
public:
    /// Left, right, bottom, top, near, far planes of a camera; normals point inside. All zero for null.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera* camera);
    /// The same from projection * worldToCamera (OpenGL clip conventions).
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    /// True when the box is inside or crosses every plane's positive side (conservative near corners).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

/// The six planes laid out for testing many boxes against them: the same answer as TestPlanesAABB, from
/// the same sums in the same order, four planes at a time.
class FrustumTest {
public:
    explicit FrustumTest(const std::array<Plane, 6>& planes);
    bool Overlaps(const Bounds& b) const;

private:
    // A plane a lane; the last two lanes hold a plane nothing is behind.
    alignas(16) float nx_[8], ny_[8], nz_[8], ax_[8], ay_[8], az_[8], d_[8];
};

}  // namespace engine
