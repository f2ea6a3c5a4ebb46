/*
 * Turns raw device input into events and fields that gameplay code reads. Start makes the
 * registered hub the camera rig's source of axis values, answered by GetInputAxis. Each Update
 * first runs down the timers, then reads the axes, applies the lock-outs, raises the direction and
 * button events, and last copies the dashboard's driving values. The vehicle methods switch the
 * driving state and share one debounce timer with Update.
 */
#include "game/core/input/InputsHandler.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/camera_rig/CameraRig.h"
#include "engine/packages/vehicle_physics/Torvo_MobileInputs.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

namespace {
constexpr float kDirectionEpsilon = 0.00001f;

// Gives unit length, so the strength of the input is lost: (3, 4) becomes (0.6, 0.8) and (0.3, 0)
// becomes (1, 0). Near-zero input gives (0, 0) rather than a division by zero.
Vector2 DirectionOf(Vector2 v) {
    const float length = v.magnitude();
    return length > kDirectionEpsilon ? v / length : Vector2();
}
}  // namespace

void InputsHandler::Start() {
    // A duplicate must not replace the provider, since its component is about to be destroyed.
    if (!IsRegisteredInstance()) return;
    // The rig may outlive this hub (a scene change); then it reads the inputs directly again.
    Ref<InputsHandler> self(this);
    CameraRig::SetAxisProvider([self](const std::string& axisName) {
        if (InputsHandler* h = self.get()) return h->GetInputAxis(axisName);
        return Input::GetAxis(axisName);
    });
}

void InputsHandler::Update() {
    if (!IsRegisteredInstance()) return;  // a duplicate waiting for its removal raises nothing
    const float dt = Time::deltaTime();
    isRunning = false;
    // MoveTowards stops exactly at its target: 0.01 left with a 0.02 s frame gives 0, not -0.01.
    // The vehicle methods rely on this, as they compare the timer with 0 exactly.
    drivingTimer = Mathf::MoveTowards(drivingTimer, 0.0f, dt);
    if (stopCameraInputFlagValue != 0.0f)
        stopCameraInputFlagValue = Mathf::MoveTowards(stopCameraInputFlagValue, 0.0f, dt);
    if (stopMovementInputFlagValue != 0.0f)
        stopMovementInputFlagValue = Mathf::MoveTowards(stopMovementInputFlagValue, 0.0f, dt);

    dir = Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    mouseDirection = Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    // Cleared before the event below, so during a lock-out listeners receive a zero direction.
    if (stopMovementInputFlagValue > 0.0f) dir = Vector2();
    if (stopCameraInputFlagValue > 0.0f) mouseDirection = Vector2();

    // Raised every frame, also with a zero direction, which is how listeners learn that movement
    // has stopped.
    onDirectionInputEvent.Invoke(DirectionOf(dir), false);

    if (Input::GetButton("Fire")) OnInputEvent.Invoke("Fire", BUTTONSTATE::HOLD);
    if (Input::GetButtonDown("Punch")) OnInputEvent.Invoke("Punch", BUTTONSTATE::PRESS);
    if (Input::GetButtonDown("Kick")) OnInputEvent.Invoke("Kick", BUTTONSTATE::PRESS);
    if (Input::GetButtonDown("Use")) OnInputEvent.Invoke("Use", BUTTONSTATE::PRESS);
    if (Input::GetButtonDown("Jump")) OnInputEvent.Invoke("Jump", BUTTONSTATE::PRESS);
    if (Input::GetButtonDown("Sprint")) OnInputEvent.Invoke("Run", BUTTONSTATE::PRESS);
    // Holding the button repeats the Run event each frame; isRunning was cleared at the top, so it
    // is true only in frames where the button is held.
    if (Input::GetButton("Sprint")) {
        OnInputEvent.Invoke("Run", BUTTONSTATE::PRESS);
        isRunning = true;
    }
    isDefendKeyDown = Input::GetButton("Defend");
    // The dashboard's inputs, copied from the vehicle package's on-screen driving inputs while those are
    // on; otherwise they keep what they hold.
    auto* ui = UIObjectsContainer::Instance();
    Torvo_MobileInputs* dashboard = ui ? ui->torvMmobileInputs.get() : nullptr;
    if (dashboard && dashboard->isActiveAndEnabled()) {
        accelFwd = dashboard->throttleInput;
        // Braking is stored as a negative value: a brake input of 0.4 gives -0.4.
        accelBack = -dashboard->brakeInput;
        steerAmount = dashboard->steerInput;
        // The hand brake and nitro inputs become switches; anything above 0 counts as on.
        brake = dashboard->ebrakeInput > 0.0f;
        shift = dashboard->nosInput > 0.0f;
    }
}

