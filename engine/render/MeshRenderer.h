#pragma once
// Draws the MeshFilter's mesh on the same object with the renderer's material. Meshes sharing a mesh,
// texture and blend mode are drawn together in one instanced call.
#include "engine/render/Renderer.h"

namespace engine {

namespace detail {
class GlRenderer;
}

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    /// World box of the filter's mesh (a point at the object when it has none).
    Bounds bounds() const override;
    MeshFilter* filter() const;

private:
    friend class RenderModule;
    friend class detail::GlRenderer;
    // Cached world pose and box, refreshed when the transform's version moves.
    mutable uint32_t cachedVersion_ = 0;
    mutable uint32_t cachedMeshVersion_ = 0;
    mutable const void* cachedMesh_ = nullptr;
    mutable float model_[16] = {};
    mutable Bounds worldBounds_;
    // The filter found last time: a lookup by handle instead of a walk of the object's components.
    mutable Ref<MeshFilter> cachedFilter_;
    void Refresh() const;
};

}  // namespace engine
