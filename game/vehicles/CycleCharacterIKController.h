#pragma once
// A rider's hands and feet on the vehicle (the player or an AI rider): drives the riding animator from
// the bike controller, sets the hand and foot weights by speed and applies the vehicle's four targets in
// the animator's IK pass. An AI rider off screen does no IK and no animator updates.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BikeControl;
class DistanceFromPlayerController;
class TwoWheelerHandReferences;

class CycleCharacterIKController : public Behaviour {
public:
    Ref<TwoWheelerHandReferences> twoWheelerHandReferences;          ///< AI riders: found among the parents
    Ref<DistanceFromPlayerController> distanceFromFlayerController;  ///< AI riders' visibility
    bool isPlayer = false;
    Ref<Animator> animator;        ///< the character's animator, taken on start
    Ref<BikeControl> _bikeScript;  ///< found on the references' object on first use
    float _speed = 0.0f;           ///< signed riding speed
    bool isVehicleTypeSetted = false;
    bool isIkActive = true;

    /// Hand and foot weights of a cyclist by _speed.
    void SettingCycleIKWeight();
    /// The pushing foot of a skateboarder leaves the board while moving.
    void SettingSkateBoardIKWeight();
    /// "TwoWheelerType" (the player only) and "MotorBikeType" from the references.
    void UpdateTwoWheelerType();
    /// "DriveCycle" for the pedalled and pushed kinds.
    void SetControlsToTwoWheeler();
    /// The riding parameters back to rest.
    void ResetTwoWheelerControls();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

private:
    bool RiderVisible() const;
};

}  // namespace game
