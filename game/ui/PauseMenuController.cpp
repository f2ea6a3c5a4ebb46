#include "game/ui/PauseMenuController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PauseMenuController, Behaviour>("PauseMenuController"); });

}  // namespace game
