/*
 * Pairs camera states with their text and gives the same table to ToString and to the reflection
 * registry, so both directions agree.
 */
#include "game/core/enums/CameraState.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// Data can refer to a state by these strings, so changing one, even the spelling of HorseRidding,
// breaks data that uses it. The compiler does not notice a member left out of the table.
constexpr engine::EnumName<CameraState> kNames[] = {
    {"TPSimpleCamera", CameraState::TPSimpleCamera},
    {"TPVehicleCamera", CameraState::TPVehicleCamera},
    {"TPShootingSimpleCamera", CameraState::TPShootingSimpleCamera},
    {"TPShootingAimCamera", CameraState::TPShootingAimCamera},
    {"TPShootingTargetCamera", CameraState::TPShootingTargetCamera},
    {"TPWallClimbing", CameraState::TPWallClimbing},
    {"TPFlyingCamera", CameraState::TPFlyingCamera},
    {"TPSimpleCamera_Running", CameraState::TPSimpleCamera_Running},
    {"TPSimpleCamera_Combat", CameraState::TPSimpleCamera_Combat},
    {"TPFlyingCamera_Running", CameraState::TPFlyingCamera_Running},
    {"HelicopterCamera", CameraState::HelicopterCamera},
    {"HorseRidding", CameraState::HorseRidding},
    {"Swimming", CameraState::Swimming},
    {"TPBikeCamera", CameraState::TPBikeCamera}};

// Knows a state by its row alone; one declared without a row has no name to return.
const char* ToString(CameraState value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("CameraState", kNames); });

}  // namespace game
