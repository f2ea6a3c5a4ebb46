/*
 * Ties a listener's registration to its active state: enabling adds it to the channel, disabling
 * removes it.
 */
#include "game/core/helpers/GameEventListener.h"

#include "engine/core/Reflect.h"

namespace game {

void GameEventListener::OnEventRaised() { response.Invoke(); }

void GameEventListener::OnEnable() {
    if (auto* e = gameEvent.get()) e->RegisterListener(this);
}

// The removal goes to the channel held at this moment, so gameEvent must not change while enabled.
void GameEventListener::OnDisable() {
    if (auto* e = gameEvent.get()) e->UnRegisterListener(this);
}

static Registrar reg([] {
    Class<GameEventListener, Behaviour>("GameEventListener")
        .Field("gameEvent", &GameEventListener::gameEvent)
        .Field("response", &GameEventListener::response)
        .Method("OnEventRaised", &GameEventListener::OnEventRaised);
});

}  // namespace game
