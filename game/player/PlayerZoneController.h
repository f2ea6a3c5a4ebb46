#pragma once
// Keeps the player inside the playable area: beyond warningDistance from the centre object the warning
// panel shows, beyond deadZoneDistance the player is killed once and the camera stops following. Dead is
// final for the scene.
#include "game/core/enums/AreaZoneType.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerZoneController : public Behaviour {
public:
    Ref<GameObject> targetObjectToGetDistanceFrom;  ///< the centre of the playable area
    float warningDistance = 700.0f;                 ///< metres
    float deadZoneDistance = 900.0f;                ///< metres
    float distanceFromTarget = 0.0f;                ///< the last measured distance
    AreaZoneType currentZone = AreaZoneType::None;
    bool isDeadEventCalled = false;

    void Update() override;
    void OnDisable() override;
};

}  // namespace game
