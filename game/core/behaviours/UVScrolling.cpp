/*
 * Scrolls the texture of a mesh renderer, a line renderer or both by adding to the material's
 * offset each frame. Either reference may be unset.
 */
#include "game/core/behaviours/UVScrolling.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

namespace game {

void UVScrolling::Reset() {
    meshRenderer = gameObject()->GetComponent<MeshRenderer>();
    lineRenderer = gameObject()->GetComponent<LineRenderer>();
}

void UVScrolling::Update() {
    // Delta time makes the speed per second: 0.5 in a 0.02 s frame adds 0.01. The offset
    // accumulates, so a changed speed carries on without a jump.
    const Vector2 step = offsetSpeed * Time::deltaTime();
    if (auto* r = meshRenderer.get())
        r->material()->mainTextureOffset = r->material()->mainTextureOffset + step;
    if (auto* r = lineRenderer.get())
        r->material()->mainTextureOffset = r->material()->mainTextureOffset + step;
}

static Registrar reg([] {
    Class<UVScrolling, Behaviour>("UVScrolling")
        .Field("meshRenderer", &UVScrolling::meshRenderer)
        .Field("lineRenderer", &UVScrolling::lineRenderer)
        .Field("offsetSpeed", &UVScrolling::offsetSpeed)
        .Method("Reset", &UVScrolling::Reset);
});

}  // namespace game
