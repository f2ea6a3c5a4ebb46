#pragma once
// Camera settings of one controllable body (the player character, each vehicle): where the camera follows
// and looks, the player state taken when the body becomes the current one, and an offset that the camera
// controller applies only when forceOverrideValues is set.
#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class CM_CameraConfig : public Behaviour {
public:
    Ref<Transform> follow;  ///< what the camera follows on this body
    Ref<Transform> lookAt;  ///< what the camera looks at on this body
    /// The player's state while this body is the current one (default TPCombatMode).
    CurrentPlayerStateEnum targetedPlayerState = CurrentPlayerStateEnum::TPCombatMode;
    Vector3 offset;                    ///< camera offset, metres in the camera's axes; default 0, 0, 0
    bool forceOverrideValues = false;  ///< apply `offset` when the camera moves onto this body
};

}  // namespace game
