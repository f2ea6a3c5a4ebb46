/*
 * Keeps the channel's registrations in one Event, keyed by listener, so that a raise is a single
 * Invoke.
 */
#include "game/core/helpers/GameEvent.h"

#include "engine/core/Reflect.h"
#include "game/core/helpers/GameEventListener.h"

namespace game {

void GameEvent::Raise() { listeners.Invoke(); }

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (!Check(listener != nullptr, this, "RegisterListener needs a listener")) return;
    listeners.AddListener(listener, [listener] { listener->OnEventRaised(); });
}

// Takes out one entry per call, so a listener registered twice needs two calls to fall silent.
void GameEvent::UnRegisterListener(GameEventListener* listener) {
    listeners.RemoveListener(listeners.FirstListenerOf(listener));
}

static Registrar reg([] { Class<GameEvent, ScriptableObject>("GameEvent"); });

}  // namespace game
