#pragma once
// Scrolls the main texture of a mesh and/or a line renderer (flowing arrows, water).
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UVScrolling : public Behaviour {
public:
    Ref<MeshRenderer> meshRenderer;       ///< scrolled when set
    Ref<LineRenderer> lineRenderer;       ///< scrolled when set
    Vector2 offsetSpeed = Vector2(1, 1);  ///< texture offset per second on each axis; default (1, 1)

    /// Authoring: finds both renderers on the object.
    void Reset();
    void Update() override;
};

}  // namespace game
