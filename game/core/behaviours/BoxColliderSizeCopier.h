#pragma once
// Authoring aid: copies box collider sizes out and back in.
#include "engine/physics/BoxCollider.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class BoxColliderSizeCopier : public Behaviour {
public:
    std::vector<Ref<BoxCollider>> boxes;
    std::vector<Vector3> sizesArray;

    /// Authoring: sizesArray = the sizes of boxes, in order.
    void CopySizes();
    /// Authoring: writes sizesArray back onto boxes, in order.
    void PastSizer();
    /// Authoring: empties both lists.
    void ClearLists();
};

}  // namespace game
