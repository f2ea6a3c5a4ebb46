#pragma once
// Moves back and forth along a world direction from where it started.
#include "game/core/helpers/Prelude.h"

namespace game {

class MoveAndReturn : public Behaviour {
public:
    Vector3 moveDirection = Vector3::forward();  ///< world direction; default forward
    float moveSpeed = 2.0f;                      ///< metres per second outward; default 2
    float returnSpeed = 1.0f;                    ///< metres per second back; default 1
    Vector3 originalPosition;                    ///< world position taken at start
    bool movingForward = true;
    float maxDistanceToGo = 0.5f;            ///< metres from the start where it turns back; default 0.5
    float waitTimeBeforeStartMoving = 0.5f;  ///< seconds before the first move; default 0.5

    void Start() override;
    void Update() override;
};

}  // namespace game
