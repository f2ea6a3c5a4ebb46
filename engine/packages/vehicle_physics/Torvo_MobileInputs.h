#pragma once
// The player's driving inputs, one record whatever feeds them: the keyboard, a game controller and the
// on-screen controls all reach the same virtual axes and buttons ("Vertical" throttle and brake,
// "Horizontal" steering, "Handbrake", "Sprint" for nitro), read here once per frame. The player's car
// reads this record; with none in the scene it reads the devices the same way itself.
#include "engine/core/Behaviour.h"

namespace engine {

class Torvo_MobileInputs : public Behaviour {
public:
    float throttleInput = 0.0f;  ///< 0..1: forward pedal
    float brakeInput = 0.0f;     ///< 0..1: brake pedal (reverses once the car stands)
    float steerInput = 0.0f;     ///< -1..1: left .. right
    float ebrakeInput = 0.0f;    ///< 0..1: handbrake
    float nosInput = 0.0f;       ///< 0..1: nitro

    /// The five inputs as a plain record.
    struct Values {
        float throttleInput = 0.0f, brakeInput = 0.0f, steerInput = 0.0f, ebrakeInput = 0.0f, nosInput = 0.0f;
    };

    /// The first active and enabled one in the scene, or null.
    static Torvo_MobileInputs* Current();
    /// The virtual axes and buttons as they stand this frame.
    static Values ReadDevices();
    Values values() const { return {throttleInput, brakeInput, steerInput, ebrakeInput, nosInput}; }

    // ---- engine hooks ----
    void Update() override;
};

}  // namespace engine
