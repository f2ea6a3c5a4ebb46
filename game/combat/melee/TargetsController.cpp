/*
 * Every search runs in two steps: Overlap fills the shared buffer and returns a count, then
 * Nearest scans that many entries with the filter of the variant. Because the buffer is a member
 * that each search overwrites, its contents are meaningful only until the next search.
 */
#include "game/combat/melee/TargetsController.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/core/camera/CM_CameraController.h"

namespace game {

namespace {

// The rendering camera of the gameplay rig, else the scene's main camera.
Camera* ViewCamera() {
    if (auto* cameras = CM_CameraController::Instance())
        if (cameras->mainCamera) return cameras->mainCamera.get();
    return Camera::main();
}

}  // namespace

// The state list belongs to the enemy, so two enemies in the same state can be judged differently.
// One that lists KNOCKDOWN is refused while in that state and accepted again once it enters a
// state outside the list.
bool TargetsController::IsAttackable(const EnemyAI* enemy) {
    if (!enemy || enemy->isDead()) return false;
    const UNITSTATE state = enemy->enemyState();
    return std::find(enemy->NoTacticsStates.begin(), enemy->NoTacticsStates.end(), state) ==
           enemy->NoTacticsStates.end();
}

// The returned count bounds the scan in Nearest; entries beyond it may be left from an earlier
// search and must not be read.
int TargetsController::Overlap(float range, LayerMask layers) {
    return Physics::OverlapSphereNonAlloc(transform()->position(), range, std::span<Collider*>(colliders),
                                          layers.value);
}

namespace {
// The nearest of the first `n` buffered colliders that `accept` takes, or null.
template <class Accept>
Transform* Nearest(const std::array<Collider*, TargetsController::kBufferSize>& colliders, int n,
                   Vector3 origin, Accept accept) {
    // The search range is not checked again here. With a range of 3, a wide collider touched at
    // its edge may have its transform 4 away; it stays a candidate and competes with distance 4.
    float best = std::numeric_limits<float>::max();
    Transform* chosen = nullptr;
    for (int i = 0; i < n; ++i) {
        Collider* c = colliders[static_cast<size_t>(i)];
        if (!c || !accept(c)) continue;
        const float d = Vector3::Distance(origin, c->transform()->position());
        // Distances 4, 2 and 2 choose the second entry, since the third is not strictly nearer.
        if (d < best) {
            best = d;
            chosen = c->transform();
        }
    }
    return chosen;
}
}  // namespace

Transform* TargetsController::FindTargetInRangeOptimized(float _range, LayerMask _targetLayer) {
    const int n = Overlap(_range, _targetLayer);
    return Nearest(colliders, n, transform()->position(),
                   [](Collider* c) { return IsAttackable(c->gameObject()->GetComponent<EnemyAI>()); });
}

Transform* TargetsController::FindTargetInRangeCameraFruwstomOptimized(float _range, LayerMask _targetLayer) {
    const int n = Overlap(_range, _targetLayer);
    Camera* camera = ViewCamera();
    if (!camera) return nullptr;
    // Nothing moves during a search, so the view is taken once.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(camera);
    return Nearest(colliders, n, transform()->position(), [&](Collider* c) {
        // The box test comes first, so colliders outside the view skip the component lookup. It
        // tests only against the view volume: an enemy hidden behind a wall but within the view
        // still passes.
        return GeometryUtility::TestPlanesAABB(planes, c->bounds()) &&
               IsAttackable(c->gameObject()->GetComponent<EnemyAI>());
    });
}

Transform* TargetsController::FindBreakableTargetInRangeOptimized(float _range, LayerMask _targetLayer) {
    const int n = Overlap(_range, _targetLayer);
    return Nearest(colliders, n, transform()->position(),
                   [](Collider* c) { return c->gameObject()->GetComponent<BreakableObject>() != nullptr; });
}

static Registrar reg([] { Class<TargetsController, Behaviour>("TargetsController"); });

}  // namespace game
