#pragma once
// The helicopter's rotors and engine sound: they spin up while its engine runs (someone at the controls,
// or just left with the engine on, or still in the air) and wind down when it is parked and empty.
#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class HelicopterControls;

class HelicopterRotor : public Behaviour {
public:
    Ref<HelicopterControls> helicopter;  ///< the one on the object or a parent when empty
    Ref<Transform> mainRotor;            ///< spins about its up axis
    Ref<Transform> tailRotor;            ///< spins about its right axis
    Ref<AudioSource> engineSound;        ///< looping; its volume and pitch follow the spin
    float fullSpeed = 1080.0f;           ///< degrees per second of the main rotor at full spin
    float spinUpTime = 3.0f;             ///< seconds from still to full spin
    float spin = 0.0f;                   ///< 0 still .. 1 full

    bool EngineRunning() const;

    void Start() override;
    void Update() override;
};

}  // namespace game
