#pragma once
// Base of everything drawn in the world (meshes, lines, trails). Visibility is the renderer's world
// bounds inside an enabled camera's frustum (and culling mask), decided each frame after LateUpdate,
// the same way with or without a window; OnBecameVisible/OnBecameInvisible go to the object's components.
// A renderer listed in an enabled LODGroup is seen only by the cameras its level is chosen for.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    /// The shared material (an asset; changes show on every renderer using it); once material() has
    /// been asked for, this renderer's own copy. May be null (drawn white).
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* m);
    /// This renderer's own material, copied from the shared one (or a white default) on first use.
    Material* material();
    /// Gives this renderer its own copy of `m`.
    void SetMaterial(const Material* m);
    /// What is drawn: the renderer's own material, else the shared one, else null (white).
    const Material* drawnMaterial() const;

    /// World-space box around what is drawn.
    virtual Bounds bounds() const;
    /// Inside any enabled camera's view this frame.
    bool isVisible() const { return visible_; }
    /// Drawing order among transparent renderers at equal depth (higher later).
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend struct RendererAccess;
    friend class RenderModule;
    Ref<Material> sharedMaterial_;
    std::unique_ptr<Material> ownMaterial_;
    bool visible_ = false;
    bool listed_ = false;
    int listIndex_ = -1;
    // Cameras (bit per index into the frame's camera list) whose LOD choice shows this renderer;
    // all bits for renderers outside every LOD group.
    uint32_t lodCameras_ = ~0u;
};

}  // namespace engine
