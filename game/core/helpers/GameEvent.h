#pragma once
// An event channel: a data asset ({"type": "GameEvent"}) that components share by reference. Raising it
// runs the response of every listener registered on it; the raiser never knows who listens. Listeners
// register and unregister themselves as they become active and inactive.
#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class GameEventListener;

class GameEvent : public ScriptableObject {
public:
    std::vector<Ref<GameEventListener>> listeners;  ///< registered listeners in order; empty when created

    /// Runs the response of each listener registered when the raise starts, in order; a listener that
    /// unregisters (itself or another) during the raise does not make anyone else miss this raise.
    /// Listeners destroyed meanwhile are skipped.
    void Raise();
    /// Appends `listener` (twice added: responds twice).
    void RegisterListener(GameEventListener* listener);
    /// Removes the first occurrence of `listener`.
    void UnRegisterListener(GameEventListener* listener);
};

}  // namespace game
