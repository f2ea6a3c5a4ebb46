#pragma once
// Deep or deadly water: the player, or a vehicle the player drives, staying inside this trigger for more
// than 3 seconds of game time dies (a very large health subtraction), and the camera stops following and
// stays where it is while the body sinks. Each volume kills once in a scene's life.
//
// Each occupant (the body owning the colliders inside) has its own count, started when its first collider
// enters and dropped when its last one leaves, so a pedestrian or an empty car floating in does not reset
// the player's, and the player and a car together do not add up. Only bodies tagged "Player", and bodies
// tagged "Vehicle" whose AIVehicleAdvanceController::vehicleStatus is Player, count.
#include <cstdint>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class WaterDeathCollider : public Behaviour {
public:
    static constexpr float kDrowningTime = 3.0f;  ///< seconds inside before the kill (strictly more)

    float timeInCollision = 0.0f;       ///< seconds the longest-staying counted occupant has been inside
    bool didLevelFailedCalled = false;  ///< the kill was done; never cleared

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    struct Occupant {
        Ref<Rigidbody> body;
        int colliders = 0;          // its colliders inside
        float time = 0.0f;          // seconds inside
        float lastCounted = -1.0f;  // fixed time of the last step counted (one count per step per body)
    };
    std::vector<Occupant> occupants_;
    Occupant* Find(const Rigidbody* body);
    void Kill();
};

}  // namespace game
