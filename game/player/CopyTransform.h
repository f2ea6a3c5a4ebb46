#pragma once
// Makes its object follow another after each frame's updates: the target's position plus an offset (in
// world axes) and the target's rotation. Nothing happens without a target.
#include "game/core/helpers/Prelude.h"

namespace game {

class CopyTransform : public Behaviour {
public:
    Ref<Transform> targetTransform;            ///< what to follow; none: the object stays where it is
    Vector3 positionOffset = Vector3::zero();  ///< added to the target's position, world axes (default zero)

    void LateUpdate() override;
};

}  // namespace game
