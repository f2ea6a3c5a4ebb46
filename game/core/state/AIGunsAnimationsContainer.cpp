/*
 * Registers the clip list and the default clip for reflection under their exact member names,
 * "defaultnimationClip" included.
 */
#include "game/core/state/AIGunsAnimationsContainer.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<AIGunsAnimationsContainer, Behaviour>("AIGunsAnimationsContainer")
        .Field("allAnimationClips", &AIGunsAnimationsContainer::allAnimationClips)
        .Field("defaultnimationClip", &AIGunsAnimationsContainer::defaultnimationClip);
});

}  // namespace game
