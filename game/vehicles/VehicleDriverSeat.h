#pragma once
// What cars and two-wheelers share about their AI driver: picking a template (the override list in turn,
// or a random name of a resource list, every index bounds-checked and an empty list picking nothing),
// seating it, and throwing it out as a ragdoll.
#include <functional>
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class VehicleDriverSeat {
public:
    static constexpr float kThrowSpeed = 2.5f;  ///< m/s away from the car (against the driver's facing)
    static constexpr float kThrowLift = 1.5f;   ///< m/s upward
    static constexpr float kThrowSpin = 4.0f;   ///< rad/s of the topple
    /// The entry at `counter` of `list` (the counter then moves on, back to 0 after the last entry); null
    /// and the counter reset to 0 for an empty list or a counter outside it.
    static GameObject* NextFromList(const std::vector<Ref<GameObject>>& list, int& counter);
    /// A uniformly random template among the resource names (null for an empty list or a name that does
    /// not load).
    static GameObject* RandomFromResources(const std::vector<std::string>& names);
    /// A uniformly random clip, null for an empty list.
    static AudioClip* RandomClip(const std::vector<Ref<AudioClip>>& clips);
    /// Creates the driver from `prefab` on `seat` when there is none, then places it at `offset` and
    /// activates it. Returns the driver (null without a template or a seat).
    static GameObject* SeatDriver(GameObject* existing, GameObject* prefab, Transform* seat, Vector3 offset);
    /// Start of a vehicle: the driver seated when asked, and every handle switched off when the vehicle
    /// may not be boarded.
    static void StartVehicle(Component* vehicle, bool seatDriver, bool disablePickup,
                             const std::function<void()>& putDriverIn);
    /// Keeps a driving driver on the seat; true when it was kept (false: the driver is to leave).
    static bool KeepSeated(GameObject* driver, bool driving, Vector3 offset);
    /// Throws `driverObject` out as a ragdoll: its bodies fall, its colliders are on, a death sound plays,
    /// its rider IK and animator stop, and it is unparented and removed after `lifetime` seconds.
    static void Throw(GameObject* driverObject, const std::vector<Ref<AudioClip>>& deathSoundClips,
                      std::vector<Ref<Rigidbody>>& bodies, std::vector<Ref<Collider>>& colliders,
                      float lifetime);
};

}  // namespace game
