#pragma once
// What a navigation query found: a point on the mesh, or where a trace along it stopped.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{Mathf::Infinity, Mathf::Infinity,
                     Mathf::Infinity};  ///< world, metres; infinite when nothing found
    Vector3 normal;  ///< surface up for samples; the edge's outward normal for a blocked trace
    float distance = Mathf::Infinity;  ///< metres from the query's source to `position`
    int mask = 0;                      ///< 1 << area of the polygon at `position`
    bool hit = false;                  ///< sample: a point was found; trace: an edge blocked the way
};

}  // namespace engine
