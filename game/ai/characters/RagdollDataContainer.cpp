#include "game/ai/characters/RagdollDataContainer.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<RagdollDataContainer, Behaviour>("RagdollDataContainer"); });

}  // namespace game
