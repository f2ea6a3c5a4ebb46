#include "game/ai/characters/AIDriveVehicle.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<AIDriveVehicle, Behaviour>("AIDriveVehicle"); });

}  // namespace game
