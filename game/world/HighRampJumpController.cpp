#include "game/world/HighRampJumpController.h"

#include "engine/core/Reflect.h"

namespace game {

int HighRampJumpController::currentJumpPlateformsActive = 0;

void HighRampJumpController::OnEnable() { ++currentJumpPlateformsActive; }
void HighRampJumpController::OnDisable() { --currentJumpPlateformsActive; }

static Registrar reg([] {
    using C = HighRampJumpController;
    Class<C, Behaviour>("HighRampJumpController")
        .Field("forceToAdd", &C::forceToAdd)
        .Field("slowmoTime", &C::slowmoTime)
        .Field("jumpWaitTime", &C::jumpWaitTime);
});

}  // namespace game
