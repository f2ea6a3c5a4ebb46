/*
 * Turns a navigation mode into steering and pedal inputs on each physics step. FixedUpdate chooses
 * a point and a speed, and DriveAt converts them into inputs on the car controller of the same
 * object. When the mode is Off, or the car is disabled or the player's, it returns without
 * writing, so the inputs keep their last values. Only currentWaypoint carries over from one step
 * to the next.
 */
#include "engine/packages/vehicle_physics/Torvo_AI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"

namespace engine {

void Torvo_AI::FixedUpdate() {
    if (navigationMode == NavigationMode::Off) return;
    auto* car = GetComponent<Torvo_CarController>();
    if (!car || !car->isActiveAndEnabled() || Torvo_SceneManager::IsPlayerVehicle(car)) return;
    const Vector3 here = transform()->position();
    if (navigationMode == NavigationMode::FollowWaypoints) {
        if (!currentWaypoint) {
            float best = Mathf::Infinity;
            for (Kelp_Waypoint* w : FindObjectsOfType<Kelp_Waypoint>()) {
                const Vector3 local = transform()->InverseTransformPoint(w->transform()->position());
                const float d = local.magnitude();
                // Only waypoints ahead of the car (positive local z) qualify, so it does not pick
                // one it has already passed.
                if (local.z > 0.0f && d < best) best = d, currentWaypoint = w;
            }
        }
        // Aiming at the car's own position gives an angle of 0, and a speed of 0 gives full brake:
        // the car stops with its wheels straight.
        if (!currentWaypoint) return DriveAt(*car, here, 0.0f);
        if (Vector3::Distance(here, currentWaypoint->transform()->position()) < waypointReachDistance)
            currentWaypoint = currentWaypoint->nextWaypoint;
        // The last waypoint has no next one, so the car brakes for this step, and the following
        // step searches for a new waypoint ahead.
        if (!currentWaypoint) return DriveAt(*car, here, 0.0f);
        return DriveAt(*car, currentWaypoint->transform()->position(), cruiseSpeed);
    }
    Transform* target = nullptr;
    for (const Ref<Transform>& t : targetsInZone)
        if (t) {
            target = t.get();
            break;
        }
    if (!target) return DriveAt(*car, here, 0.0f);
    const Vector3 at = target->position();
    if (navigationMode == NavigationMode::ChaseTarget) return DriveAt(*car, at, car->maximumSpeed);
    const float gap = Vector3::Distance(here, at) - followDistance;
    // Speed grows by 3 km/h per metre beyond the follow distance. With the defaults, a target 15 m
    // away gives 15 km/h, one beyond about 27 m gives the full 50, and one within 10 m gives 0,
    // which brakes.
    DriveAt(*car, at, std::clamp(gap * 3.0f, 0.0f, cruiseSpeed));
}

void Torvo_AI::DriveAt(Torvo_CarController& car, Vector3 point, float targetKmh) {
    const Vector3 local = transform()->InverseTransformPoint(point);
    // The floor of 0.1 keeps the angle below 90 degrees to either side.
    const float angle = std::atan2(local.x, std::max(0.1f, std::fabs(local.z))) * Mathf::Rad2Deg;
    // Full lock is reached at 30 degrees, so 15 degrees gives half.
    car.steerInput = std::clamp(angle / 30.0f, -1.0f, 1.0f);
    // Slower while the point lies off to the side, so the car can turn toward it rather than circle it.
    targetKmh *= std::clamp(1.0f - std::fabs(angle) / 90.0f, 0.3f, 1.0f);
    // For example, a target of 50 with the point 45 degrees aside is cut to 25. At a speed of 30
    // the error is -5, so the throttle is 0 and the brake 0.5.
    const float error = targetKmh - car.speed;
    car.throttleInput = std::clamp(error / 10.0f, 0.0f, 1.0f);
    // A target of 0 brakes fully even at a standstill, where the error alone would give no brake
    // and let the car roll.
    car.brakeInput = targetKmh <= 0.0f ? 1.0f : std::clamp(-error / 10.0f, 0.0f, 1.0f);
    car.handbrakeInput = 0.0f;
    car.nosInput = 0.0f;
}

static Registrar reg([] {
    using A = Torvo_AI;
    Enum<A::NavigationMode>("Torvo_AI.NavigationMode",
                            {{"FollowWaypoints", A::NavigationMode::FollowWaypoints},
                             {"ChaseTarget", A::NavigationMode::ChaseTarget},
                             {"FollowTarget", A::NavigationMode::FollowTarget},
                             {"Off", A::NavigationMode::Off}});
    Class<A, Behaviour>("Torvo_AI")
        .Field("navigationMode", &A::navigationMode)
        .Field("targetsInZone", &A::targetsInZone)
        .Field("cruiseSpeed", &A::cruiseSpeed)
        .Field("followDistance", &A::followDistance)
        .Field("waypointReachDistance", &A::waypointReachDistance);
});

}  // namespace engine
