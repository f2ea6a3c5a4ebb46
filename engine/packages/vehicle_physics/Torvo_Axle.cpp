#include "engine/packages/vehicle_physics/Torvo_Axle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"

namespace engine {

void Torvo_Axle::Awake() {
    // The wheels show these models unless they name their own.
    if (leftWheelCollider && !leftWheelCollider->wheelModel) leftWheelCollider->wheelModel = leftWheelModel;
    if (rightWheelCollider && !rightWheelCollider->wheelModel)
        rightWheelCollider->wheelModel = rightWheelModel;
    brakeBalance = std::clamp(brakeBalance, 0.0f, 1.0f);
    antirollForce = std::max(0.0f, antirollForce);
}

static Registrar reg([] {
    using A = Torvo_Axle;
    Class<A, Behaviour>("Torvo_Axle")
        .Field("leftWheelModel", &A::leftWheelModel)
        .Field("rightWheelModel", &A::rightWheelModel)
        .Field("leftWheelCollider", &A::leftWheelCollider)
        .Field("rightWheelCollider", &A::rightWheelCollider)
        .Field("isPower", &A::isPower)
        .Field("isSteer", &A::isSteer)
        .Field("isBrake", &A::isBrake)
        .Field("isHandbrake", &A::isHandbrake)
        .Field("isRear", &A::isRear)
        .Field("brakeBalance", &A::brakeBalance)
        .Field("antirollForce", &A::antirollForce);
});

}  // namespace engine
