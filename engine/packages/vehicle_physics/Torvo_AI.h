#pragma once
// The AI add-on of a package car: drives the car controller's inputs by itself while the car is not the
// player's. FollowWaypoints follows the traffic waypoints from the nearest one; ChaseTarget drives at the
// first live entry of `targetsInZone` at full speed; FollowTarget drives after it and stops
// `followDistance` short of it; Off leaves the inputs alone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Kelp_Waypoint;
class Torvo_CarController;

class Torvo_AI : public Behaviour {
public:
    enum class NavigationMode { FollowWaypoints = 0, ChaseTarget = 1, FollowTarget = 2, Off = 3 };

    NavigationMode navigationMode = NavigationMode::Off;  ///< default Off
    std::vector<Ref<Transform>> targetsInZone;            ///< what to chase or follow, first live one used
    float cruiseSpeed = 50.0f;           ///< km/h when following waypoints or a target; default 50
    float followDistance = 10.0f;        ///< metres kept behind a followed target; default 10
    float waypointReachDistance = 6.0f;  ///< metres at which a waypoint counts as reached; default 6

    Ref<Kelp_Waypoint> currentWaypoint;  ///< read-only: the waypoint driven at

    // ---- engine hooks ----
    void FixedUpdate() override;

private:
    void DriveAt(Torvo_CarController& car, Vector3 point, float targetKmh);
};

}  // namespace engine
