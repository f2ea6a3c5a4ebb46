#include "game/combat/guns/WeaponSelector.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<WeaponSelector, Behaviour>("WeaponSelector"); });

}  // namespace game
