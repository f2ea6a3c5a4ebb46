#pragma once
// The hand weapons (bats, bottles, ...) an AI character can hold; at most one is shown.
#include "game/core/helpers/Prelude.h"

namespace game {

class HandWeaponsContainer : public Behaviour {
public:
    int currentHandWeapon = -1;                    ///< index into handWeaponsList; -1: none
    std::vector<Ref<GameObject>> handWeaponsList;  ///< one object per hand weapon

    /// currentHandWeapon = weaponNo; shows that weapon only (a number outside the list hides them all).
    void EnableWeapon(int weaponNo);

    /// Shows the current weapon again.
    void OnEnable() override;
};

}  // namespace game
