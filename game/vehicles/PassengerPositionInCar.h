#pragma once
// One seat of an AI car: where its passenger sits, the handle it climbs out by, and who sits there.
#include "game/core/helpers/Prelude.h"

namespace game {

class HandleTriggerType;

struct PassengerPositionInCar {
    Ref<Transform> sittingPosition;                 ///< the seat object
    Ref<HandleTriggerType> targetPositionToGetOut;  ///< the handle on this side; its type picks the side
    bool isPositionOccopied = false;
    Ref<GameObject> passenger;  ///< the seated character, or none

    /// Seats `who` here.
    void AddPassenger(GameObject* who);
    /// Forgets the passenger and frees the seat.
    void ClearPassenger();
    /// Lets the passenger out (its get-out sequence plays); false when nobody sits here.
    bool RemovePassenger(Vector3 offset);
    /// Keeps the passenger pinned to the seat at `offset`.
    void UpdateTransforms(Vector3 offset);
};

}  // namespace game
