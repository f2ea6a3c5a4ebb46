/*
 * Shows the player's unit state as text each frame and can force it back to idle, reaching it
 * through the player's script container.
 */
#include "game/core/devtools/TempCurrectStateGetter.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

namespace {
// Null when there is no container or it holds no unit state; both callers check for that.
UnitState* PlayerUnitState() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->unitState.get() : nullptr;
}
}  // namespace

void TempCurrectStateGetter::Update() {
    auto* text = gameObject()->GetComponent<Text>();
    auto* state = PlayerUnitState();
    // With no state to read, the text keeps its last content.
    if (text && state) text->text = ToString(state->currentState);
}

void TempCurrectStateGetter::ResetCurrentState() {
    if (!DeveloperMode()) return;
    if (auto* state = PlayerUnitState()) state->SetState(UNITSTATE::IDLE);
}

static Registrar reg([] {
    Class<TempCurrectStateGetter, DeveloperOnlyBehaviour>("TempCurrectStateGetter")
        .Method("ResetCurrentState", &TempCurrectStateGetter::ResetCurrentState);
});

}  // namespace game
