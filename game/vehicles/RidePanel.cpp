/*
 * Refreshes the panel each frame by asking PlayerRide for the current vehicle and looking for
 * HelicopterControls on it. Nothing is cached between frames, so a change of vehicle shows on the
 * next Update. Each widget is optional and is checked on its own.
 */
#include "game/vehicles/RidePanel.h"

#include <fmt/format.h>

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/vehicles/HelicopterControls.h"
#include "game/vehicles/HelicopterGun.h"
#include "game/vehicles/PlayerRide.h"

namespace game {

void RidePanel::Update() {
    GameObject* vehicle = PlayerRide::Vehicle();
    HelicopterControls* copter = vehicle ? vehicle->GetComponent<HelicopterControls>() : nullptr;
    // On foot or on another kind of vehicle the bar is not written and keeps its last fill.
    if (healthFill && copter && copter->healthSystem)
        healthFill->fillAmount = copter->healthSystem->CurrentHpFillerBarValue();
    // Without a gun the text is emptied, so an old clip count does not linger after the ride.
    if (ammoText) {
        const HelicopterGun* gun = copter ? copter->weaponController.get() : nullptr;
        ammoText->text = !gun               ? std::string()
                         : gun->isReloading ? std::string("RELOADING")
                                            : fmt::format("AMMO {} / {}", gun->bulletsInClip, gun->clipSize);
    }
    if (hintText && hintText->text != hints) hintText->text = hints;
    if (touchControls && touchControls->activeSelf() != Input::touchSeen())
        touchControls->SetActive(Input::touchSeen());
}

static Registrar reg([] {
    using P = RidePanel;
    Class<P, Behaviour>("RidePanel")
        .Field("healthFill", &P::healthFill)
        .Field("ammoText", &P::ammoText)
        .Field("hintText", &P::hintText)
        .Field("hints", &P::hints)
        .Field("touchControls", &P::touchControls);
});

}  // namespace game
