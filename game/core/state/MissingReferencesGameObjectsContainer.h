#pragma once
// Holds a list authors keep of objects with broken references; no behaviour.
#include "game/core/helpers/Prelude.h"

namespace game {

class MissingReferencesGameObjectsContainer : public Behaviour {
public:
    std::vector<Ref<GameObject>> missingReferencesGameObjects;  ///< an author-made list
};

}  // namespace game
