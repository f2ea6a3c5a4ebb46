/*
 * Keeps the controlled body and its state in step, and points the camera at the result.
 */
#include "game/core/state/CurrentPlayerStruct.h"

#include "game/core/camera/CM_CameraController.h"
#include "game/core/helpers/LumenDebugExtensions.h"

namespace game {

void CurrentPlayerStruct::SetState(CurrentPlayerStateEnum value) {
    if (value == _state) return;
    // Both states are set before the event, so listeners see the finished change: TPCombatMode to
    // Driving gives LastState TPCombatMode.
    _lastState = _state;
    _state = value;
    onStateChanged.Invoke();
}

void CurrentPlayerStruct::ChangeCurrentPlayer(Transform* newPlayerTransform,
                                              CurrentPlayerStateEnum newPlayerState,
                                              Transform* toLookAtNewTransform) {
    // Stored before SetState, so a listener that asks for PlayerTransform already gets the new
    // body.
    _playerTransform = newPlayerTransform;
    CM_CameraController* cameras = CM_CameraController::Instance();
    if (toLookAtNewTransform) {
        _toLookAtTransform = toLookAtNewTransform;
        if (cameras) cameras->SetLookAtTransform(toLookAtNewTransform, false);
    }
    if (newPlayerState != CurrentPlayerStateEnum::None) SetState(newPlayerState);
    // Without a camera controller the body and state changes above still stand.
    if (cameras)
        cameras->SetFollowTransform(_playerTransform.get(), true);
    else
        LumenDebugExtensions::LogWarning(
            "ChangeCurrentPlayer: no camera controller in the scene to follow the player");
}

}  // namespace game
