/*
 * Registers the material, brings loaded values into range, and merges the values of two touching
 * surfaces into one. Combine reads no material itself: the caller passes each value with its mode,
 * so range and mode checks rest on OnLoaded.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace {
const Registrar registration([] {
    Enum<PhysicMaterialCombine>("PhysicMaterialCombine", {{"Average", PhysicMaterialCombine::Average},
                                                          {"Minimum", PhysicMaterialCombine::Minimum},
                                                          {"Multiply", PhysicMaterialCombine::Multiply},
                                                          {"Maximum", PhysicMaterialCombine::Maximum}});
    Class<PhysicMaterial, ScriptableObject>("PhysicMaterial")
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
});

// An enum variable can hold a number that matches no enumerator, so each mode is compared by name.
bool KnownMode(PhysicMaterialCombine m) {
    return m == PhysicMaterialCombine::Average || m == PhysicMaterialCombine::Minimum ||
           m == PhysicMaterialCombine::Multiply || m == PhysicMaterialCombine::Maximum;
}
}  // namespace

void PhysicMaterial::OnLoaded() {
    auto clamp = [this](float& v, float hi, const char* field) {
        // Both ends are allowed. The warning comes before the assignment so that it shows the
        // original value.
        if (v >= 0.0f && v <= hi) return;
        Log::Warning(this, "PhysicMaterial \"{}\": {} {} is out of 0..{}; clamped", name, field, v, hi);
        v = std::clamp(v, 0.0f, hi);
    };
    // Friction may go up to 10 while bounciness stops at 1: 1.5 is kept as a friction but becomes
    // 1 as a bounciness.
    clamp(dynamicFriction, 10.0f, "dynamicFriction");
    clamp(staticFriction, 10.0f, "staticFriction");
    clamp(bounciness, 1.0f, "bounciness");
    if (!KnownMode(frictionCombine)) {
        Log::Warning(this, "PhysicMaterial \"{}\": unknown frictionCombine; using Average", name);
        frictionCombine = PhysicMaterialCombine::Average;
    }
    if (!KnownMode(bounceCombine)) {
        Log::Warning(this, "PhysicMaterial \"{}\": unknown bounceCombine; using Average", name);
        bounceCombine = PhysicMaterialCombine::Average;
    }
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // The larger enumerator wins, so the declaration order in the header is the priority order,
    // and reordering it changes results. Average with Multiply picks Multiply: 0.5 and 0.4 give
    // 0.2, not 0.45. Swapping the two surfaces gives the same result.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average:
            return 0.5f * (a + b);
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached when the winning mode is no known enumerator, which can happen if OnLoaded has not
    // run on the material; it falls back to the average, as OnLoaded does.
    return 0.5f * (a + b);
}

}  // namespace engine
