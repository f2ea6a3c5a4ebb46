#pragma once
// The gameplay scene's hub of shared references: level resource names, the player hubs present, scene
// managers of other subsystems, templates, and the current-player record. One per gameplay scene.
#include <memory>

#include "game/core/helpers/Singleton.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/missions/LevelDetailsData.h"

namespace engine {
class PostProcessVolume;
}

namespace game {

class CreateAI;
class MobilePhoneInterfaceController;
class NPCTracerCollisionController;
class PauseMenuController;
class PlayerCharacterScriptsContainer;
class RaycastFireController;
class SceneLoader;
class WeaponPricesContainer_SO;

class GameObjectsContainer : public Singleton<GameObjectsContainer> {
public:
    std::string genericLevelsPrefabString;              ///< resource name of the open-world level template
    std::vector<std::string> levelsPrefabsNameStrings;  ///< resource names of the story levels, by level
    std::vector<Ref<PlayerCharacterScriptsContainer>>
        playersListInScene;  ///< the playable characters present
    std::vector<Ref<GameObject>> pickableWeaponsWithPointsList;
    Ref<GameObject> groundPngForMap;
    Ref<CreateAI> createAIScriptReference;
    Ref<RaycastFireController> raycastFireController;
    Ref<NPCTracerCollisionController> npcTracerCollisionController;
    Ref<MobilePhoneInterfaceController> mobilePhoneInterfaceController;
    Ref<SceneLoader> sceneLoader;  ///< the gameplay scene's loader (restart, back to the menu)
    Ref<PauseMenuController> pauseMenuController;
    std::vector<Ref<PostProcessVolume>> postProcessingList;  ///< exactly one is active
    std::vector<Ref<GameObject>> levelsVocalSoundList;       ///< one mission voice-over each
    std::vector<LevelDetailsData> levelsData;
    Ref<WeaponPricesContainer_SO> weaponPricesContainer_SO;
    Ref<GameObject> cashPileToThrow;  ///< template
    Ref<GameObject> jumpPlateform;    ///< template of the jump platform

    /// The current-player record (never null).
    CurrentPlayerStruct* CurrentPlayer() const { return currentPlayer.get(); }
    /// Replaces the record; a null record is ignored.
    void SetCurrentPlayer(std::shared_ptr<CurrentPlayerStruct> record);

    /// The last player hub that became current, possibly inactive; null before the first.
    PlayerCharacterScriptsContainer* permanentPlayerCharacterScriptsContainer() const;
    /// Stores `hub`; a null hub is ignored, so a failed search never forgets the last player.
    void SetPermanentPlayerCharacterScriptsContainer(PlayerCharacterScriptsContainer* hub);

private:
    std::shared_ptr<CurrentPlayerStruct> currentPlayer = std::make_shared<CurrentPlayerStruct>();
    Ref<PlayerCharacterScriptsContainer> _permanentPlayerCharacterScriptsContainer;
};

}  // namespace game
