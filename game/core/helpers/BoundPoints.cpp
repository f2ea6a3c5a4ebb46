/*
 * Registers the fields of BoundPoints with the reflection system under their own names; it holds
 * no logic beyond that.
 */
#include "game/core/helpers/BoundPoints.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Struct<BoundPoints>("BoundPoints")
        .Field("minBoundsPoint", &BoundPoints::minBoundsPoint)
        .Field("maxBoundsPoint", &BoundPoints::maxBoundsPoint)
        .Field("boundsSize", &BoundPoints::boundsSize)
        .Field("environmentType", &BoundPoints::environmentType);
});

}  // namespace game
