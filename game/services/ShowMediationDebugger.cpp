/*
 * Connects a button click to MAX's mediation debugger, in developer mode only.
 */
#include "game/services/ShowMediationDebugger.h"

#include "engine/core/Reflect.h"
#include "engine/sdk/ads/MaxSdk.h"

namespace game {

void ShowMediationDebugger::Awake() {
    DeveloperOnlyBehaviour::Awake();
    // Outside developer mode no listener is added, so a click opens nothing from here.
    if (!DeveloperMode()) return;
    if (!_button) _button = GetComponent<Button>();
    if (Button* button = _button.get())
        button->onClick.AddListener(this, [] { MaxSdk::ShowMediationDebugger(); });
}

static Registrar reg([] {
    Class<ShowMediationDebugger, DeveloperOnlyBehaviour>("ShowMediationDebugger")
        .Field("_button", &ShowMediationDebugger::_button);
});

}  // namespace game
