/*
 * Registers the struct's two flags by name with the reflection system during static
 * initialisation.
 */
#include "game/core/input/InvertSettings.h"

#include "engine/core/Reflect.h"

namespace game {

static engine::Registrar reg([] {
    engine::Struct<InvertSettings>("InvertSettings")
        .Field("invertX", &InvertSettings::invertX)
        .Field("invertY", &InvertSettings::invertY);
});

}  // namespace game
