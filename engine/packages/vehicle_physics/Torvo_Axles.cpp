/*
 * Gathers a car's axles and flattens them into one list of physics wheels.
 */
#include "engine/packages/vehicle_physics/Torvo_Axles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"

namespace engine {

void Torvo_Axles::Awake() {
    // A list filled in beforehand is kept as it is. Otherwise inactive children are included too.
    if (axles.empty())
        for (Torvo_Axle* a : GetComponentsInChildren<Torvo_Axle>(true)) axles.emplace_back(a);
}

std::vector<WheelCollider*> Torvo_Axles::AllWheelColliders() {
    std::vector<WheelCollider*> out;
    for (const Ref<Torvo_Axle>& a : axles) {
        if (!a) continue;
        // Missing wheels leave no gap, so an index into the result does not reliably tell the axle
        // or side.
        for (Torvo_WheelCollider* w : {a->leftWheelCollider.get(), a->rightWheelCollider.get()})
            if (WheelCollider* c = w ? w->WheelColliderOrNull() : nullptr) out.push_back(c);
    }
    return out;
}

static Registrar reg([] {
    Class<Torvo_Axles, Behaviour>("Torvo_Axles").Field("axles", &Torvo_Axles::axles);
});

}  // namespace engine
