#pragma once
// A path over the navigation mesh: the corners to walk through, start and end included.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  ///< reaches the target
    PathPartial,   ///< ends at the reachable point nearest the target (target on another island)
    PathInvalid,   ///< no path: the source or the target is not near the mesh
};

class NavMeshPath {
public:
    std::vector<Vector3> corners;  ///< world, metres; first is the source on the mesh, last the end
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    /// Sum of the straight segments between the corners, metres.
    float Length() const;
};

}  // namespace engine
