#pragma once
// Holds an author-made list of texts missing their font, and the font to give them; no behaviour.
#include "game/core/helpers/Prelude.h"

namespace game {

class MissingFontReferences : public Behaviour {
public:
    std::vector<Ref<GameObject>> missingReferencesGameObjects;  ///< an author-made list
    std::string fontToAssign;                                   ///< the font authors mean to give them
};

}  // namespace game
