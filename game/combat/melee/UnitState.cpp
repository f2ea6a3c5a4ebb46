/*
 * Registers UnitState with reflection, so its state field and setter can be reached by name.
 */
#include "game/combat/melee/UnitState.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<UnitState, Behaviour>("UnitState")
        .Field("currentState", &UnitState::currentState)
        .Method("SetState", &UnitState::SetState);
});

}  // namespace game