float InputsHandler::GetInputAxis(const std::string& axisName) {
    // The look axes are divided by their sensitivity, so a larger value slows the camera: 0.6 at
    // sensitivity 2 gives 0.3. Neither sensitivity may be 0.
    _lookInput = Vector2(Input::GetAxis(_inputXAxisName), Input::GetAxis(_inputYAxisName));
    if (axisName == _inputXAxisName) return _lookInput.x / _sensitivityX;
    if (axisName == _inputYAxisName) return _lookInput.y / _sensitivityY;
    auto* state = GameStateController::Instance();
    // Reached only by axes other than the two look axes, which therefore keep working while
    // aiming.
    if (state && state->isAiming) return 0.0f;
    return Input::GetAxis(axisName);
}

void InputsHandler::GetInVehicle() {
    // Entry is accepted only once the timer has run out, and it restarts the timer. GetOutVehicle
    // tests the same timer, so an exit right after entering is ignored until Update has counted it
    // down.
    if (drivingTimer == 0.0f) {
        driving = true;
        drivingTimer = kDrivingDebounce;
        return;
    }
    if (auto* ui = UIObjectsContainer::Instance())
        if (GameObject* button = ui->getInVehicleButton.get()) button->SetActive(false);
    driving = false;
}

void InputsHandler::GetOutVehicle() {
    if (drivingTimer != 0.0f) return;
    driving = false;
    drivingTimer = kDrivingDebounce;
}

void InputsHandler::GetOutVehicleWithDelay(float delay) {
    LumenDebugExtensions::LogError("GetOutVehicleWithDelay", this);
    // The method is given by name, so the string has to change along with it. The debounce test
    // runs when the delayed call arrives, not now.
    Invoke("GetOutVehicle", delay);
}

// Unlike GetOutVehicle this ignores the debounce and ends driving at once, then starts the timer
// afresh.
void InputsHandler::OutVehicleDelayed() {
    driving = false;
    drivingTimer = kDrivingDebounce;
}

// The time is set, not added, so repeated calls renew the lock-out instead of piling up. Update
// counts it down.
void InputsHandler::StopMovementInput() { stopMovementInputFlagValue = kLockOutTime; }

void InputsHandler::StopCameraInput() { stopCameraInputFlagValue = kLockOutTime; }

// Raises the same event as the Use button, so listeners need no separate handling for this call.
void InputsHandler::OnUsePressedEvent() { OnInputEvent.Invoke("Use", BUTTONSTATE::PRESS); }

// Anything that still wants input events after this has to add its listener again.
void InputsHandler::ResetStaticState() {
    OnInputEvent.RemoveAllListeners();
    onDirectionInputEvent.RemoveAllListeners();
    isDefendKeyDown = false;
    accelFwd = accelBack = steerAmount = 0.0f;
    shift = brake = driving = jump = false;
    stopMovementInputFlagValue = stopCameraInputFlagValue = 0.0f;
}

static Registrar reg([] {
    using C = InputsHandler;
    Class<C, SingletonBase>("InputsHandler")
        .Field("controlMode", &C::controlMode)
        .Field("drivingTimer", &C::drivingTimer)
        .Field("_sensitivityX", &C::_sensitivityX)
        .Field("_sensitivityY", &C::_sensitivityY)
        .Field("_inputXAxisName", &C::_inputXAxisName)
        .Field("_inputYAxisName", &C::_inputYAxisName)
        .Method("GetInVehicle", &C::GetInVehicle)
        .Method("GetOutVehicle", &C::GetOutVehicle)
        .Method("GetOutVehicleWithDelay", &C::GetOutVehicleWithDelay)
        .Method("OutVehicleDelayed", &C::OutVehicleDelayed)
        .Method("Jumping", &C::Jumping)
        .Method("OnUsePressedEvent", &C::OnUsePressedEvent)
        .Method("VehicleAccelForward", &C::VehicleAccelForward)
        .Method("VehicleAccelBack", &C::VehicleAccelBack)
        .Method("VehicleSteer", &C::VehicleSteer)
        .Method("VehicleHandBrake", &C::VehicleHandBrake)
        .Method("VehicleShift", &C::VehicleShift)
        .Method("PostVehicleOut", &C::PostVehicleOut)
        // Input is read before the gameplay components update.
        .ExecutionOrder(-1000);
});

}  // namespace game
