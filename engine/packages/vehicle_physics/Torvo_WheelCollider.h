#pragma once
// One wheel of a package car: the engine's raycast wheel on the same object and the model that shows it.
// The model follows the wheel's pose (suspension travel, steering and spin) every frame while this
// component is enabled; under traffic control it is disabled and the traffic controller poses the model.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

class Torvo_WheelCollider : public Behaviour {
public:
    Ref<WheelCollider> wheelCollider;  ///< the physics wheel; the one on this object when not set
    Ref<Transform> wheelModel;         ///< what is drawn; may be empty

    /// The physics wheel (looked up on this object the first time), or null.
    WheelCollider* WheelColliderOrNull();
    /// Puts `model` at the wheel's pose; nothing when either is missing.
    static void PoseModel(const WheelCollider* wheel, Transform* model);

    /// Tyre stiffnesses as authored, before the driving behaviour scales them.
    float baseForwardStiffness = 1.0f;
    float baseSidewaysStiffness = 1.0f;

    // ---- engine hooks ----
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace engine
