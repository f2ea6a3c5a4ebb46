/*
 * Registers the modifier's fields with reflection and, on validation, reports an area number
 * outside the range the navigation mesh supports.
 */
#include "engine/nav/NavMeshModifier.h"

#include "engine/core/Reflect.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {

const Registrar registration([] {
    Class<NavMeshModifier, Behaviour>("NavMeshModifier")
        .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild)
        .Field("overrideArea", &NavMeshModifier::overrideArea)
        .Field("area", &NavMeshModifier::area)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            const auto* m = static_cast<const NavMeshModifier*>(o);
            // The area counts only while overrideArea is set, so an area of 99 passes as long as
            // the override is off.
            if (m->overrideArea && (m->area < 0 || m->area >= NavMesh::kMaxAreas))
                problems.push_back("area " + std::to_string(m->area) + " is not an area number (0.." +
                                   std::to_string(NavMesh::kMaxAreas - 1) + ")");
        });
});

}  // namespace

}  // namespace engine
