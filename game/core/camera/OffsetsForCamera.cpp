/*
 * Registers the offset pair with reflection, so presets can store it as a list element.
 */
#include "game/core/camera/OffsetsForCamera.h"

#include "engine/core/Reflect.h"

namespace game {

static engine::Registrar reg([] {
    engine::Struct<OffsetsForCamera>("OffsetsForCamera")
        .Field("x", &OffsetsForCamera::x)
        .Field("y", &OffsetsForCamera::y);
});

}  // namespace game
