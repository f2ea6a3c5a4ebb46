/*
 * A throw has two stages: throwstuff checks, pays for the grenade and refreshes the count on
 * screen, then Release waits and creates the live one. The saved count can therefore drop without
 * a grenade appearing.
 */
#include "game/combat/guns/GrenadeThrower.h"

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

void GrenadeThrower::throwstuff() {
    if (PlayerPrefsHandler::Grenades() <= 0) return;
    // Checked before the count is lowered, so a missing template costs no grenade.
    auto* original = Resources::Load<GameObject>(grenadeTemplate);
    if (!original) {
        Log::Error(this, "no grenade template \"{}\" in resources; the throw is skipped", grenadeTemplate);
        return;
    }
    // Spent when the throw starts, so a throw cut short by a switch cannot be repeated for free.
    PlayerPrefsHandler::SetGrenades(PlayerPrefsHandler::Grenades() - 1);
    if (auto* hub = PlayerCharacterScriptsContainer::Instance())
        if (hub->weaponSelector) hub->weaponSelector->UpdateGernadeUi();
    StartCoroutine(Release());
}

Coroutine GrenadeThrower::Release() {
    co_await WaitForSeconds(releaseDelay);
    // Loaded again after the wait, so no raw pointer is kept across it.
    auto* original = Resources::Load<GameObject>(grenadeTemplate);
    if (!original) co_return;
    RaycastFireController* firer = RaycastFireController::Current();
    // Read at release, not at the message, so the grenade follows where the player aims by then.
    const Vector3 aim = firer ? firer->transform()->forward() : transform()->forward();
    GameObject* live =
        Object::Instantiate(original, transform()->position() + aim * 0.5f, Quaternion::identity());
    if (!live) co_return;
    ++thrown;
    // A level aim with the defaults gives 14 m/s forward and 4 up, about 14.6 m/s at 16 degrees.
    if (auto* body = live->GetComponent<Rigidbody>())
        body->SetVelocity(aim * throwSpeed + Vector3::up() * upSpeed);
}

static Registrar reg([] {
    using G = GrenadeThrower;
    Class<G, Behaviour>("GrenadeThrower")
        .Field("grenadeTemplate", &G::grenadeTemplate)
        .Field("throwTime", &G::throwTime)
        .Field("releaseDelay", &G::releaseDelay)
        .Field("throwSpeed", &G::throwSpeed)
        .Field("upSpeed", &G::upSpeed)
        .Method("throwstuff", &G::throwstuff);
});

}  // namespace game
