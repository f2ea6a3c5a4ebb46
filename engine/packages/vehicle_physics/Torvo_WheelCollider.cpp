/*
 * Finds the physics wheel on demand, records its tyre stiffnesses in Awake and copies its pose to
 * the model in LateUpdate.
 */
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

WheelCollider* Torvo_WheelCollider::WheelColliderOrNull() {
    // A failed lookup is not remembered, so a wheel added later is found on the next call.
    if (!wheelCollider) wheelCollider = GetComponent<WheelCollider>();
    return wheelCollider.get();
}

void Torvo_WheelCollider::PoseModel(const WheelCollider* wheel, Transform* model) {
    if (!wheel || !model) return;
    Vector3 pos;
    Quaternion rot;
    wheel->GetWorldPose(pos, rot);
    model->SetPositionAndRotation(pos, rot);
}

void Torvo_WheelCollider::Awake() {
    // Without a wheel both base values stay 1. The values must be read before anything scales
    // them.
    if (WheelCollider* w = WheelColliderOrNull()) {
        baseForwardStiffness = w->forwardFriction.stiffness;
        baseSidewaysStiffness = w->sidewaysFriction.stiffness;
    }
}

void Torvo_WheelCollider::LateUpdate() { PoseModel(WheelColliderOrNull(), wheelModel.get()); }

static Registrar reg([] {
    Class<Torvo_WheelCollider, Behaviour>("Torvo_WheelCollider")
        .Field("wheelCollider", &Torvo_WheelCollider::wheelCollider)
        .Field("wheelModel", &Torvo_WheelCollider::wheelModel);
});

}  // namespace engine
