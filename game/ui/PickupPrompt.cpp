/*
 * Each frame it builds the prompt for the weapon pickup in the player's reach and updates the
 * label only when the text or its visibility has to change.
 */
#include "game/ui/PickupPrompt.h"

#include <cctype>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/PickupZone.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/ui/KeyHint.h"

namespace game {

std::string PickupPrompt::PromptFor(const std::string& weaponName) {
    std::string what = weaponName;
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : what) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return KeyHint::For("Use") + ": pick up the " + (what.empty() ? std::string("weapon") : what);
}

void PickupPrompt::LateUpdate() {
    std::string line;
    PlayerCombat* combat = PickupZone::CurrentPlayerCombat();
    GameObject* item = combat ? combat->itemInRange.get() : nullptr;
    if (item && item->activeInHierarchy() && combat->isActiveAndEnabled())
        if (auto* pickup = item->GetComponent<WeaponPickup>()) line = PromptFor(pickup->weapon.weaponName);
    // The label's active state is compared too: on the first frame an empty line equals shown_,
    // yet a label left active in the scene must still be hidden.
    if (line == shown_ && (!label || label->gameObject()->activeSelf() == !line.empty())) return;
    shown_ = line;
    if (!label) return;
    label->text = line;
    label->gameObject()->SetActive(!line.empty());
}

static Registrar reg([] {
    Class<PickupPrompt, Behaviour>("PickupPrompt").Field("label", &PickupPrompt::label);
});

}  // namespace game
