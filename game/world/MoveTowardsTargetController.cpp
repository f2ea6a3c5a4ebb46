/*
 * Steps an object through a list of points, one frame at a time. ResetNodes builds the list and
 * Update consumes it, keeping its place in currentNode and elapsedFrames between frames. Reaching
 * the last point clears pathContainer, so another walk needs a new ResetNodes call.
 */
#include "game/world/MoveTowardsTargetController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"

namespace game {

// doInverseMove takes effect only here, so changing it during a walk does nothing until the next
// reset. A null container leaves the list empty, and Update then does nothing.
void MoveTowardsTargetController::ResetNodes(Transform* container) {
    pathContainer = container;
    nodes.clear();
    if (container)
        for (int i = 0; i < container->childCount(); ++i) nodes.emplace_back(container->GetChild(i));
    if (doInverseMove) std::reverse(nodes.begin(), nodes.end());
    currentNode = 0;
    isArrived = false;
}

// The old points stay in nodes, but Update tests pathContainer first and so does not walk them.
void MoveTowardsTargetController::ResetAllValues() {
    pathContainer = nullptr;
    currentNode = 0;
    isArrived = false;
}

void MoveTowardsTargetController::OnEnable() {
    // Enabling the object again restarts an unfinished walk from the first point. After arrival
    // the container is null, so nothing restarts.
    if (pathContainer) ResetNodes(pathContainer.get());
}

void MoveTowardsTargetController::Update() {
    if (!pathContainer || nodes.empty() || isArrived) return;
    // currentNode is a registered field and can be set from outside, so it is brought into range
    // before it is used as an index.
    currentNode = std::clamp(currentNode, 0, static_cast<int>(nodes.size()) - 1);
    Transform* node = nodes[static_cast<size_t>(currentNode)].get();
    if (!node) return;
    // Without frames to spread over, each frame closes the whole distance.
    interpolationRatio = interpolationFramesCount > 0 ? static_cast<float>(elapsedFrames) /
                                                            static_cast<float>(interpolationFramesCount)
                                                      : 1.0f;
    const Vector3 target = node->position();
    Vector3 at = transform()->position();
    // The blend starts from the present position, not from where the leg began, so the shares
    // compound. With 30 frames and 10 m to go, the ratios 0, 1/30 and 2/30 leave 10, then about
    // 9.67, then about 9.02 m.
    temporaryX = Mathf::Lerp(at.x, target.x, interpolationRatio);
    temporaryZ = Mathf::Lerp(at.z, target.z, interpolationRatio);
    at.x = temporaryX;
    at.z = temporaryZ;
    transform()->SetPositionAndRotation(
        at, Quaternion::Slerp(transform()->rotation(), node->rotation(), Mathf::Clamp01(interpolationRatio)));
    // Counts 0 to 30 for 30 frames, so the ratio can reach 1 before it wraps. The max keeps the
    // divisor at 1 or more when the count is zero or negative.
    elapsedFrames = (elapsedFrames + 1) % (std::max(interpolationFramesCount, 0) + 1);

    // The axes are tested separately, so the reach is a square: 0.7 m off on both counts as
    // arrived at the default 0.75.
    if (std::abs(at.x - target.x) < differenceToMoveOn && std::abs(at.z - target.z) < differenceToMoveOn) {
        elapsedFrames = 0;
        if (currentNode >= static_cast<int>(nodes.size()) - 1) {
            isArrived = true;
            currentNode = static_cast<int>(nodes.size()) - 1;
            pathContainer = nullptr;
        } else {
            ++currentNode;
        }
    }
}

static Registrar reg([] {
    using C = MoveTowardsTargetController;
    Class<C, Behaviour>("MoveTowardsTargetController")
        .Field("isArrived", &C::isArrived)
        .Field("doInverseMove", &C::doInverseMove)
        .Field("pathContainer", &C::pathContainer)
        .Field("nodes", &C::nodes)
        .Field("currentNode", &C::currentNode)
        .Field("differenceToMoveOn", &C::differenceToMoveOn)
        .Field("interpolationFramesCount", &C::interpolationFramesCount)
        .Field("elapsedFrames", &C::elapsedFrames)
        .Method("ResetNodes", &C::ResetNodes)
        .Method("ResetAllValues", &C::ResetAllValues);
});

}  // namespace game
