#pragma once
// Gives the listed renderers' materials the distances their shader fades between.
#include "engine/render/MeshRenderer.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class MaterialFadeDistanceSetter : public Behaviour {
public:
    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::vector<Ref<Renderer>> skinnedMeshRenderers;
    float minDistanceToSet = 100.0f;  ///< "_MinDistance", metres; default 100
    float maxDistanceToSet = 150.0f;  ///< "_MaxDistance", metres; default 150

    /// Authoring: lists the mesh renderers below the object.
    void Reset();
    void Awake() override;
};

}  // namespace game
