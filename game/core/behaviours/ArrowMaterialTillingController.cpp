/*
 * Computes the horizontal texture repeat from the ratio of two local scale axes of the renderer
 * and writes it to the material. Reset looks the renderer up first, while Awake recomputes with
 * the stored one. Without a renderer nothing changes.
 */
#include "game/core/behaviours/ArrowMaterialTillingController.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

namespace game {

void ArrowMaterialTillingController::Reset() {
    _meshRenderer = gameObject()->GetComponent<MeshRenderer>();
    Apply();
}

void ArrowMaterialTillingController::Awake() { Apply(); }

void ArrowMaterialTillingController::Apply() {
    MeshRenderer* r = meshRenderer();
    if (!r) return;
    originalMeshSize = r->transform()->localScale();
    const float along =
        calculateRespectiveTo == Z_Size_Respective::Y ? originalMeshSize.y : originalMeshSize.z;
    // A scale of x 16 and z 1 with divider 8 gives 16 / 1 / 8 = 2. A zero divisor keeps the stored
    // x, and y is not computed.
    if (along != 0.0f && dividerValue != 0.0f) tillingToSet.x = originalMeshSize.x / along / dividerValue;
    r->material()->mainTextureScale = tillingToSet;
}

static Registrar reg([] {
    Enum<Z_Size_Respective>("Z_Size_Respective", {{"Y", Z_Size_Respective::Y}, {"Z", Z_Size_Respective::Z}});
    using T = ArrowMaterialTillingController;
    Class<T, Behaviour>("ArrowMaterialTillingController")
        .Field("_meshRenderer", &T::_meshRenderer)
        .Field("tillingToSet", &T::tillingToSet)
        .Field("originalMeshSize", &T::originalMeshSize)
        .Field("calculateRespectiveTo", &T::calculateRespectiveTo)
        .Field("dividerValue", &T::dividerValue)
        .Method("Reset", &T::Reset);
});

}  // namespace game
