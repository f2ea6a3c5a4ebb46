#pragma once
// Moves a transform (or a UI rect) in local space between its start and start + moveDirection.
#include "game/core/helpers/Prelude.h"

namespace game {

class MoveAndReturnWithItween : public Behaviour {
public:
    Vector3 moveDirection = Vector3::forward();  ///< local offset of the far end; default forward
    float moveSpeed = 2.0f;                      ///< metres (or pixels) per second; default 2
    Vector3 originalLocalPosition;               ///< local position taken at start
    float waitTimeBeforeStartMoving = 0.5f;      ///< seconds before the first move; default 0.5
    Ref<Transform> rectTransformAttached;        ///< moved instead of this transform when set
    float distanceToReverseAction = 0.2f;        ///< stored setting; the turn points use 0.2
    bool isMovingForward = false;

    void Start() override;
    void Update() override;

private:
    Transform* Target() const;
};

}  // namespace game
