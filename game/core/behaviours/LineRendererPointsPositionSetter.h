#pragma once
// Draws a line through its children, or (authoring) moves the children onto a simplified line.
#include "engine/render/LineRenderer.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class LineRendererPointsPositionSetter : public Behaviour {
public:
    Ref<LineRenderer> lineRenderer;
    bool isRunningUpdate = true;  ///< copy the children onto the line each frame; default true

    /// Authoring: stops the copy, moves child i onto point i and removes the children beyond the points.
    void SetPointsPositionsToObjectAfterSimplified();
    void Update() override;
};

}  // namespace game
