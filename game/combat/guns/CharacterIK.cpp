#include "game/combat/guns/CharacterIK.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<CharacterIK, Behaviour>("CharacterIK"); });

}  // namespace game
