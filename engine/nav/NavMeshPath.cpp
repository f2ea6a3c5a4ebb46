/*
 * Adds up the corner-to-corner distances; zero or one corner gives 0.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float d = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) d += Vector3::Distance(corners[i - 1], corners[i]);
    return d;
}

}  // namespace engine
