#pragma once
// The tank's driving controller: a heavy body on raycast wheels, driven like tracks. "Vertical" (or
// `accel`) drives both sides, "Horizontal" (or `steer`) turns by driving the sides against each other,
// so it turns on the spot: the tracks skid, turning the hull at `carSetting.turnRate` at full lock. Forward
// speed stops at `carSetting.LimitForwardSpeed`. Speeds are km/h.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

class VehicleControl : public Behaviour {
public:
    /// One road wheel of a track.
    struct Wheel {
        Ref<engine::WheelCollider> wheelCollider;
        Ref<Transform> wheelModel;  ///< posed from the wheel; may be empty
        bool leftSide = true;       ///< on the left track
    };
    /// Driving figures.
    struct CarSetting {
        float LimitForwardSpeed = 45.0f;   ///< km/h; default 45
        float LimitBackwardSpeed = 20.0f;  ///< km/h; default 20
        float motorTorque = 2500.0f;       ///< N·m shared by each side's wheels; default 2500
        float brakeTorque = 6000.0f;       ///< N·m on each wheel; default 6000
        float turnTorque = 2000.0f;        ///< N·m each side adds or takes away to turn; default 2000
        float turnRate = 35.0f;  ///< degrees per second of a full-lock turn (tracks skid); default 35
    };

    float speed = 0.0f;   ///< km/h, at least 0
    int currentGear = 0;  ///< 1 driving forward, -1 reversing, 0 standing
    CarSetting carSetting;
    std::vector<Wheel> wheels;
    bool activeControl = false;  ///< true: read the player's axes
    float accel = 0.0f;          ///< -1..1
    float steer = 0.0f;          ///< -1..1, right positive
    bool brake = false;

    /// Every wheel collider, in the order of `wheels` (empty slots skipped).
    std::vector<engine::WheelCollider*> GetWheelColliders() const;

    // ---- engine hooks ----
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Rigidbody* rb_ = nullptr;
};

}  // namespace game
