/*
 * Aims each child at its next sibling in one pass, then clears its flag; setting the flag again
 * repeats the pass.
 */
#include "game/core/behaviours/SetRotationOccordinToSiblings.h"

#include "engine/core/Reflect.h"

namespace game {

void SetRotationOccordinToSiblings::Update() {
    if (!isRunningUpdate) return;
    Transform* t = transform();
    // With fewer than two children nothing turns.
    for (int i = 0; i + 1 < t->childCount(); ++i) t->GetChild(i)->LookAt(t->GetChild(i + 1));
    isRunningUpdate = false;
}

static Registrar reg([] {
    Class<SetRotationOccordinToSiblings, Behaviour>("SetRotationOccordinToSiblings")
        .Field("isRunningUpdate", &SetRotationOccordinToSiblings::isRunningUpdate);
});

}  // namespace game
