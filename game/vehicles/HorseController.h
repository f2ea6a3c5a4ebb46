#pragma once
// A ridden horse on a character controller. Ridden by the player it walks forward on any forward input
// ("Vertical"), backs at half speed, turns with "Horizontal" and gallops straight ahead with "Sprint"
// (no turning at a gallop). Any rider (player or AI) keeps it under gravity and its constant drift
// `moveDirection`; a horse nobody rides is not moved at all. Its own animator and the rider's get the
// gait: "Vertical", "Horizontal", "MovementSpeed" and "Run".
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class HorseController : public Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;  ///< who rides it; boarding writes it
    float walkSpeed = 2.0f;                                 ///< m/s without sprint
    float runSpeed = 5.0f;                                  ///< m/s with sprint
    Ref<Animator> _animator;                                ///< taken from the object at start when empty
    Ref<CharacterController> _charCtrl;                     ///< taken from the object at start when empty
    Vector3 moveDirection;                                  ///< constant drift; its y gathers gravity
    bool _run = false;
    float _speed = 0.0f;   ///< forward input (1 at a gallop)
    float _strafe = 0.0f;  ///< turning input
    float _walkSpeed = 2.0f;
    float rotationSpeed = 60.0f;  ///< degrees per second per unit of "Horizontal"
    float gravity = 10.0f;        ///< m/s² taken off moveDirection.y in the air
    float speed = 6.0f;           ///< multiplier of moveDirection
    Ref<GameObject> backBone, horseSaddle;
    float defaultRotationSpeed = 60.0f;  ///< copied from rotationSpeed at start
    Ref<Transform> sitPoint;             ///< the rider's seat
    Ref<Transform> cameraLookAtTarget;   ///< the camera's target while ridden
    float distanceRidden = 0.0f;         ///< metres moved while the player rode it

    void Start() override;
    void Update() override;
};

}  // namespace game
