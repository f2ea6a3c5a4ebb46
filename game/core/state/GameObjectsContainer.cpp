/*
 * Guards the two references of the scene hub that change through setters, and registers the hub's
 * public fields for reflection. Both setters drop null, so a failed lookup leaves the earlier
 * value in place.
 */
#include "game/core/state/GameObjectsContainer.h"

#include "engine/core/Reflect.h"
#include "engine/render/PostProcessVolume.h"
#include "game/ai/population/CreateAI.h"
#include "game/combat/guns/NPCTracerCollisionController.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/ui/PauseMenuController.h"
#include "game/ui/WeaponPricesContainer_SO.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"

namespace game {

void GameObjectsContainer::SetCurrentPlayer(std::shared_ptr<CurrentPlayerStruct> record) {
    // Dropping null keeps CurrentPlayer() usable without a check. The old record lives on only
    // while another shared_ptr holds it, so do not keep the raw pointer across a replacement.
    // Listeners added to the old record's events are not carried over to the new one.
    if (record) currentPlayer = std::move(record);
}

// Defined here because the header only forward-declares the hub type.
PlayerCharacterScriptsContainer* GameObjectsContainer::permanentPlayerCharacterScriptsContainer() const {
    return _permanentPlayerCharacterScriptsContainer.get();
}

void GameObjectsContainer::SetPermanentPlayerCharacterScriptsContainer(PlayerCharacterScriptsContainer* hub) {
    if (hub) _permanentPlayerCharacterScriptsContainer = hub;
}

static Registrar reg([] {
    using C = GameObjectsContainer;
    // The current-player record and the permanent player hub are left out: they are private and
    // are set through their setters during play.
    Class<C, SingletonBase>("GameObjectsContainer")
        .Field("genericLevelsPrefabString", &C::genericLevelsPrefabString)
        .Field("levelsPrefabsNameStrings", &C::levelsPrefabsNameStrings)
        .Field("playersListInScene", &C::playersListInScene)
        .Field("pickableWeaponsWithPointsList", &C::pickableWeaponsWithPointsList)
        .Field("groundPngForMap", &C::groundPngForMap)
        .Field("createAIScriptReference", &C::createAIScriptReference)
        .Field("raycastFireController", &C::raycastFireController)
        .Field("npcTracerCollisionController", &C::npcTracerCollisionController)
        .Field("mobilePhoneInterfaceController", &C::mobilePhoneInterfaceController)
        .Field("sceneLoader", &C::sceneLoader)
        .Field("pauseMenuController", &C::pauseMenuController)
        .Field("postProcessingList", &C::postProcessingList)
        .Field("levelsVocalSoundList", &C::levelsVocalSoundList)
        .Field("levelsData", &C::levelsData)
        .Field("weaponPricesContainer_SO", &C::weaponPricesContainer_SO)
        .Field("cashPileToThrow", &C::cashPileToThrow)
        .Field("jumpPlateform", &C::jumpPlateform);
});

}  // namespace game
