#pragma once
// Walks its object along a chain of points (the children of `pathContainer`, in order or reversed): each
// frame it turns toward the current point and closes a growing share of the ground distance to it
// (`elapsedFrames` / `interpolationFramesCount`), its height kept. Within `differenceToMoveOn` on both
// ground axes it goes on to the next point; at the last it stops and lets the container go.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace game {

class MoveTowardsTargetController : public Behaviour {
public:
    bool isArrived = false;
    bool doInverseMove = false;  ///< walk the points from the last to the first
    Ref<Transform> pathContainer;
    std::vector<Ref<Transform>> nodes;
    int currentNode = 0;
    float differenceToMoveOn = 0.75f;  ///< metres on each ground axis at which a point counts as reached
    int interpolationFramesCount = 30;
    int elapsedFrames = 0;
    float interpolationRatio = 0.0f;
    float temporaryX = 0.0f, temporaryZ = 0.0f;

    /// Takes the points from `container`'s children and starts from the first.
    void ResetNodes(Transform* container);
    /// Lets the path go: no container, first point, not arrived.
    void ResetAllValues();

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
