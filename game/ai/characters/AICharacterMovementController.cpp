#include "game/ai/characters/AICharacterMovementController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<AICharacterMovementController, Behaviour>("AICharacterMovementController");
});

}  // namespace game
