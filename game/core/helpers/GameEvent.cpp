#include "game/core/helpers/GameEvent.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/core/helpers/GameEventListener.h"

namespace game {

void GameEvent::Raise() {
    // Walk a copy: a response that unregisters listeners must not shift the others out of this raise.
    const std::vector<Ref<GameEventListener>> snapshot = listeners;
    for (const auto& ref : snapshot) {
        if (auto* l = ref.get()) l->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (!Check(listener != nullptr, this, "RegisterListener needs a listener")) return;
    listeners.emplace_back(listener);
}

void GameEvent::UnRegisterListener(GameEventListener* listener) {
    auto it = std::find_if(listeners.begin(), listeners.end(), [&](const Ref<GameEventListener>& r) { return r.get() == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

static Registrar reg([] { Class<GameEvent, ScriptableObject>("GameEvent"); });

}  // namespace game
