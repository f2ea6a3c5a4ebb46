/*
 * Registers the single list of MissingReferencesGameObjectsContainer with the reflection layer; no
 * code here reads or repairs its entries.
 */
#include "game/core/state/MissingReferencesGameObjectsContainer.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<MissingReferencesGameObjectsContainer, Behaviour>("MissingReferencesGameObjectsContainer")
        .Field("missingReferencesGameObjects",
               &MissingReferencesGameObjectsContainer::missingReferencesGameObjects);
});

}  // namespace game
