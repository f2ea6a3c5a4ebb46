/*
 * Turns the bounds of one agent type's navigation mesh into a box and copies it into the shared
 * game state. Start runs both steps in order and skips the second when nothing could be measured,
 * so the stored entries then keep their old values.
 */
#include "game/ai/characters/CalculateCurrentEnvironmentBoundPoints.h"

#include "engine/core/Reflect.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/GameStateController.h"

namespace game {

void CalculateCurrentEnvironmentBoundPoints::Start() {
    CalculateBoundPoints();
    if (isPointCalculated) AssignValuesToGameStateController();
}

void CalculateCurrentEnvironmentBoundPoints::CalculateBoundPoints() {
    const NavMeshData* mesh = NavMesh::GetNavMeshData(agentTypeID);
    if (!mesh || !mesh->hasMesh() || mesh->polygonCount() == 0) {
        LumenDebugExtensions::LogDebug("no navigation mesh to measure the walkable area from", this);
        return;
    }
    const Bounds b = mesh->bounds();
    minBoundsPoint = b.min();
    maxBoundsPoint = b.max();
    // The size is the box's diagonal, not a side: a flat area of 30 by 40 gives 50.
    boundsSize = Vector3::Distance(minBoundsPoint, maxBoundsPoint);
    isPointCalculated = true;
}

void CalculateCurrentEnvironmentBoundPoints::AssignValuesToGameStateController() {
    auto* state = GameStateController::Instance();
    if (!state) return;
    for (BoundPoints& p : state->boundPoints) {
        // There is no early exit, so several entries of the same environment all receive the box.
        if (p.environmentType != environmentType) continue;
        p.minBoundsPoint = minBoundsPoint;
        p.maxBoundsPoint = maxBoundsPoint;
        p.boundsSize = boundsSize;
    }
    // The flag means measured but not yet stored; without a game state the early return leaves it
    // set.
    isPointCalculated = false;
}

static Registrar reg([] {
    using C = CalculateCurrentEnvironmentBoundPoints;
    Class<C, Behaviour>("CalculateCurrentEnvironmentBoundPoints")
        .Field("environmentType", &C::environmentType)
        .Field("agentTypeID", &C::agentTypeID)
        .Method("CalculateBoundPoints", &C::CalculateBoundPoints)
        .Method("AssignValuesToGameStateController", &C::AssignValuesToGameStateController);
});

}  // namespace game
