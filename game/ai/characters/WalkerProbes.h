#pragma once
// The probes and the velocity rule shared by the characters that walk on their own legs (the waypoint
// walker and the follower): standing on ground, a wall ahead, a drop ahead, and the velocity a move asks of
// the body at the next physics step.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game::WalkerProbes {

/// The capsule stands on ground of `groundMask` (the object's own layer left out); no capsule: grounded.
bool Grounded(const GameObject* body, const CapsuleCollider* capsule, int groundMask);

/// What the wall probe saw.
struct Wall {
    Vector3 offset;    ///< the probe's shift ahead along the move
    Vector3 position;  ///< the probe's centre
    int hitting = 0;   ///< colliders kept in the slots
    bool spotted = false;
};

/// A box of half extents `boxSize`, `lookahead` metres ahead along `moveDirection`, turned with the body:
/// the colliders it overlaps on `mask` other than the body's own go into `slots` (cleared first; extra
/// hits dropped). `boxMesh`, when set, is moved onto the probe to show it.
Wall ProbeWall(const Transform* body, const CapsuleCollider* capsule, const Rigidbody* own,
               Vector3 moveDirection, float lookahead, Vector3 boxSize, int mask,
               std::vector<Collider*>& slots, GameObject* boxMesh);

/// No ground of `mask` within a metre below the point `lookahead` metres beside the body along the move.
bool DropAhead(const Transform* body, const CapsuleCollider* capsule, Vector3 moveDirection, float lookahead,
               int mask);

/// The velocity of a flat move at `speed` along `direction`, the body's fall carried on; zero while `held`.
Vector3 MoveVelocity(const Rigidbody* body, Vector3 direction, float speed, bool held);

}  // namespace game::WalkerProbes
