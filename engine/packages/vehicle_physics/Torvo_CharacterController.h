#pragma once
// The driver animation of a package car: drives the driver's animator from whichever controller drives
// the car (the player's Torvo_CarController, else the traffic Kelp_CarController): the steering, the
// reverse pose (the right hand leaves the wheel to look back), the gear shift (the left hand on the
// lever) and a short danger pose after a hard hit. The hands' grip is reported through
// onHandWeightsChanged (right, left; 1 holds the wheel, 0 lets go) for whoever keeps the hand targets.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class Kelp_CarController;
class Rigidbody;
class Torvo_CarController;

class Torvo_CharacterController : public Behaviour {
public:
    static constexpr float kReverseLetGo = -2.0f;  ///< m/s forward speed at or below which reversing starts
    static constexpr float kReverseGrip = -1.0f;   ///< m/s above which reversing ends
    static constexpr float kImpactSpeed = 2.5f;    ///< m/s of a hit that shows the danger pose

    Ref<Torvo_CarController> torvoCarController;
    Ref<Kelp_CarController> kelpCarController;
    Ref<Animator> animator;  ///< the driver's animator; the first animator below the car when not set
    std::string driverSteeringParameter = "steer";
    std::string driverShiftingGearParameter = "shiftgear";
    std::string driverDangerParameter = "danger";
    std::string driverReversingParameter = "reverse";
    float steerInput = 0.0f;      ///< smoothed steering
    float directionInput = 0.0f;  ///< the car's forward speed in its own frame, m/s
    bool reversing = false;
    float impactInput = 0.0f;  ///< 0..1
    float gearInput = 0.0f;    ///< 0..1
    /// Raised with the right and left hand grip whenever a frame sets them.
    std::function<void(float right, float left)> onHandWeightsChanged;

    /// One frame of the driver animation from the given source inputs (steering -1..1, shifting now).
    void Drive(float sourceSteer, bool sourceShifting, float deltaTime);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<Rigidbody> body_;
};

}  // namespace engine
