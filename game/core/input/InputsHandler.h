#pragma once
// The gameplay scene's single input hub. Once per frame (before the gameplay components update) it reads
// the virtual axes and buttons, which the desktop bindings and the HUD's on-screen controls feed alike,
// and turns them into two process-wide events that the on-foot controllers listen to:
//   onDirectionInputEvent(direction, false)  every frame: the movement stick's direction (a unit vector,
//                                            or zero below a length of 0.00001), never its magnitude
//   OnInputEvent(name, state)                "Fire" HOLD while held; "Punch", "Kick", "Use", "Jump" PRESS
//                                            when pressed; "Run" PRESS when "Sprint" is pressed and again
//                                            in every frame it is held (so twice in the first frame)
// It also keeps isDefendKeyDown, the driving request with its 3-second debounce, and two 1-second
// lock-outs (movement, look) that run on scaled time, so they hold while the game is paused.
//
// Listeners belong to a scene object (added with their owner): add them when the owner becomes active and
// remove them when it goes inactive; a destroyed owner's listener is dropped by itself.
//
// Start installs GetInputAxis as the camera rig's axis reader.
#include <string>

#include "engine/core/Event.h"
#include "game/core/enums/BUTTONSTATE.h"
#include "game/core/enums/ControlMode.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class InputsHandler : public Singleton<InputsHandler> {
public:
    static constexpr float kDrivingDebounce = 3.0f;  ///< seconds between accepted driving requests
    static constexpr float kLockOutTime = 1.0f;      ///< seconds of a movement or look lock-out

    // ---- process-wide ----
    static inline Event<std::string, BUTTONSTATE> OnInputEvent;  ///< button name and state
    static inline Event<Vector2, bool> onDirectionInputEvent;    ///< movement direction, every frame
    static inline bool isDefendKeyDown = false;                  ///< "Defend" is held this frame
    static inline float accelFwd = 0.0f;                         ///< the dashboard's throttle
    static inline float accelBack = 0.0f;    ///< the dashboard's brake, negated (0 or less)
    static inline float steerAmount = 0.0f;  ///< the dashboard's steering
    static inline bool shift = false;        ///< the dashboard's boost is pressed
    static inline bool brake = false;        ///< the dashboard's hand brake is pressed
    static inline bool driving = false;      ///< touch mode: true asks to get in, false to get out
    static inline bool jump = false;         ///< set by Jumping(); nothing clears it
    static inline float stopMovementInputFlagValue = 0.0f;  ///< seconds left of the movement lock-out
    static inline float stopCameraInputFlagValue = 0.0f;    ///< seconds left of the look lock-out

    // ---- this frame ----
    Vector2 dir;             ///< movement axes ("Horizontal", "Vertical"), zero during a lock-out
    Vector2 mouseDirection;  ///< look axes ("Mouse X", "Mouse Y"), zero during a lock-out
    bool isRunning = false;  ///< "Sprint" is held
    ControlMode controlMode = ControlMode::simple;  ///< how vehicle entry and exit are asked for
    float drivingTimer = 0.0f;                      ///< seconds until another driving request is accepted
    float _sensitivityX = 1.0f;
    float _sensitivityY = 1.0f;
    std::string _inputXAxisName = "Mouse X";
    std::string _inputYAxisName = "Mouse Y";
    Vector2 _lookInput;  ///< the look axes last read by GetInputAxis

    float sensitivityX() const { return _sensitivityX; }  ///< the camera turns slower for larger values
    void SetSensitivityX(float v) { _sensitivityX = v; }
    float sensitivityY() const { return _sensitivityY; }
    void SetSensitivityY(float v) { _sensitivityY = v; }
    const std::string& inputXAxisName() const { return _inputXAxisName; }
    void SetInputXAxisName(std::string v) { _inputXAxisName = std::move(v); }
    const std::string& inputYAxisName() const { return _inputYAxisName; }
    void SetInputYAxisName(std::string v) { _inputYAxisName = std::move(v); }

    /// The camera rig's axis reader: the look axes divided by the sensitivities; any other axis reads 0
    /// while GameStateController::isAiming, else its input value. Lock-outs do not apply.
    float GetInputAxis(const std::string& axisName);

    /// The get-in button: accepted (driving = true, debounce restarted) when no request was accepted in the
    /// last 3 s; otherwise the get-in button is hidden and driving = false.
    void GetInVehicle();
    /// The get-out button: driving = false when no request was accepted in the last 3 s; otherwise nothing.
    void GetOutVehicle();
    /// GetOutVehicle after `delay` seconds of scaled time.
    void GetOutVehicleWithDelay(float delay);
    /// driving = false and the debounce restarted, whatever it held.
    void OutVehicleDelayed();
    /// Mutes the movement direction for 1 s of scaled time (a second call restarts the second).
    static void StopMovementInput();
    /// Mutes mouseDirection for 1 s of scaled time.
    static void StopCameraInput();
    void Jumping() { jump = true; }
    /// The on-screen use button: raises ("Use", PRESS).
    void OnUsePressedEvent();
    // The dashboard's own buttons; they have no effect.
    void VehicleAccelForward(float) {}
    void VehicleAccelBack(float) {}
    void VehicleSteer(float) {}
    void VehicleHandBrake(int) {}
    void VehicleShift(int) {}
    void PostVehicleOut() {}

    /// Forgets the listeners and process-wide values (a new run of the game in the same process).
    static void ResetStaticState();

    void Start() override;
    void Update() override;
};

}  // namespace game
