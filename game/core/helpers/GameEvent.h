#pragma once
// An event channel: a data asset ({"type": "GameEvent"}) that components share by reference. Raising it
// runs the response of every listener registered on it; the raiser never knows who listens. Listeners
// register and unregister themselves as they become active and inactive.
#include "engine/core/Event.h"
#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class GameEventListener;

class GameEvent : public ScriptableObject {
public:
    /// Runs the response of each registered listener, in order. A listener unregistered during the raise
    /// (itself or another) is not called again, one registered during it waits for the next raise, and
    /// nobody else misses this one. Listeners destroyed meanwhile are dropped.
    void Raise();
    /// Appends `listener` (twice added: responds twice).
    void RegisterListener(GameEventListener* listener);
    /// Removes the first occurrence of `listener`.
    void UnRegisterListener(GameEventListener* listener);
    /// Registered listeners that are alive, a listener added twice counted twice; none when created.
    size_t listenerCount() const { return listeners.listenerCount(); }

private:
    Event<> listeners;  ///< one entry per registration, in order
};

}  // namespace game
