/*
 * Measures a mesh renderer for authoring: Reset picks the renderer on the same object, and
 * GetBoundsValues then copies its size.
 */
#include "game/core/helpers/GetMeshBounds.h"

#include "engine/core/Reflect.h"

namespace game {

void GetMeshBounds::Reset() { meshRenderer = gameObject()->GetComponent<MeshRenderer>(); }

// A size of (3, 4, 12) gives a boundsValue of 13, the box's diagonal. Without a renderer the
// earlier values stay.
void GetMeshBounds::GetBoundsValues() {
    if (auto* r = meshRenderer.get()) {
        boundsVector = r->bounds().size();
        boundsValue = boundsVector.magnitude();
    }
}

static Registrar reg([] {
    Class<GetMeshBounds, Behaviour>("GetMeshBounds")
        .Field("meshRenderer", &GetMeshBounds::meshRenderer)
        .Field("boundsVector", &GetMeshBounds::boundsVector)
        .Field("boundsValue", &GetMeshBounds::boundsValue)
        .Method("Reset", &GetMeshBounds::Reset)
        .Method("GetBoundsValues", &GetMeshBounds::GetBoundsValues);
});

}  // namespace game
