/*
 * Registers a component with no fields or methods under its name.
 */
#include "game/core/flow/ChangeAnimatorSettingsInSplash.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<ChangeAnimatorSettingsInSplash, Behaviour>("ChangeAnimatorSettingsInSplash");
});

}  // namespace game
