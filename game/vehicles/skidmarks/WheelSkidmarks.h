#pragma once
// One wheel's mark source: while the wheel touches the ground and slides sideways more than
// `startSlipValue`, each physics step adds a section to its trail, on the water's wake mesh for a jet ski
// and on the road's skid-mark mesh otherwise. A step without enough slip ends the trail.
#include "engine/physics/WheelCollider.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AIVehicleAdvanceController;
class Skidmarks;
class WaterSkidMarks;

class WheelSkidmarks : public Behaviour {
public:
    Ref<engine::Rigidbody> rb;           ///< the vehicle's body; found above the wheel when not set
    float startSlipValue = 0.4f;         ///< sideways slip above which marks are made; default 0.4
    Ref<Skidmarks> skidmarks;            ///< the road's marks; the scene's when not set
    Ref<WaterSkidMarks> waterSkidMarks;  ///< the water's wake; the scene's when not set
    int lastSkidmark = -1;               ///< the open trail's last section; -1 when none
    Ref<engine::WheelCollider> wheel_col;
    engine::WheelHit GroundHit;
    Ref<AIVehicleAdvanceController> aIVehicleAdvanceController;

    /// One physics step's mark for a wheel standing (`grounded`) on `hit`: the trail goes on while the
    /// sideways slip exceeds `startSlipValue`, else it ends.
    void MarkStep(bool grounded, const engine::WheelHit& hit);

    // ---- engine hooks ----
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
