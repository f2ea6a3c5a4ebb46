#pragma once
// Marks colliders on this object and its children for the navigation bake: leave them out, or give
// them an area ("Road", "Not Walkable", ...). The nearest modifier up the hierarchy applies, and a
// marked collider is baked whatever its layer.
#include "engine/core/Behaviour.h"

namespace engine {

class NavMeshModifier : public Behaviour {
public:
    bool ignoreFromBuild = false;  ///< leave these colliders out of the bake entirely
    bool overrideArea = false;     ///< use `area` instead of the bake's default area
    int area = 0;                  ///< area number (NavMesh::GetAreaFromName), used with overrideArea
};

}  // namespace engine
