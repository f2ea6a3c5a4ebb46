/*
 * Keeps one gun's clip count and derives the full clips, the remainder and the refill from the
 * stored count that BulletCountController holds. Becoming active links the gun to the shooting
 * controller and the firer, trims the clip to what is stored and refreshes the display.
 */
#include "game/combat/guns/PlayerGunsBaseInformation.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/combat/guns/BulletCountController.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

void PlayerGunsBaseInformation::SetTempAmmo(int value) {
    _tempAmmo = value;
    if (auto* hub = PlayerCharacterScriptsContainer::Instance())
        if (hub->weaponSelector) hub->weaponSelector->UpdateAmmoTextAndBar();
}

int PlayerGunsBaseInformation::totalAmmosInDB() const {
    auto* ammo = BulletCountController::Instance();
    return ammo ? std::max(0, ammo->currentBullets()) : 0;
}

void PlayerGunsBaseInformation::SetTotalAmmosInDB(int value) {
    if (auto* ammo = BulletCountController::Instance()) ammo->SetCurrentBullets(value);
}

// With 47 stored and a clip of 20 this gives 7 and clips() gives 2; the zero test in both avoids a
// division by zero.
int PlayerGunsBaseInformation::ammoRemainderWithClipSize() const {
    const int n = totalAmmosInDB();
    return clipSize == 0 ? n : n % clipSize;
}

int PlayerGunsBaseInformation::clips() const {
    const int n = totalAmmosInDB();
    return clipSize == 0 ? 0 : n / clipSize;
}

// With a clip of 20, 12 stored and 5 loaded, min gives 12 and the refill is 7.
int PlayerGunsBaseInformation::RefillAmount() const {
    return std::max(0, std::min(clipSize, totalAmmosInDB()) - _tempAmmo);
}

std::string PlayerGunsBaseInformation::gunName() const { return gameObject()->name; }

// Without an ammunition controller the clip is not trimmed, since the stored count would read 0
// and empty it.
void PlayerGunsBaseInformation::OnEnable() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (hub && hub->shootingController) hub->shootingController->playerGunsBaseInformation = this;
    if (RaycastFireController* firer = RaycastFireController::Current())
        firer->currentWeaponBulletTypes = bulletType;
    // Bullets loaded earlier that the store no longer holds (spent or sold elsewhere) are gone.
    if (BulletCountController::Instance() && _tempAmmo > totalAmmosInDB()) _tempAmmo = totalAmmosInDB();
    // The trim writes _tempAmmo directly, so this one refresh shows the result.
    if (hub && hub->weaponSelector) hub->weaponSelector->UpdateAmmoTextAndBar();
}

static Registrar reg([] {
    using P = PlayerGunsBaseInformation;
    Class<P, Behaviour>("PlayerGunsBaseInformation")
        .Field("bulletType", &P::bulletType)
        .Field("projectilecount", &P::projectilecount)
        .Field("_tempAmmo", &P::_tempAmmo)
        .Field("clipSize", &P::clipSize);
});

}  // namespace game
