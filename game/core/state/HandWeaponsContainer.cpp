/*
 * Keeps at most one list index shown and applies the stored index again whenever the component is
 * enabled.
 */
#include "game/core/state/HandWeaponsContainer.h"

#include "engine/core/Reflect.h"

namespace game {

void HandWeaponsContainer::OnEnable() { EnableWeapon(currentHandWeapon); }

void HandWeaponsContainer::EnableWeapon(int weaponNo) {
    currentHandWeapon = weaponNo;
    // Visits the whole list so the weapon shown before is switched off; -1 matches no index, and
    // empty slots are skipped.
    for (size_t i = 0; i < handWeaponsList.size(); ++i)
        if (GameObject* weapon = handWeaponsList[i].get()) weapon->SetActive(static_cast<int>(i) == weaponNo);
}

static Registrar reg([] {
    Class<HandWeaponsContainer, Behaviour>("HandWeaponsContainer")
        .Field("currentHandWeapon", &HandWeaponsContainer::currentHandWeapon)
        .Field("handWeaponsList", &HandWeaponsContainer::handWeaponsList)
        .Method("EnableWeapon", &HandWeaponsContainer::EnableWeapon);
});

}  // namespace game
