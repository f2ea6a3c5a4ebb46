/*
 * Generates the triangles of a box or a flat rectangle, with corners already in world space.
 */
#include "engine/nav/NavMeshBuildSource.h"

namespace engine {

NavMeshBuildSource NavMeshBuildSource::Box(Vector3 center, Vector3 size, Quaternion rotation, int area) {
    NavMeshBuildSource s;
    s.area = area;
    s.solid = true;
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the x, y and z side: corner 5 (binary 101) is +x, -y, +z.
        // The index table below depends on this numbering.
        const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        s.vertices.push_back(center + rotation * local);
    }
    // Two triangles per face: -x, +x, -y, +y, -z, +z.
    s.indices = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                 2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    return s;
}

NavMeshBuildSource NavMeshBuildSource::Quad(Vector3 center, Vector3 size, int area) {
    NavMeshBuildSource s;
    s.area = area;
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    s.vertices = {center + Vector3(-hx, 0, -hz), center + Vector3(hx, 0, -hz), center + Vector3(hx, 0, hz),
                  center + Vector3(-hx, 0, hz)};
    // In this order Cross(b - a, c - a) points up for both triangles.
    s.indices = {0, 2, 1, 0, 3, 2};
    return s;
}

}  // namespace engine
