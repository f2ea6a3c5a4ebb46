/*
 * Registers the handle base class and its side, so data can set it.
 */
#include "game/vehicles/HandleTriggerTypeBase.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    using C = HandleTriggerTypeBase;
    Class<C, Behaviour>("HandleTriggerTypeBase").Field("vehicleHandleType", &C::vehicleHandleType);
});

}  // namespace game
