/*
 * Registers the vehicle hub and its two nested component groups with the reflection layer and
 * defines no functions of the class. Every hub holds both a fourWheeler and a twoWheeler group by
 * value, whatever its vehicleType, which defaults to FourWheeler. The includes complete the types
 * that the header only forward-declares.
 */
#include "game/core/state/VehicleScriptsContainer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicle.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/AIVehiclePathFollower.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/PassengersInCarController.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

static Registrar reg([] {
    using C = VehicleScriptsContainer;
    // Struct names no base, unlike Class: the groups are plain values living inside the hub, not
    // components of their own. They are described before the hub, whose fourWheeler and twoWheeler
    // fields have these types.
    Struct<C::FourWheeler>("FourWheeler")
        .Field("torvo_CarController", &C::FourWheeler::torvo_CarController)
        .Field("kelp_CarController", &C::FourWheeler::kelp_CarController)
        .Field("carComponents", &C::FourWheeler::carComponents)
        .Field("torvoAnimatorController", &C::FourWheeler::torvoAnimatorController);
    Struct<C::TwoWheeler>("TwoWheeler")
        .Field("aIVehicle", &C::TwoWheeler::aIVehicle)
        .Field("bikeControl", &C::TwoWheeler::bikeControl)
        .Field("bikeComponents", &C::TwoWheeler::bikeComponents)
        .Field("aiVehiclePathFollower", &C::TwoWheeler::aiVehiclePathFollower);
    // smokeObjectList begins with three empty slots, so indices 0 to 2 exist before anything is
    // assigned, but a slot still has to be tested for null.
    Class<C, Behaviour>("VehicleScriptsContainer")
        .Field("_rigidBody", &C::_rigidBody)
        .Field("mainColliders", &C::mainColliders)
        .Field("distanceFromPlayerController", &C::distanceFromPlayerController)
        .Field("cameraConfig", &C::cameraConfig)
        .Field("aIVehicleAdvanceController", &C::aIVehicleAdvanceController)
        .Field("twoWheelerHandReferences", &C::twoWheelerHandReferences)
        .Field("healthSystem", &C::healthSystem)
        .Field("passengersCarController", &C::passengersCarController)
        .Field("hitAnimator", &C::hitAnimator)
        .Field("smokeObjectList", &C::smokeObjectList)
        .Field("fourWheeler", &C::fourWheeler)
        .Field("twoWheeler", &C::twoWheeler)
        .Field("vehicleType", &C::vehicleType);
});

}  // namespace game
