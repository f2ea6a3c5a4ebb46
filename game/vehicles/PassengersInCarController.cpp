#include "game/vehicles/PassengersInCarController.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/HandleTriggerType.h"

namespace game {

void PassengerPositionInCar::AddPassenger(GameObject* who) {
    passenger = who;
    isPositionOccopied = true;
}

void PassengerPositionInCar::ClearPassenger() {
    passenger = nullptr;
    isPositionOccopied = false;
}

bool PassengerPositionInCar::RemovePassenger(Vector3 /*offset*/) { return false; }

void PassengerPositionInCar::UpdateTransforms(Vector3 /*offset*/) {}

GameObject* PassengersInCarController::driver() { return nullptr; }
void PassengersInCarController::InitPassengers() {}
void PassengersInCarController::SmartInitPassengers() {}
void PassengersInCarController::ClearAllPassengers() {}
void PassengersInCarController::DestroyAllPassengers() {}
void PassengersInCarController::PushPassenger(GameObject* /*passenger*/) {}
void PassengersInCarController::PushPassenger(GameObject* /*passenger*/, int /*seatIndex*/) {}
void PassengersInCarController::ReplacePassengerAt(GameObject* /*passenger*/, int /*seatIndex*/) {}
void PassengersInCarController::PopAllPassenger() {}
void PassengersInCarController::PopOnePassenger() {}
void PassengersInCarController::PopPassenger(int /*seatIndex*/) {}

static Registrar reg([] {
    using P = PassengerPositionInCar;
    Struct<P>("PassengerPositionInCar")
        .Field("sittingPosition", &P::sittingPosition)
        .Field("targetPositionToGetOut", &P::targetPositionToGetOut)
        .Field("isPositionOccopied", &P::isPositionOccopied)
        .Field("passenger", &P::passenger);
    using C = PassengersInCarController;
    Class<C, Behaviour>("PassengersInCarController")
        .Field("doOverridePassengers", &C::doOverridePassengers)
        .Field("passengersToInstantiate", &C::passengersToInstantiate)
        .Field("currentPassengerToInstantiateCount", &C::currentPassengerToInstantiateCount)
        .Field("driverPositionOffset", &C::driverPositionOffset)
        .Field("passengersToContain", &C::passengersToContain)
        .Field("currentPassengersCount", &C::currentPassengersCount)
        .Field("currentPassengersSittingPositionsList", &C::currentPassengersSittingPositionsList);
});

}  // namespace game
