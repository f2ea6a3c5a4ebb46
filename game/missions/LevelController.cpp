#include "game/missions/LevelController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<LevelController, Behaviour>("LevelController")
        .Field("isGenericLevel", &LevelController::isGenericLevel)
        .Field("currentTaskIndex", &LevelController::currentTaskIndex);
});

}  // namespace game
