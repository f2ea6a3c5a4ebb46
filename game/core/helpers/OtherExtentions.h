#pragma once
// Object switches.
#include "game/core/helpers/Prelude.h"

namespace game {

class OtherExtentions {
public:
    /// Activates or deactivates the component's object.
    static void SetActive(Component* component, bool value);
    /// Gives `object` and every object below it, depth first, the layer (0..31).
    static void SetLayerRecursively(GameObject* object, int layer);
};

}  // namespace game
