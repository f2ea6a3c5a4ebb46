#pragma once
// Pulls the camera in toward its target when a wall (a physics collider on `collideAgainst`) is between
// them, and eases back out when the view clears.
#include "engine/core/Behaviour.h"

namespace engine {

class CameraCollider : public Behaviour {
public:
    int collideAgainst = -1;                 ///< layer mask of what blocks the view
    float cameraRadius = 0.2f;               ///< metres kept from the wall
    float minimumDistanceFromTarget = 0.5f;  ///< never closer than this, metres
    float dampingWhenClear = 0.5f;           ///< seconds to ease back out (99%); pulling in is immediate

    /// True when the view was blocked this frame.
    bool isOccluded() const { return occluded_; }

private:
    friend class VirtualCamera;
    bool occluded_ = false;
    float distance_ = -1.0f;  ///< current pulled-in distance; < 0: not pulled in
};

}  // namespace engine
