#pragma once
// Authoring aid: reads a renderer's world size.
#include "engine/render/MeshRenderer.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class GetMeshBounds : public Behaviour {
public:
    Ref<MeshRenderer> meshRenderer;
    Vector3 boundsVector;      ///< size of the renderer's world bounds, metres
    float boundsValue = 0.0f;  ///< length of that size

    /// Authoring: finds the renderer.
    void Reset();
    /// Authoring: fills boundsVector and boundsValue.
    void GetBoundsValues();
};

}  // namespace game
