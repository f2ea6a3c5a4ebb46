#pragma once
// The driver logic of a computer-driven car or bike. It does not move the vehicle: it works out a
// throttle (`AIAccel`, negative to reverse), a steering value (`AISteer`) and a brake (`AIBrake`) that the
// vehicle's driving component applies. By the vehicle's status it follows the traffic waypoints, drives at
// the player (a chasing police car) or at the next node of a scripted path; six rays sense what is around.
#include "game/ai/characters/AIIdentity.h"
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioSource;
class Kelp_Waypoint;
}  // namespace engine

namespace game {

class VehicleScriptsContainer;

/// Which side of the waypoint line a car keeps to.
enum class WayMove : int { Center = 0, Right = 1, Left = 2 };
const char* ToString(WayMove value);

class AIVehicle : public Behaviour {
public:
    // ---- tuning ----
    float forwardSpeed = 1.0f;       ///< throttle scale
    float steerSpeed = 1.0f;         ///< steering blend
    float nextNodeDistance = 10.0f;  ///< metres at which a waypoint counts as reached
    float rayCastLentgh = 1.0f;
    float rayCastBackLentgh = 1.0f;
    float rayCastAngle = 1.0f;    ///< sideways spread of the angled rays
    Ref<Transform> raycastPoint;  ///< where the rays start
    int layerMask = 0;            ///< what the rays hit
    bool drawGozmos = true;

    // ---- outputs ----
    float AIAccel = 0.0f;
    float AISteer = 0.0f;
    bool AIBrake = false;
    bool trafficStop = false;  ///< stopped for traffic: cars behind with a similar heading queue
    bool AIActive = true;

    /// Automatic braking: heavy drag for 3 s, then `StopAutoBrakingRacingFunctions`.
    void StartAutoBraking();
    void StopAutoBrakingRacingFunctions();
};

}  // namespace game
