#pragma once
// The vehicle package's scene manager: which car the player drives. A car registered here reads the
// player's inputs (when controllable); every other car is left to its AI or traffic controller.
// One per scene (the first wins); `Instance()` makes one when the scene has none.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Torvo_CarController;

class Torvo_SceneManager : public Behaviour {
public:
    Ref<Torvo_CarController> activePlayerVehicle;  ///< the player's car, or none
    /// The dashboard and touch driving controls show only while there is a player car.
    bool hideUIWithoutPlayerVehicle = true;

    /// The scene's manager, created on a new object "Torvo_SceneManager" when there is none.
    static Torvo_SceneManager* Instance();
    /// The scene's manager, or null (never creates one).
    static Torvo_SceneManager* Existing();
    /// True when `car` is the registered player car.
    static bool IsPlayerVehicle(const Torvo_CarController* car);

    /// Makes `controller` the player's car; `controllable` sets its `canControl`, `engineRunning` its
    /// engine. A null controller only clears the current one.
    void RegisterPlayer(Torvo_CarController* controller, bool controllable, bool engineRunning);
    /// The player has no car any more (the car keeps its state).
    void DeRegisterPlayer();

    // ---- engine hooks ----
    void Awake() override;
};

}  // namespace engine
