/*
 * Switches an object's active state or its whole subtree's layer; a null argument does nothing, so
 * callers can pass optional references directly.
 */
#include "game/core/helpers/OtherExtentions.h"

namespace game {

void OtherExtentions::SetActive(Component* component, bool value) {
    if (component) component->gameObject()->SetActive(value);
}

void OtherExtentions::SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->layer = layer;
    for (Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace game
