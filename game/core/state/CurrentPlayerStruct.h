#pragma once
// What the player controls now (the character or a vehicle) and in which state. Held by the scene hub
// (GameObjectsContainer::CurrentPlayer()). Changing the controlled body moves the camera onto it.
#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class CurrentPlayerStruct {
public:
    /// Raised by a State write that changes the state, inside the write (before any camera move).
    Event<> onStateChanged;
    /// Kept for listeners that want the controlled body; never raised.
    Event<> onPlayerTransformChanged;

    CurrentPlayerStateEnum State() const { return _state; }
    /// A different value: LastState = the current state, State = value, then onStateChanged. The same
    /// value does nothing.
    void SetState(CurrentPlayerStateEnum value);
    /// The state before the last change (vehicle exits return to it).
    CurrentPlayerStateEnum LastState() const { return _lastState; }
    void SetLastState(CurrentPlayerStateEnum value) { _lastState = value; }
    /// The controlled body; null before the first ChangeCurrentPlayer.
    Transform* PlayerTransform() const { return _playerTransform.get(); }
    /// What the camera was last told to look at through ChangeCurrentPlayer.
    Transform* ToLookAtTransform() const { return _toLookAtTransform.get(); }
    /// True unless driving (flying, climbing, the helicopter, the horse and swimming count as on foot).
    bool IsOnFoot() const { return _state != CurrentPlayerStateEnum::Driving; }

    /// Makes `newPlayerTransform` the controlled body: stores it; a non-null `toLookAtNewTransform` becomes
    /// the look-at target (also the camera's, at its next switch); a state other than None is written
    /// (raising onStateChanged when it changes); then the camera is told to follow the body with a
    /// switch in the next frame, which also applies the body's camera config.
    void ChangeCurrentPlayer(Transform* newPlayerTransform, CurrentPlayerStateEnum newPlayerState,
                             Transform* toLookAtNewTransform);

private:
    CurrentPlayerStateEnum _state = CurrentPlayerStateEnum::TPCombatMode;
    CurrentPlayerStateEnum _lastState = CurrentPlayerStateEnum::TPCombatMode;
    Ref<Transform> _playerTransform;
    Ref<Transform> _toLookAtTransform;
};

}  // namespace game
