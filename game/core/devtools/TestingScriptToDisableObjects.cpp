/*
 * Switches the direct children of this object on or off by their index; both methods do nothing
 * outside developer mode.
 */
#include "game/core/devtools/TestingScriptToDisableObjects.h"

#include "engine/core/Reflect.h"

namespace game {

void TestingScriptToDisableObjects::EnableAll() {
    if (!DeveloperMode()) return;
    for (int i = 0; i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(true);
}

void TestingScriptToDisableObjects::DisableWRTModular(int modular) {
    if (!DeveloperMode()) return;
    for (int i = 0; i < transform()->childCount(); ++i) {
        // Zero is split off because i % 0 is undefined. With modular 3 and seven children, 0, 3
        // and 6 are on and the rest off.
        const bool on = modular == 0 ? i == 0 : i % modular == 0;
        transform()->GetChild(i)->gameObject()->SetActive(on);
    }
}

static Registrar reg([] {
    Class<TestingScriptToDisableObjects, DeveloperOnlyBehaviour>("TestingScriptToDisableObjects")
        .Method("EnableAll", &TestingScriptToDisableObjects::EnableAll)
        .Method("DisableWRTModular", &TestingScriptToDisableObjects::DisableWRTModular);
});

}  // namespace game
