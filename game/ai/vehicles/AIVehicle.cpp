#include "game/ai/vehicles/AIVehicle.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr EnumName<WayMove> kWayMoveNames[] = {
    {"Center", WayMove::Center}, {"Right", WayMove::Right}, {"Left", WayMove::Left}};

const char* ToString(WayMove value) { return NameIn(kWayMoveNames, value); }

void AIVehicle::StartAutoBraking() {}
void AIVehicle::StopAutoBrakingRacingFunctions() {}

static Registrar reg([] {
    RegisterEnum("WayMove", kWayMoveNames);
    using C = AIVehicle;
    Class<C, Behaviour>("AIVehicle")
        .Field("forwardSpeed", &C::forwardSpeed)
        .Field("steerSpeed", &C::steerSpeed)
        .Field("nextNodeDistance", &C::nextNodeDistance)
        .Field("rayCastLentgh", &C::rayCastLentgh)
        .Field("rayCastBackLentgh", &C::rayCastBackLentgh)
        .Field("rayCastAngle", &C::rayCastAngle)
        .Field("raycastPoint", &C::raycastPoint)
        .Field("layerMask", &C::layerMask)
        .Field("drawGozmos", &C::drawGozmos)
        .Method("StartAutoBraking", &C::StartAutoBraking)
        .Method("StopAutoBrakingRacingFunctions", &C::StopAutoBrakingRacingFunctions);
});

}  // namespace game
