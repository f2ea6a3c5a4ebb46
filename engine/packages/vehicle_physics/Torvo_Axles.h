#pragma once
// The axle manager of a package car: its axles in order, front first. The player's controller and the
// traffic controller both drive the car through these wheels.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Torvo_Axle;
class WheelCollider;

class Torvo_Axles : public Behaviour {
public:
    std::vector<Ref<Torvo_Axle>> axles;  ///< front first; the axles below this object when empty

    /// Every physics wheel of the axles, left then right per axle (empty slots skipped).
    std::vector<WheelCollider*> AllWheelColliders();

    // ---- engine hooks ----
    void Awake() override;
};

}  // namespace engine
