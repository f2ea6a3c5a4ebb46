#pragma once
// A vehicle's hand and foot targets for its rider or driver: four target transforms on the vehicle and
// the weight of each limb's hold (1 holds the target, 0 lets the limb go). The rider's
// CycleCharacterIKController reads them in the animator's IK pass; the car's Torvo_CharacterController
// drops a hand's weight while reversing or shifting.
#include "game/core/helpers/Prelude.h"

namespace game {

enum class HandReferencesType : int {
    Cycle = 0,
    Bike = 1,
    Horse = 2,
    Skateboard = 3,
    SkateboardHover = 4,
    Hoverboard = 5,
    Scooter = 6,
    Vehicle = 7,
};
enum class MotorBikeType : int { StandardBike = 0, Activa = 1, RoyalEnfield = 2 };

const char* ToString(HandReferencesType value);
const char* ToString(MotorBikeType value);

class TwoWheelerHandReferences : public Behaviour {
public:
    HandReferencesType handReferencesType = HandReferencesType::Cycle;
    MotorBikeType motorBikeType = MotorBikeType::StandardBike;
    float positionWeightRightHand = 1.0f;
    float positionWeightLeftHand = 1.0f;
    float positionWeightRightFoot = 1.0f;
    float positionWeightLeftFoot = 1.0f;
    Ref<Transform> rightHandPos, leftHandPos, rightFootPos, leftFootPos;
};

}  // namespace game
