/*
 * Disables a developer component at wake outside developer mode; an override of Awake must still
 * call this one.
 */
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

#include "engine/core/Reflect.h"

namespace game {

void DeveloperOnlyBehaviour::Awake() {
    if (!DeveloperMode()) SetEnabled(false);
}

static Registrar reg([] { Class<DeveloperOnlyBehaviour, Behaviour>("DeveloperOnlyBehaviour"); });

}  // namespace game
