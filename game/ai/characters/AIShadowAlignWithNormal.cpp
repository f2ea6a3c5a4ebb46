/*
 * Fits a shadow mesh to the ground below its parent. Awake finds the renderer and records the
 * resting local position; LateUpdate then casts the ray, shows or hides the mesh, and takes only
 * the height from the hit.
 */
#include "game/ai/characters/AIShadowAlignWithNormal.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void AIShadowAlignWithNormal::Awake() {
    if (!_meshRenderer) {
        const auto found = GetComponentsInChildren<MeshRenderer>(true);
        if (!found.empty()) _meshRenderer = found.front();
    }
    // Centres the ray on the shadow, replacing any Y set in data: a length of 2 starts it 1 above
    // and ends it 1 below, so ground lower than that counts as a gap.
    rayCastOffset.y = rayCastLength * 0.5f;
    initialLocalPosition = transform()->localPosition();
}

void AIShadowAlignWithNormal::LateUpdate() {
    if (!_meshRenderer) return;
    if (_meshRenderer->enabled() && !_meshRenderer->isVisible()) return;  // drawn, but off screen
    RaycastHit hit;
    const Vector3 from = transform()->position() + rayCastOffset;
    if (!Physics::Raycast(from, Vector3::down(), hit, rayCastLength, groundLayerMask,
                          QueryTriggerInteraction::Ignore)) {
        _meshRenderer->SetEnabled(false);
        return;
    }
    _meshRenderer->SetEnabled(true);
    targetPosition = hit.point + positionOffset;
    transform()->SetPosition(targetPosition);
    const Vector3 local = transform()->localPosition();
    // X and Z go back to their starting local values, so a sideways part in either offset cannot
    // shift the shadow.
    transform()->SetLocalPosition({initialLocalPosition.x, local.y, initialLocalPosition.z});
    if (Transform* parent = transform()->parent()) transform()->SetRotation(parent->rotation());
}

static Registrar reg([] {
    using C = AIShadowAlignWithNormal;
    Class<C, Behaviour>("AIShadowAlignWithNormal")
        .Field("_meshRenderer", &C::_meshRenderer)
        .Field("positionOffset", &C::positionOffset)
        .Field("rayCastOffset", &C::rayCastOffset)
        .Field("rayCastLength", &C::rayCastLength)
        .Field("groundLayerMask", &C::groundLayerMask);
});

}  // namespace game
