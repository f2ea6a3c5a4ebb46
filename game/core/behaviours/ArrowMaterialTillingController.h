#pragma once
// Tiles an arrow strip's texture along its length from the strip's scale.
#include "engine/render/MeshRenderer.h"
#include "game/core/helpers/Prelude.h"

namespace game {

enum class Z_Size_Respective : int { Y = 0, Z = 1 };

class ArrowMaterialTillingController : public Behaviour {
public:
    Ref<MeshRenderer> _meshRenderer;
    Vector2 tillingToSet = Vector2(1, 1);
    Vector3 originalMeshSize = Vector3(1, 1, 1);
    Z_Size_Respective calculateRespectiveTo = Z_Size_Respective::Z;  ///< the axis along the strip; default Z
    float dividerValue = 8.0f;  ///< strip length units per texture repeat; default 8

    MeshRenderer* meshRenderer() const { return _meshRenderer.get(); }
    /// Authoring: finds the renderer and computes the tiling.
    void Reset();
    void Awake() override;

private:
    void Apply();
};

}  // namespace game
