#pragma once
// Base of a car's upgrade managers (paint, wheels, spoilers, sirens, neons, decals, engine and handling,
// camber and suspension): each knows its car and copies its state into the car's loadout on `Refresh`.
// The garage fills the customizer's slots with its managers.
#include "engine/core/Behaviour.h"

namespace engine {

class Torvo_CarController;
class Torvo_Customizer;
struct Torvo_Loadout;

class Torvo_UpgradeComponent : public Behaviour {
public:
    /// Called by the customizer when it initializes (the saved loadout is in place).
    virtual void Initialize() {}
    /// Called by the customizer when the saved loadout is deleted: back to the factory part.
    virtual void Restore() {}
    /// Writes this manager's state into `loadout`.
    virtual void WriteTo(Torvo_Loadout& loadout) const { (void)loadout; }

    /// The car this manager belongs to (on it or above it), or null.
    Torvo_CarController* CarController() const;
    /// The car's customizer, or null.
    Torvo_Customizer* Customizer() const;
    /// Copies `component`'s state into the car's loadout (null: nothing).
    void Refresh(Torvo_UpgradeComponent* component);
    /// Writes the car's loadout (through its customizer).
    void Save();
};

}  // namespace engine
