/*
 * Finds the mesh to draw through the MeshFilter on the same object and caches its world matrix and
 * world box, recomputing them in Refresh() only when the transform, the mesh or the mesh's version
 * changes.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::filter() const {
    if (!gameObject()) return nullptr;
    // A kept filter is still the object's first one: filters only come after it or go (its handle dies).
    if (MeshFilter* f = cachedFilter_.get()) return f;
    MeshFilter* f = gameObject()->GetComponent<MeshFilter>();
    cachedFilter_ = f;
    return f;
}

// Const because bounds() is; the cache fields it writes are mutable.
void MeshRenderer::Refresh() const {
    const Transform* t = transform();
    const MeshFilter* f = filter();
    const Mesh* mesh = f ? f->drawnMesh() : nullptr;
    const uint32_t meshVersion = mesh ? mesh->version() : 0;
    const uint32_t version = t->version() + 1;  // never 0, so a fresh cache always refreshes
    if (version == cachedVersion_ && mesh == cachedMesh_ && meshVersion == cachedMeshVersion_) return;
    cachedVersion_ = version;
    cachedMesh_ = mesh;
    cachedMeshVersion_ = meshVersion;
    const Matrix4x4 m = t->localToWorldMatrix();
    // Stored before the early return below, so the matrix is current even without a mesh.
    std::memcpy(model_, m.m, sizeof model_);
    if (!mesh || mesh->vertices.empty()) {
        worldBounds_ = Bounds(t->position(), Vector3());
        return;
    }
    const Bounds& lb = mesh->bounds();
    Vector3 c = m.MultiplyPoint3x4(lb.center);
    Vector3 e;
    // Absolute matrix entries give the box that encloses the turned one: extents (2, 1, 0) rotated
    // 90 degrees about z become (1, 2, 0).
    for (int row = 0; row < 3; ++row)
        e[row] = std::fabs(m.m[0][row]) * lb.extents.x + std::fabs(m.m[1][row]) * lb.extents.y +
                 std::fabs(m.m[2][row]) * lb.extents.z;
    worldBounds_.center = c;
    worldBounds_.extents = e;
}

Bounds MeshRenderer::bounds() const {
    Refresh();
    return worldBounds_;
}

static Registrar reg([] { Class<MeshRenderer, Renderer>("MeshRenderer"); });

}  // namespace engine
