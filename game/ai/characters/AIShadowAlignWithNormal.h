#pragma once
// Keeps an AI character's blob shadow on the ground under it: late in each frame a short ray down from
// above the shadow finds the ground; the shadow follows its height and hides over a gap. A hidden shadow
// keeps probing, so one gap in the ground does not hide it for good; an on-screen check skips the probe
// while the shadow is drawn but out of every camera's view.
#include "game/core/helpers/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class AIShadowAlignWithNormal : public Behaviour {
public:
    Ref<MeshRenderer> _meshRenderer;      ///< the first mesh renderer on or below the object when not set
    Vector3 positionOffset{0, 0.02f, 0};  ///< lift above the ground hit
    Vector3 rayCastOffset{0, 1, 0};       ///< ray origin from the shadow; its Y becomes rayCastLength / 2
    float rayCastLength = 2.0f;
    int groundLayerMask = ~0;
    Vector3 targetPosition, initialLocalPosition;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
