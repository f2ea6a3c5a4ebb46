#include "game/ai/population/CreateAI.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<CreateAI, Behaviour>("CreateAI").Field("currentPlayerVelocity", &CreateAI::currentPlayerVelocity);
});

}  // namespace game
