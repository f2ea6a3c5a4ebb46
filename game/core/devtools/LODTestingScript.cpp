/*
 * Rebuilds the levels of an LOD group from the renderers found under the object, pairing renderer
 * i with scaleList[i]. The group and the number of heights are checked before any level is
 * touched, so a refused call leaves the group's levels intact.
 */
#include "game/core/devtools/LODTestingScript.h"

#include "engine/core/Reflect.h"

namespace game {

void LODTestingScript::CalculateLODs() {
    if (!DeveloperMode()) return;
    auto* group = gameObject()->GetComponent<LODGroup>();
    lODGroup = group;
    if (!Check(group != nullptr, this, "LODTestingScript.CalculateLODs: \"{}\" has no LODGroup to fill",
               gameObject()->name))
        return;
    const std::vector<Renderer*> renderers = gameObject()->GetComponentsInChildren<Renderer>();
    // More heights than renderers is fine; the extra entries go unused.
    if (scaleList.size() < renderers.size()) {
        Log::Error(this,
                   "LODTestingScript.CalculateLODs: \"{}\" has {} renderers but scaleList has {} entries; "
                   "give every renderer a transition height (levels left as they were)",
                   gameObject()->name, renderers.size(), scaleList.size());
        return;
    }
    if (objectSizeToSet > 0.0f) group->SetSize(objectSizeToSet);
    lods.clear();
    // A renderer on the object itself takes part too, which shifts the heights of those on its
    // children.
    for (size_t i = 0; i < renderers.size(); ++i)
        lods.emplace_back(scaleList[i], std::vector<Ref<Renderer>>{renderers[i]});
    group->SetLODs(lods);
    // Comes last because the lists used above belong to this component.
    if (doDestroyScriptAfterDone) Destroy(this);
}

static Registrar reg([] {
    using T = LODTestingScript;
    Class<T, DeveloperOnlyBehaviour>("LODTestingScript")
        .Field("lODGroup", &T::lODGroup)
        .Field("lods", &T::lods)
        .Field("scaleList", &T::scaleList)
        .Field("objectSizeToSet", &T::objectSizeToSet)
        .Field("doDestroyScriptAfterDone", &T::doDestroyScriptAfterDone)
        .Method("CalculateLODs", &T::CalculateLODs);
});

}  // namespace game
