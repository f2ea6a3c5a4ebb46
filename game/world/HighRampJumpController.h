#pragma once
// A jump ramp: launches the player, or the player's vehicle, that runs into its trigger volume. A trigger
// volume's typed enter event calls DoHighJump: a vehicle gets an upward kick; the player on foot gets a
// slow-motion moment, a forced jump from the ramp's spot and the ramp's cash.
#include "game/core/helpers/Prelude.h"
#include "game/world/ObjectTypeToGetTrigger.h"

namespace game {

class HighRampJumpController : public Behaviour {
public:
    /// Ramps enabled now; the despawner keeps at most 3 of them active.
    static int currentJumpPlateformsActive;
    /// Cash paid for each launch of the player on foot.
    static constexpr int kJumpCash = 250;
    float forceToAdd = 8.0f;
    float slowmoTime = 5.0f;    ///< seconds of slow motion for a launched player
    float jumpWaitTime = 0.2f;  ///< real seconds from the trigger to the launch

    /// `PlayerVehicle`: an upward velocity change of forceToAdd on its body; `Player`: slow motion, then
    /// after jumpWaitTime the forced jump from the ramp and the cash; `Enemy`: nothing.
    void DoHighJump(ObjectTypeToGetTrigger type, GameObject* triggered);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The player's launch once the wait is over: false when neither controller could jump it.
    bool LaunchPlayer(GameObject* player);
};

}  // namespace game
