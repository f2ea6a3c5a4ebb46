#pragma once
// A car's customizer: its loadout (paint, parts, upgrade levels), saved in the settings store under
// `saveFileName` (the car's identity everywhere in the game) and read back when the car wakes. The upgrade
// managers the garage fits sit in the slots below; each may be empty.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/packages/vehicle_physics/Torvo_Loadout.h"

namespace engine {

class Torvo_UpgradeComponent;

class Torvo_Customizer : public Behaviour {
public:
    std::string saveFileName;  ///< the car's identity and its store key; empty: nothing is saved
    bool autoSave = true;      ///< managers save after each change
    Torvo_Loadout loadout;     ///< what the car wears now

    Ref<Torvo_UpgradeComponent> PaintManager;
    Ref<Torvo_UpgradeComponent> WheelManager;
    Ref<Torvo_UpgradeComponent> SpoilerManager;
    Ref<Torvo_UpgradeComponent> SirenManager;
    Ref<Torvo_UpgradeComponent> NeonManager;
    Ref<Torvo_UpgradeComponent> DecalManager;
    Ref<Torvo_UpgradeComponent> UpgradeManager;        ///< engine, handling and brake levels
    Ref<Torvo_UpgradeComponent> CustomizationManager;  ///< camber and suspension

    /// The store key of the loadout: "Torvo_Loadout_" + `saveFileName`.
    std::string StoreKey() const;
    /// Writes the loadout to the store (nothing without a `saveFileName`).
    void Save();
    /// Reads the saved loadout; false (loadout untouched) when there is none or it cannot be read.
    bool Load();
    /// Deletes the saved loadout, returns to the factory loadout and tells every manager to restore.
    void Restore();
    /// Calls `Initialize` on every manager present.
    void Initialize();

    // ---- engine hooks ----
    void Awake() override;

private:
    template <class Fn>
    void ForEachManager(Fn fn);
};

}  // namespace engine
