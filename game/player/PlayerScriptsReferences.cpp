/*
 * Registers four references of the player's scene singleton with the reflection system; the
 * strings are the names they are found by, so they need not follow a renamed member.
 */
#include "game/player/PlayerScriptsReferences.h"

#include "engine/core/Reflect.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/player/PlayerMovement.h"

namespace game {

static Registrar reg([] {
    using C = PlayerScriptsReferences;
    Class<C, SingletonBase>("PlayerScriptsReferences")
        .Field("playerMovement", &C::playerMovement)
        .Field("playerCombat", &C::playerCombat)
        .Field("headPositionTransform", &C::headPositionTransform)
        .Field("oppositionAnimationPosition", &C::oppositionAnimationPosition);
});

}  // namespace game
