#include "game/player/RagdollController_CutSceneCharacters.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<RagdollController_CutSceneCharacters, Behaviour>("RagdollController_CutSceneCharacters");
});

}  // namespace game
