#pragma once
// A jump ramp: launches the player, or the player's vehicle, that runs into its trigger volume.
#include "game/core/helpers/Prelude.h"

namespace game {

class HighRampJumpController : public Behaviour {
public:
    /// Ramps enabled now; the despawner keeps at most 3 of them active.
    static int currentJumpPlateformsActive;
    float forceToAdd = 8.0f;
    float slowmoTime = 5.0f;    ///< seconds of slow motion for a launched player
    float jumpWaitTime = 0.2f;  ///< real seconds from the trigger to the launch

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
