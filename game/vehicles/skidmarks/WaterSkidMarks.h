#pragma once
// The jet ski's wake on the water: the skid-mark ring of the water, at the world origin. It also fits
// the wheels of whatever vehicle the player drives with a `WheelSkidmarks` source, once per vehicle, so
// that sliding wheels leave marks (here for a jet ski, on the road mesh otherwise).
#include "game/vehicles/skidmarks/SkidmarkMesh.h"

namespace engine {
class WheelCollider;
}

namespace game {

class WaterSkidMarks : public SkidmarkMesh {
public:
    bool skidmake = false;                                  ///< set every frame the player drives
    std::vector<Ref<engine::WheelCollider>> wheelCollider;  ///< the player vehicle's wheels, fetched once

    // ---- engine hooks ----
    void LateUpdate() override;

private:
    void FitPlayerVehicleWheels(GameObject& vehicle);
};

}  // namespace game
