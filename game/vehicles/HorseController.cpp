/*
 * Moves a ridden horse once per frame and passes its gait to the animators. Update turns the
 * player's input into a step, or zeroes the input for other riders, adds the drift in
 * moveDirection, and then adjusts the drift's y for the next frame. Because the drift is
 * multiplied by speed when applied, gravity is scaled by it too: 10 with a speed of 6 adds 60 m/s
 * of fall per second.
 */
#include "game/vehicles/HorseController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

void HorseController::Start() {
    if (!_animator) _animator = GetComponent<Animator>();
    if (!_charCtrl) _charCtrl = GetComponent<CharacterController>();
    // A gallop overwrites rotationSpeed with 0, so the configured value is kept here for the
    // return to a walk.
    defaultRotationSpeed = rotationSpeed;
}

void HorseController::Update() {
    const int status = static_cast<int>(vehicleStatus);
    // This is a range test on the enum's numeric order: only statuses from AI to FollowingPath
    // count as ridden. Reordering VehicleStatus or adding values to it changes which horses move.
    if (status < static_cast<int>(VehicleStatus::AI) ||
        status > static_cast<int>(VehicleStatus::FollowingPath))
        return;
    const float dt = Time::deltaTime();
    // Taken before the turn and the move so that distanceRidden counts the ground really covered;
    // a horse blocked by a wall adds nothing, however hard the player pushes.
    const Vector3 before = transform()->position();
    Vector3 ride;
    if (vehicleStatus == VehicleStatus::Player) {
        _run = Input::GetButton("Sprint");
        _speed = Input::GetAxis("Vertical");
        _strafe = Input::GetAxis("Horizontal");
        if (_run) {
            // Sprint overrides the forward axis, so the horse gallops ahead even with "Vertical"
            // at 0 or pulled back.
            _speed = 1.0f;
            _walkSpeed = runSpeed;
            rotationSpeed = 0.0f;
        } else {
            _walkSpeed = walkSpeed;
            rotationSpeed = defaultRotationSpeed;
        }
        // Only the sign of the input matters: 0.1 and 1 both walk at the full 2 m/s, and any
        // backward input gives 1 m/s. The step uses the heading from before this frame's turn.
        if (_run || _speed > 0.0f)
            ride = transform()->forward() * _walkSpeed * dt;
        else if (_speed < 0.0f)
            ride = transform()->forward() * -_walkSpeed * 0.5f * dt;
        if (_strafe != 0.0f) transform()->Rotate(Vector3::up(), _strafe * rotationSpeed * dt);
    } else {
        _speed = 0.0f;
        _strafe = 0.0f;
    }
    // The gait and the drift in one move, so the controller's velocity is the horse's.
    if (_charCtrl) _charCtrl->Move(ride + moveDirection * speed * dt);
    // Standing on the ground stops the fall: otherwise the downward push would grow for the whole ride
    // and throw the horse off every kerb at the speed of a long fall.
    if (_charCtrl && _charCtrl->isGrounded())
        moveDirection.y = 0.0f;
    else
        moveDirection.y -= gravity * dt;
    if (vehicleStatus == VehicleStatus::Player)
        distanceRidden += Vector3::Distance(before, transform()->position());

    // Squaring makes backing and turning count as movement as well: a forward input of -1 gives 1,
    // and together with a full turn gives 2.
    const float movement = _strafe * _strafe + _speed * _speed;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    for (Animator* a : {_animator.get(), hub ? hub->animator.get() : nullptr}) {
        if (!a) continue;
        a->SetFloat("Vertical", _speed);
        a->SetFloat("Horizontal", _strafe);
        a->SetFloat("MovementSpeed", movement);
        a->SetBool("Run", _run);
    }
}

static Registrar reg([] {
    using H = HorseController;
    Class<H, Behaviour>("HorseController")
        .Field("vehicleStatus", &H::vehicleStatus)
        .Field("walkSpeed", &H::walkSpeed)
        .Field("runSpeed", &H::runSpeed)
        .Field("_animator", &H::_animator)
        .Field("_charCtrl", &H::_charCtrl)
        .Field("moveDirection", &H::moveDirection)
        .Field("rotationSpeed", &H::rotationSpeed)
        .Field("gravity", &H::gravity)
        .Field("speed", &H::speed)
        .Field("backBone", &H::backBone)
        .Field("horseSaddle", &H::horseSaddle)
        .Field("sitPoint", &H::sitPoint)
        .Field("cameraLookAtTarget", &H::cameraLookAtTarget);
});

}  // namespace game
