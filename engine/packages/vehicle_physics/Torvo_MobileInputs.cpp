/*
 * Turns the virtual axes and buttons into five driving values. The device read is static and
 * stores nothing, so it also works with no instance in the scene; the update copies its result
 * into the fields each frame.
 */
#include "engine/packages/vehicle_physics/Torvo_MobileInputs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace engine {

Torvo_MobileInputs* Torvo_MobileInputs::Current() {
    for (Torvo_MobileInputs* m : FindObjectsOfType<Torvo_MobileInputs>())
        if (m->isActiveAndEnabled()) return m;
    // Null tells the caller to use ReadDevices instead.
    return nullptr;
}

Torvo_MobileInputs::Values Torvo_MobileInputs::ReadDevices() {
    const float vertical = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    Values v;
    // One axis feeds both pedals, so they are never pressed together: -0.6 gives throttle 0 and
    // brake 0.6.
    v.throttleInput = std::max(0.0f, vertical);
    v.brakeInput = std::max(0.0f, -vertical);
    v.steerInput = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    v.ebrakeInput = Input::GetButton("Handbrake") ? 1.0f : 0.0f;
    v.nosInput = Input::GetButton("Sprint") ? 1.0f : 0.0f;
    return v;
}

void Torvo_MobileInputs::Update() {
    const Values v = ReadDevices();
    throttleInput = v.throttleInput;
    brakeInput = v.brakeInput;
    steerInput = v.steerInput;
    ebrakeInput = v.ebrakeInput;
    nosInput = v.nosInput;
}

static Registrar reg([] {
    using M = Torvo_MobileInputs;
    // The negative order runs this ahead of behaviours at the default order, so they read the
    // current frame's inputs.
    Class<M, Behaviour>("Torvo_MobileInputs")
        .ExecutionOrder(-50)
        .Field("throttleInput", &M::throttleInput)
        .Field("brakeInput", &M::brakeInput)
        .Field("steerInput", &M::steerInput)
        .Field("ebrakeInput", &M::ebrakeInput)
        .Field("nosInput", &M::nosInput);
});

}  // namespace engine
