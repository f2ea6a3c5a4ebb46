#pragma once
// Listens to one event channel while active and runs its response when the channel is raised.
#include "game/core/helpers/GameEvent.h"

namespace game {

class GameEventListener : public Behaviour {
public:
    Ref<GameEvent> gameEvent;    ///< the channel listened to
    PersistentEvent<> response;  ///< what a raise runs

    /// Runs `response`.
    void OnEventRaised();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
