#pragma once
// Developer repair tool: finds box colliders under negative world scales and flips those scales positive.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class ReferencesToAllNegativeScales : public DeveloperOnlyBehaviour {
public:
    std::vector<Ref<Transform>> allChilds;
    std::vector<Ref<Transform>> allChildsWithNegativeSize;

    /// Every transform below and including the object.
    void GetAllChilds();
    /// Those of allChilds with a negative world scale on any axis that carry a box collider.
    void GetAllChildsWithNegativeSize();
    /// Negates the local scale on each axis whose world scale is negative, for every listed transform.
    void MakeChildsScaleToPositive();
};

}  // namespace game
