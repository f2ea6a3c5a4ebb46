#pragma once
// One axle of a package car: its two wheels and what they do (drive, steer, brake, handbrake), and the
// anti-roll bar that keeps the body flat in corners.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Torvo_WheelCollider;

class Torvo_Axle : public Behaviour {
public:
    Ref<Transform> leftWheelModel;
    Ref<Transform> rightWheelModel;
    Ref<Torvo_WheelCollider> leftWheelCollider;
    Ref<Torvo_WheelCollider> rightWheelCollider;
    bool isPower = false;           ///< the engine drives these wheels
    bool isSteer = false;           ///< these wheels steer
    bool isBrake = true;            ///< the foot brake works on these wheels
    bool isHandbrake = false;       ///< the handbrake locks these wheels (and loosens their sideways grip)
    bool isRear = false;            ///< rear axle: the drift behaviour scales its sideways grip
    float brakeBalance = 0.5f;      ///< 0..1: this axle's share of the foot brake's torque
    float antirollForce = 8000.0f;  ///< N at full difference of the two wheels' suspension travel

    /// Authoring: a wheel model that carries its own mesh renderer gets a pivot "Pivot_" + its name at the
    /// centre of its drawn bounds (turned like the axle, under the model's old parent), so it spins about
    /// its middle; the pivot becomes the wheel model of the axle and of that side's wheel. Right first.
    void CheckToGeneratePivots();

    // ---- engine hooks ----
    void Awake() override;
};

}  // namespace engine
