#pragma once
// Answers one question for the player's melee combat: which enemy, or which breakable prop, is the
// nearest one to attack. A sphere query around this object's position into a fixed 10-entry collider
// buffer (a search allocates nothing; when more overlap, only the first 10 the physics reports count),
// then the nearest entry that passes the variant's filter (strictly nearer wins; on a tie the earlier
// entry in the buffer). Distances are from this object's position to the collider's transform position.
#include <array>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyAI;

class TargetsController : public Behaviour {
public:
    static constexpr int kBufferSize = 10;

    /// The query buffer, reused by every search; entries past the last result are stale.
    std::array<Collider*, kBufferSize> colliders{};

    /// Nearest attackable enemy within `_range` (world units) on `_targetLayer`, or null.
    /// Attackable: the collider's own object carries an EnemyAI that is neither knocked down
    /// (KNOCKDOWN, KNOCKDOWNGROUNDED) nor dead.
    Transform* FindTargetInRangeOptimized(float _range, LayerMask _targetLayer);
    /// The same among colliders whose world bounds lie at least partly inside the main camera's view
    /// (CM_CameraController::mainCamera, else Camera::main()); null without a camera.
    Transform* FindTargetInRangeCameraFruwstomOptimized(float _range, LayerMask _targetLayer);
    /// Nearest collider whose object carries a BreakableObject, whatever its state, or null.
    Transform* FindBreakableTargetInRangeOptimized(float _range, LayerMask _targetLayer);

    /// The enemy filter: an EnemyAI that is not dead and not in one of its NoTacticsStates.
    static bool IsAttackable(const EnemyAI* enemy);

private:
    int Overlap(float range, LayerMask layers);
};

}  // namespace game
