/*
 * Registers the empty component under its name, with nothing bound to it.
 */
#include "game/core/enums/EnumsClass.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<EnumsClass, Behaviour>("EnumsClass"); });

}  // namespace game
