/*
 * Registers the two data fields of MissingFontReferences with the reflection layer; no code here
 * reads or changes them.
 */
#include "game/core/state/MissingFontReferences.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<MissingFontReferences, Behaviour>("MissingFontReferences")
        .Field("missingReferencesGameObjects", &MissingFontReferences::missingReferencesGameObjects)
        .Field("fontToAssign", &MissingFontReferences::fontToAssign);
});

}  // namespace game
