#pragma once
// The cash the player throws from the hand: when created it leaves the wallet (never more than the wallet
// holds; the stack carries what was taken) with a "$ Thrown" notice, follows objectToCopyPosition until
// thrown waitTimeToAddForce seconds later, and can be picked up again after waitTimeToPick ("$ Picked Up +"
// notice, the coins back). A stack that lies unseen is hidden and its coins are lost.
#include "game/combat/pickups/PickUpBase.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CashStackController_Throwable : public PickUpBase {
public:
    std::string FloatingText() const override { return "+ $" + std::to_string(pickUpCount); }
    float waitTimeToPick = 0.5f;           ///< seconds before it can be picked up
    float waitTimeToAddForce = 0.4f;       ///< seconds from activation to the throw
    float forceToAdd = 100.0f;             ///< velocity change along the player's forward + up
    Ref<GameObject> objectToCopyPosition;  ///< followed until the throw (the hand); set by the creator
    Ref<Rigidbody> rb;

    void PickUpCash();
    /// The throw.
    void AddForceToCashStack();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void PickUp() override;

protected:
    float GraceTime() const override { return waitTimeToPick; }
    void Take() override { PickUpCash(); }
};

}  // namespace game
