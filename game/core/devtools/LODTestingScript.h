#pragma once
// Developer authoring tool: turns the renderers under an object into the levels of its LOD group, one
// renderer per level, with the transition heights listed in `scaleList`.
//   a building with "High", "Low" children and scaleList {0.16, 0.02}: High shows down to 16% of the view
//   height, Low down to 2%, and below that the building is culled.
#include "engine/render/LODGroup.h"
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class LODTestingScript : public DeveloperOnlyBehaviour {
public:
    Ref<LODGroup> lODGroup;  ///< the group filled in; taken from this object by CalculateLODs
    std::vector<LOD> lods;   ///< the levels last built (one renderer each)
    /// Transition height (0..1 of the view height) of level i; needs an entry for every renderer.
    std::vector<float> scaleList{0.16f, 0.02f};
    float objectSizeToSet = 0.0f;          ///< when above 0, the group's size is set to it; default 0
    bool doDestroyScriptAfterDone = true;  ///< remove this component once the levels are set; default true

    /// Developer mode only. Takes the LOD group on this object and every active renderer on and below it
    /// (in hierarchy order); sets the group's size when objectSizeToSet > 0; level i = renderer i alone
    /// at scaleList[i]; gives the group these levels; then removes this component when
    /// doDestroyScriptAfterDone. No group, or fewer scaleList entries than renderers: a logged error and
    /// nothing changes.
    void CalculateLODs();
};

}  // namespace game
