/*
 * Manages which gun an AI character holds. Init draws the gun, shows it and readies it, after
 * which Fire passes requests to it through currentGun; PreDisable hides everything again. The guns
 * parent is not stored here but read from the character's hub on each call.
 */
#include "game/ai/characters/AIShootingController.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/ai/characters/AIGunController.h"
#include "game/core/state/AICharacterScriptsContainer.h"

namespace game {

AICharacterScriptsContainer* AIShootingController::Hub() const {
    return gameObject()->GetComponent<AICharacterScriptsContainer>();
}

GameObject* AIShootingController::gunsParentTransform() const {
    const AICharacterScriptsContainer* hub = Hub();
    return hub ? hub->gunsParentTransform.get() : nullptr;
}

AIGunController* AIShootingController::currentGun() const {
    // An empty list also ends here, since index 0 is already past its end.
    if (selectedGun < 0 || selectedGun >= static_cast<int>(guns.size())) return nullptr;
    return guns[static_cast<size_t>(selectedGun)].get();
}

void AIShootingController::Init() {
    layerWeightSetted = false;
    if (GameObject* parent = gunsParentTransform()) parent->SetActive(true);
    if (guns.empty()) return;
    selectedGun = Random::Range(0, static_cast<int>(guns.size()));
    for (size_t i = 0; i < guns.size(); ++i)
        if (guns[i]) guns[i]->gameObject()->SetActive(static_cast<int>(i) == selectedGun);
    if (AIGunController* gun = currentGun()) gun->Init();
}

// selectedGun is kept, so currentGun() still returns the gun just put away until the next Init
// draws again.
void AIShootingController::PreDisable() {
    if (GameObject* parent = gunsParentTransform()) parent->SetActive(false);
    for (const Ref<AIGunController>& gun : guns)
        if (gun) gun->gameObject()->SetActive(false);
    SetEnabled(false);
}

void AIShootingController::Fire() {
    if (AIGunController* gun = currentGun()) gun->Fire();
}

static Registrar reg([] {
    using C = AIShootingController;
    // layerWeightSetted is not registered: it is runtime state that Init clears.
    Class<C, Behaviour>("AIShootingController")
        .Field("target", &C::target)
        .Field("guns", &C::guns)
        .Field("selectedGun", &C::selectedGun)
        .Field("layersToEnable", &C::layersToEnable)
        .Method("Fire", &C::Fire);
});

}  // namespace game
