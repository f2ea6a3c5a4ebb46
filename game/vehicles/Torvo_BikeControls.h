#pragma once
// A bike's body under either driving controller: turns the handlebar with the front wheel, leans the
// visible body into turns by speed (none at a standstill, full `maxTurn` x steering from 100 km/h), shows
// the wheelie, and keeps the physical body upright (or fully flipped when it lies upside down).
#include "game/core/helpers/Prelude.h"

namespace engine {
class WheelCollider;
}

namespace game {

class VehicleScriptsContainer;

class Torvo_BikeControls : public Behaviour {
public:
    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;
    Ref<Transform> MainBody;   ///< the visual body that leans
    Ref<Transform> bikeSteer;  ///< the handlebar
    Ref<engine::WheelCollider> frontWheelCollider;
    float steer = 0.0f;                                 ///< the steering input read last
    Quaternion SteerRotation = Quaternion::identity();  ///< the handlebar's rest rotation
    float MotorRotation = 0.0f;                         ///< current lean, degrees
    float steer2 = 0.0f;                                ///< smoothed steering angle, degrees
    Quaternion deltaRotation1 = Quaternion::identity();
    Quaternion deltaRotation2 = Quaternion::identity();
    bool crash = false;
    float flipRotate = 0.0f;  ///< 0, or 180 while upside down
    float Wheelie = 0.0f;     ///< degrees
    float maxWheelie = 40.0f;
    float speedWheelie = 30.0f;
    float maxTurn = 0.75f;
    bool shifting = false;

    VehicleScriptsContainer* VehicleScriptsContainerInstance();
    /// One frame of the lean and handlebar from a steering input (-1..1), the controller's maximum
    /// steering angle and the speed (km/h).
    void Lean(float steerInput, float maxSteerAngle, float speedKmh, float deltaTime);

    void Awake() override;
    void Update() override;
};

}  // namespace game
