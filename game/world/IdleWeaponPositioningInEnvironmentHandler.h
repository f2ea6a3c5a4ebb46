#pragma once
// A spot in the city where a weapon lies on the ground: when the level starts it puts a weapon pick-up
// here (the spot's own template, else the next of its list, in turn across every spot), without the
// pick-up's rotating circle.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace game {

class IdleWeaponPositioningInEnvironmentHandler : public Behaviour {
public:
    bool doWatchVideoAdToPick = false;                  ///< picking the weapon up asks for a rewarded ad
    std::vector<Ref<GameObject>> weaponsToInstantiate;  ///< templates, used in turn
    /// The next index into weaponsToInstantiate, shared by every spot so neighbouring spots differ.
    static int currentWeaponToInstantiateCount;
    Ref<GameObject> weaponPrefab;                    ///< the spot's own template; wins over the list
    Ref<GameObject> instantiatedWeaponInstance;      ///< the pick-up placed here
    Vector3 weaponPositionOffset{0.0f, 0.5f, 0.0f};  ///< from the spot to the pick-up, metres

    /// The template this spot would place now (advances the shared counter when cycling); null: none.
    GameObject* weaponRefFromPrefabs();
    /// Places the spot's weapon pick-up here; returns it (null without a template).
    GameObject* InstantiateWeapon();

    void Start() override;
};

}  // namespace game
