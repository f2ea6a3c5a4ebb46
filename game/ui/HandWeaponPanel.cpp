/*
 * LateUpdate polls the player's current weapon and remembers its hand model and its uses when
 * taken, against which the wear is measured.
 */
#include "game/ui/HandWeaponPanel.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/PickupZone.h"

namespace game {

void HandWeaponPanel::LateUpdate() {
    PlayerCombat* combat = PickupZone::CurrentPlayerCombat();
    Weapon* weapon = combat ? combat->GetCurrentWeapon() : nullptr;
    if (panel) panel->SetActive(weapon != nullptr);
    if (!weapon) {
        // Forgetting the model makes the same weapon taken again count as new.
        heldModel_ = nullptr;
        wear_ = 0.0f;
        return;
    }
    const void* model = weapon->playerHandPrefab.get();
    // More uses than remembered also means a fresh start: 2 of 6 left, then 8, makes the full bar
    // 8.
    if (model != heldModel_ || weapon->timesToUse > usesWhenTaken_) {
        heldModel_ = model;
        // At least 1, as it is the divisor below.
        usesWhenTaken_ = std::max(weapon->timesToUse, 1);
    }
    const int left = std::max(weapon->timesToUse, 0);
    wear_ = static_cast<float>(left) / static_cast<float>(usesWhenTaken_);
    if (nameText) nameText->text = weapon->weaponName;
    if (usesText) usesText->text = std::to_string(left) + "/" + std::to_string(usesWhenTaken_);
    if (wearBar) {
        // At 3 of 6 uses wear_ is 0.5: the bar is half full, and red and green are both 1.
        wearBar->fillAmount = wear_;
        // Green when whole, through yellow to red near breaking.
        wearBar->color =
            Color(std::min(1.0f, 2.0f * (1.0f - wear_)), std::min(1.0f, 2.0f * wear_), 0.15f, 0.95f);
    }
}

static Registrar reg([] {
    using C = HandWeaponPanel;
    Class<C, Behaviour>("HandWeaponPanel")
        .Field("panel", &C::panel)
        .Field("nameText", &C::nameText)
        .Field("wearBar", &C::wearBar)
        .Field("usesText", &C::usesText);
});

}  // namespace game
