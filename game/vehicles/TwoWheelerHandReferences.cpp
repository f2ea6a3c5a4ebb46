#include "game/vehicles/TwoWheelerHandReferences.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<TwoWheelerHandReferences, Behaviour>("TwoWheelerHandReferences"); });

}  // namespace game
