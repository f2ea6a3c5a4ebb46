/*
 * Supplies the shared settings and resolves which handling a car uses. The instance is loaded or
 * built on first use and then cached. A car's own choice goes through the index lookup, which
 * applies the override and the clamp, and the resulting index selects the behaviour record.
 */
#include "engine/packages/vehicle_physics/Torvo_Settings.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {

Torvo_Settings* Torvo_Settings::Instance() {
    static Ref<Torvo_Settings> current;
    if (current) return current.get();
    // Checking first makes the asset optional; without it the defaults from the header apply.
    Torvo_Settings* s =
        Resources::Exists("Torvo_Settings") ? Resources::Load<Torvo_Settings>("Torvo_Settings") : nullptr;
    if (!s) s = new Torvo_Settings();  // owned by the engine's object table like every object
    current = s;
    return s;
}

int Torvo_Settings::BehaviorIndexFor(int carBehaviorIndex) const {
    const int wanted = overrideBehavior ? behaviorSelectedIndex : carBehaviorIndex;
    // Must come before the clamp, whose upper bound would be -1 for an empty list, and std::clamp
    // is undefined when the bounds cross.
    if (behaviorTypes.empty()) return 0;
    // With two behaviours, 5 becomes 1 and -1 becomes 0.
    return std::clamp(wanted, 0, static_cast<int>(behaviorTypes.size()) - 1);
}

const Torvo_Settings::BehaviorType& Torvo_Settings::Behavior(int index) const {
    // Static so that the returned reference outlives the call; its other fields keep their neutral
    // defaults. A reference into behaviorTypes, by contrast, lasts only until that list is resized
    // or replaced.
    static const BehaviorType kNormal{"Normal"};
    if (behaviorTypes.empty()) return kNormal;
    return behaviorTypes[static_cast<size_t>(
        std::clamp(index, 0, static_cast<int>(behaviorTypes.size()) - 1))];
}

static Registrar reg([] {
    using S = Torvo_Settings;
    Enum<S::MobileController>("Torvo_Settings.MobileController",
                              {{"TouchScreen", S::MobileController::TouchScreen},
                               {"Gyro", S::MobileController::Gyro},
                               {"SteeringWheel", S::MobileController::SteeringWheel},
                               {"Joystick", S::MobileController::Joystick}});
    Struct<S::BehaviorType>("Torvo_Settings.BehaviorType")
        .Field("behaviorName", &S::BehaviorType::behaviorName)
        .Field("frontSidewaysGrip", &S::BehaviorType::frontSidewaysGrip)
        .Field("rearSidewaysGrip", &S::BehaviorType::rearSidewaysGrip)
        .Field("steeringSensitivity", &S::BehaviorType::steeringSensitivity)
        .Field("counterSteering", &S::BehaviorType::counterSteering);
    Class<S, ScriptableObject>("Torvo_Settings")
        .Field("mobileController", &S::mobileController)
        .Field("mobileControls", &S::mobileControls)
        .Field("overrideBehavior", &S::overrideBehavior)
        .Field("behaviorSelectedIndex", &S::behaviorSelectedIndex)
        .Field("behaviorTypes", &S::behaviorTypes);
});

}  // namespace engine
