#pragma once
// The vehicle package's settings, shared by every car of a run: the touch steering mode and the driving
// behaviour (normal or drift). Cars compare the behaviour in force with the one they applied each physics
// step, so a change here reaches every live car without anyone calling them.
#include <vector>

#include "engine/core/ScriptableObject.h"

namespace engine {

class Torvo_Settings : public ScriptableObject {
public:
    /// How cars are steered on a touch screen. On a desktop Gyro reads the keys or the stick instead.
    enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

    /// One selectable handling: what it does to the tyres' grip and to the steering.
    struct BehaviorType {
        std::string behaviorName;          ///< shown in menus
        float frontSidewaysGrip = 1.0f;    ///< times the front tyres' sideways stiffness
        float rearSidewaysGrip = 1.0f;     ///< times the rear tyres' sideways stiffness (below 1 slides)
        float steeringSensitivity = 1.0f;  ///< times the steering angle
        float counterSteering = 0.0f;      ///< 0..1: how far the front wheels turn into a slide by themselves
    };

    MobileController mobileController = MobileController::TouchScreen;  ///< default TouchScreen
    bool mobileControls = true;     ///< the touch driving controls are in use (shown with a player car)
    bool overrideBehavior = false;  ///< true: every car uses `behaviorSelectedIndex`; false: each its own
    int behaviorSelectedIndex = 0;  ///< index into `behaviorTypes`: 0 normal, 1 drift
    /// The behaviours; by default normal (0) and drift (1, rear grip 0.55, some counter-steering).
    std::vector<BehaviorType> behaviorTypes{{"Normal", 1.0f, 1.0f, 1.0f, 0.0f},
                                            {"Drift", 1.05f, 0.55f, 1.15f, 0.35f}};

    /// The run's settings: the asset "Torvo_Settings" when there is one, else defaults (never null).
    static Torvo_Settings* Instance();
    /// The behaviour in force for a car whose own choice is `carBehaviorIndex` (clamped to the list).
    int BehaviorIndexFor(int carBehaviorIndex) const;
    const BehaviorType& Behavior(int index) const;
};

}  // namespace engine
