/*
 * Looks up the player by tag once per call and hands that same object to AwakeSenses on each
 * listed controller, skipping empty references; the call is also registered by name.
 */
#include "game/ai/characters/AwakeAllChildsSenses.h"

#include "engine/core/Reflect.h"
#include "game/ai/characters/AIAdvanceController.h"

namespace game {

void AwakeAllChildsSenses::AwakeAllControllersSenses() {
    GameObject* player = GameObject::FindWithTag("Player");
    for (const Ref<AIAdvanceController>& c : aiAdvanceControllers)
        if (c) c->AwakeSenses(true, player);
}

static Registrar reg([] {
    Class<AwakeAllChildsSenses, Behaviour>("AwakeAllChildsSenses")
        .Field("aiAdvanceControllers", &AwakeAllChildsSenses::aiAdvanceControllers)
        .Method("AwakeAllControllersSenses", &AwakeAllChildsSenses::AwakeAllControllersSenses);
});

}  // namespace game
