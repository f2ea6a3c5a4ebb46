#pragma once
// A body of water the player swims in: a trigger collider on the same object is the water volume, and
// its bounds' top is the surface the swimming controller holds the player under.
//
// By the tag of the object owning the entering collider's body (colliders without a body are ignored):
//   "Player"   entering starts the swimming mode (and hands this volume to the swimming controller);
//              leaving ends it, unless another water area still holds the player, which then becomes the
//              swimming controller's volume
//   "Vehicle"  a vehicle the player drives (AIVehicleAdvanceController::vehicleStatus Player) entering
//              throws the player out (InputsHandler::GetOutVehicle) and sets the game state's
//              isGoingIntoWater; leaving clears it
// The enter and exit events are raised for each of these.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class WaterAreaColliderController : public Behaviour {
public:
    PersistentEvent<> onTriggerEnterEvent;  ///< the player entered, or a player-driven vehicle was emptied
    PersistentEvent<> onTriggerExitEvent;   ///< the player or a player-driven vehicle left

    /// The game's swimming request: GameController::EnableSwimmingMode / DisableSwimmingMode; in a scene
    /// without a game controller the same steps (isGoingIntoWater = enable, then the player hub's mode
    /// switch; logged when the player has no PlayerAdvanceController).
    static void RequestSwimmingMode(bool enable);
    /// True when one of `body`'s colliders is inside this area.
    bool Holds(const Rigidbody* body) const;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    std::vector<Ref<Collider>> playerColliders_;  // the player's colliders inside, each once
};

}  // namespace game
