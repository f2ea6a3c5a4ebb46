/*
 * Turns a gauge needle by writing one of its local Euler angles, computed from the rest angle and
 * the input, and registers the gauge's fields and axis names.
 */
#include "game/vehicles/dashboard/SpeedOMeter.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

namespace {

constexpr engine::EnumName<SpeedOMeter::TurnAxis> kNames[] = {
    {"X", SpeedOMeter::TurnAxis::X}, {"Y", SpeedOMeter::TurnAxis::Y}, {"Z", SpeedOMeter::TurnAxis::Z}};

float& AxisOf(Vector3& e, SpeedOMeter::TurnAxis axis) {
    switch (axis) {
        case SpeedOMeter::TurnAxis::X:
            return e.x;
        case SpeedOMeter::TurnAxis::Y:
            return e.y;
        case SpeedOMeter::TurnAxis::Z:
            // Z shares the final return, which also gives every path a valid reference.
            break;
    }
    return e.z;
}

}  // namespace

const char* ToString(SpeedOMeter::TurnAxis value) { return engine::NameIn(kNames, value); }

void SpeedOMeter::Operate(float inputValue) {
    if (!needle) return;
    Transform* t = needle->transform();
    Vector3 euler = t->localEulerAngles();
    // Read once, before the needle is first turned; reading it later would add up earlier turns.
    if (defRotation == -1.0f) defRotation = AxisOf(euler, turnAxis);
    // At the default multiplier, a rest angle of 120 and an input of 4000 give 120 - 98 = 22
    // degrees.
    currentRotation = defRotation + multiplierRotation * inputValue;
    input = inputValue;
    AxisOf(euler, turnAxis) = currentRotation;
    t->SetLocalEulerAngles(euler);
}

static Registrar reg([] {
    engine::RegisterEnum("SpeedOMeter.TurnAxis", kNames);
    using S = SpeedOMeter;
    Struct<S>("SpeedOMeter")
        .Field("needle", &S::needle)
        .Field("turnAxis", &S::turnAxis)
        .Field("multiplierRotation", &S::multiplierRotation)
        .Field("defRotation", &S::defRotation);
});

}  // namespace game
