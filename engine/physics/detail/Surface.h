#pragma once
// Engine-private: helpers for colliders' world-space triangles.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::detail {

/// Appends a triangle wound so (b - a) x (c - a) points away from `inside`; degenerate ones are skipped.
void AppendOutward(std::vector<Vector3>& vertices, std::vector<int>& indices, Vector3 a, Vector3 b, Vector3 c,
                   Vector3 inside);

/// A sphere-like surface: for each direction d on a latitude/longitude grid, the point is
/// (d.y < 0 ? bottom : top) + d * radius, with `axis` as the poles' direction (capsules, spheres).
void AppendRoundSurface(std::vector<Vector3>& vertices, std::vector<int>& indices, Vector3 bottom,
                        Vector3 top, Vector3 axis, float radius, int rings = 8, int segments = 12);

}  // namespace engine::detail
