#pragma once
// A two-wheeler's physics controller: a body on two raycast wheels that its rider keeps upright, with the
// lean into turns that its speed and yaw rate ask (tan lean = v × yaw rate / g) shown by `leanBody`, a
// rear-wheel drive through automatic gears, a wheelie on full throttle from low speed, and a crash that
// stops the balancing so the bike falls over. The player's inputs drive it while `activeControl` is set;
// otherwise its rider (an AI driver) writes `accel`, `steer` and `brake`. Speeds are km/h.
#include <array>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioSource;
struct Collision;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

class BikeControl : public Behaviour {
public:
    // --- state ---
    bool crash = false;         ///< the bike lies crashed (no balance, no drive)
    float speed = 0.0f;         ///< km/h, at least 0
    int currentGear = 0;        ///< 0-based gear
    float motorRPM = 0.0f;      ///< engine revolutions per minute
    float powerShift = 100.0f;  ///< 0..100: boost left ("Sprint" uses it, it refills slowly)
    bool grounded = false;      ///< both wheels on the ground
    bool Backward = false;      ///< rolling backwards under reverse throttle
    float wheelie = 0.0f;       ///< degrees the front is lifted
    float lean = 0.0f;          ///< degrees the body leans (right positive)

    // --- inputs ---
    bool activeControl = false;  ///< true: read the player's axes and buttons
    float accel = 0.0f;          ///< -1..1: throttle (negative reverses from a stand)
    float steer = 0.0f;          ///< -1..1: handlebar, right positive
    bool brake = false;          ///< brakes both wheels
    bool boost = false;          ///< uses `powerShift`

    // --- parts and tuning ---
    Ref<engine::WheelCollider> frontWheel;
    Ref<engine::WheelCollider> rearWheel;
    Ref<Transform> frontWheelModel;        ///< posed from the front wheel; may be empty
    Ref<Transform> rearWheelModel;         ///< posed from the rear wheel; may be empty
    Ref<engine::AudioSource> engineSound;  ///< looping; pitch follows `motorRPM`; optional
    Ref<Transform> leanBody;               ///< the drawn body that leans into turns; optional
    float maxSpeed = 150.0f;               ///< km/h; default 150
    float maxWheelTorque = 900.0f;         ///< N·m at the rear wheel at full throttle; default 900
    float brakeTorque = 1200.0f;           ///< N·m on each wheel; default 1200
    float maxSteerAngle = 30.0f;           ///< degrees at a standstill, narrowing to a fifth at `maxSpeed`
    float maxLean = 45.0f;                 ///< degrees; default 45
    float balanceStiffness = 6.0f;         ///< 1/s²: how hard the body is pulled to its lean; default 6
    float maxWheelie = 40.0f;              ///< degrees; default 40
    float crashImpactSpeed = 35.0f;        ///< km/h: a head-on hit closing faster than this crashes it
    std::vector<float> gearSpeeds{0.0f,  25.0f,  50.0f,
                                  80.0f, 110.0f, 140.0f};  ///< km/h where each gear starts

    /// Sets `crash`: the balance and the drive stop and the bike falls over.
    void Crashed();
    /// Stands the bike up again and clears `crash`.
    void RecoverFromCrash();
    /// The wheels as four slots: front, rear, then two empty ones.
    std::array<engine::WheelCollider*, 4> GetWheelColliders() const;

    // ---- engine hooks ----
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Balance(float dt);
    engine::Rigidbody* rb_ = nullptr;
};

}  // namespace game
