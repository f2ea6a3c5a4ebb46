#pragma once
// Developer shortcut (--dev only): releasing C hands the player a visible traffic car within 50 m (the
// nearest to the camera), taken out of traffic as if the player had boarded it.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace engine {
class Torvo_CarController;
}

namespace game {

class ChangeVehicleRuntimeInputController : public DeveloperOnlyBehaviour {
public:
    static constexpr float kSearchRadius = 50.0f;  ///< metres from the camera

    float cameraDistance = 0.0f;
    Ref<engine::Torvo_CarController> closestVehicle;
    float minDistance = Mathf::Infinity;

    /// Finds the car the shortcut would take now (null when none qualifies) and hands it over.
    void SwitchToClosestTrafficCar();

    void Update() override;
};

}  // namespace game
