/*
 * Hands the current-player record and the camera over to a given character. The character and the
 * GameObjectsContainer are both checked before anything changes, and a missing one ends the call
 * with a warning. The camera controller is optional.
 */
#include "game/core/GameController.h"

#include "engine/core/Reflect.h"
#include "game/core/CM_CameraConfig.h"
#include "game/core/CM_CameraController.h"
#include "game/core/GameObjectsContainer.h"
#include "game/core/LumenDebugExtensions.h"

namespace game {

void GameController::SetPlayerCharacterAtRunTime(Transform* tempPlayer) {
    if (!tempPlayer) {
        LumenDebugExtensions::LogWarning("SetPlayerCharacterAtRunTime: no character given", this);
        return;
    }
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) {
        LumenDebugExtensions::LogWarning("SetPlayerCharacterAtRunTime: no GameObjectsContainer in the scene",
                                         this);
        return;
    }
    CM_CameraConfig* config = tempPlayer->gameObject()->GetComponent<CM_CameraConfig>();
    if (config)
        objects->CurrentPlayer()->ChangeCurrentPlayer(tempPlayer, config->targetedPlayerState,
                                                      config->lookAt.get());
    else
        objects->CurrentPlayer()->ChangeCurrentPlayer(tempPlayer, CurrentPlayerStateEnum::None, tempPlayer);
    // Comes after the record change, so the new character is already current when the camera state
    // is requested. Without a camera controller the player change still stands.
    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
}

static Registrar reg([] { Class<GameController, SingletonBase>("GameController"); });

}  // namespace game
