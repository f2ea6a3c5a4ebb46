#pragma once
// Keeps an AI character seated in a vehicle (as its driver or a passenger) and plays its way out: a
// moment's wait, the left- or right-side getting-out animation, pinned to the seat for its first part,
// then free of the vehicle and drawn toward the door, and at the end its senses woken against the player.
#include "game/core/helpers/Prelude.h"

namespace game {

class AICharacterScriptsContainer;
class HandleTriggerType;

class AIDriveVehicle : public Behaviour {
public:
    Ref<AICharacterScriptsContainer> _aiCharacterScriptsContainer;
    int layerIndexOnAnimator = 8;  ///< the layer whose current state times the getting-out animation
    bool layerWeightSetted = false;
    std::vector<int> layersToEnable;           ///< the driving pose layers
    bool isSittingInCar = false;               ///< one-shot: put the animator into the seated pose
    bool isGetOutOfVehicleCalled = false;      ///< detached from the vehicle
    float delayInGettingOut = 0.6f;            ///< seconds from the request to the animation
    Vector3 driverPositionOffset;              ///< the seat offset kept while still seated
    bool isGettingKickOutOfVehicle = false;    ///< the getting-out animation plays
    Ref<HandleTriggerType> handleTriggerType;  ///< the door the character is drawn toward once detached

    /// A new seated phase (the hub's behaviour became driving).
    void Init();
    void SittingInCar();
    /// Starts getting out: `offset` is the seat offset kept until detachment, `outFromRight` the side.
    void GetOutOfVehicleAnimator(Vector3 offset, bool outFromRight);
    /// The layer pass after a behaviour change.
    void AnimationLayerSetter();
};

}  // namespace game
