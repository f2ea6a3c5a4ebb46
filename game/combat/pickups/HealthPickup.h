#pragma once
// A health pick-up that heals the player who walks over it. After each frame's updates, the current
// player (the player hub's object, whichever character that is now) closer than pickUpRange gets
// RestoreHP and the pick-up is consumed.
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace game {

class HealthPickup : public Behaviour {
public:
    int RestoreHP = 1;                     ///< points added to the player's health store
    std::string pickupSFX;                 ///< sound played at the pick-up's position; empty: none
    Ref<GameObject> pickupEffect;          ///< template spawned at the pick-up's position
    float pickUpRange = 1.0f;              ///< world units, straight-line distance between positions
    std::vector<Ref<GameObject>> Players;  ///< the players tested in the last frame (working state)

    /// Heals `player` through its HealthSystem (logged when it has none), then effect, sound and the
    /// pick-up is destroyed. Used once: later calls do nothing.
    void AddHealthToPlayer(GameObject* player);

    void LateUpdate() override;

private:
    bool used_ = false;
};

}  // namespace game
