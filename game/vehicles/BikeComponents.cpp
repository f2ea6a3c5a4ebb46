/*
 * Runs the AI rider of a two-wheeler: picks a template, seats an instance of it and checks every
 * frame whether it should still sit there. PlayerOutOfVehicle sets `driving` and fills
 * driverInstance, and Update works from those two. Once KeepSeated reports false, Update throws
 * the rider and lets go of it, so a later PlayerOutOfVehicle starts with a new one.
 */
#include "game/vehicles/BikeComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/AIContoller.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/VehicleDriverSeat.h"

namespace game {

VehicleScriptsContainer* BikeComponents::VehicleScriptsContainerInstance() {
    if (!_vehicleScriptsContainer) _vehicleScriptsContainer = GetComponent<VehicleScriptsContainer>();
    return _vehicleScriptsContainer.get();
}

// The first template found is kept for later calls, while a null result is not, so the next call
// tries again. With doOverridePassengers set, the random riders are not used even if the list
// yields nothing.
GameObject* BikeComponents::driver() {
    if (_driverPrefab) return _driverPrefab.get();
    if (doOverridePassengers)
        _driverPrefab =
            VehicleDriverSeat::NextFromList(passengersToInstantiate, currentPassengerToInstantiateCount);
    else if (auto* ai = AIContoller::Instance())
        _driverPrefab = VehicleDriverSeat::RandomFromResources(ai->twoWheelerDriverPrefabsStrings);
    return _driverPrefab.get();
}

void BikeComponents::PlayerOutOfVehicle() {
    // A rider already there is enough, and driver() is then not called. Otherwise the call to
    // driver() also fills _driverPrefab, which is read directly below.
    if (!driverInstance && !driver()) return;
    driving = true;
    driverInstance = VehicleDriverSeat::SeatDriver(driverInstance.get(), _driverPrefab.get(), sitPoint.get(),
                                                   driverPositionOffset);
}

void BikeComponents::Start() {
    VehicleDriverSeat::StartVehicle(this, instantiateDriverOnStart, doDisablePickupSystem,
                                    [this] { PlayerOutOfVehicle(); });
}

void BikeComponents::Update() {
    GameObject* d = driverInstance.get();
    if (!d) return;
    if (VehicleDriverSeat::KeepSeated(d, driving, driverPositionOffset)) return;
    // A two-wheeler's rider always falls from where it sits.
    VehicleDriverSeat::Throw(d, deathSoundClips, Rigidbodys, Colliders, CarComponents::kThrownDriverLifetime);
    // Makes the throw happen once: the next Update finds no rider and returns at the top.
    driverInstance.reset();
}

static Registrar reg([] {
    using C = BikeComponents;
    Class<C, Behaviour>("BikeComponents")
        .Field("handleTrigger", &C::handleTrigger)
        .Field("sitPoint", &C::sitPoint)
        .Field("doEjectDriverOnStopPoint", &C::doEjectDriverOnStopPoint)
        .Field("doOverridePassengers", &C::doOverridePassengers)
        .Field("passengersToInstantiate", &C::passengersToInstantiate)
        .Field("currentPassengerToInstantiateCount", &C::currentPassengerToInstantiateCount)
        .Field("driverInstance", &C::driverInstance)
        .Field("deathSoundClips", &C::deathSoundClips)
        .Field("driving", &C::driving)
        .Field("instantiateDriverOnStart", &C::instantiateDriverOnStart)
        .Field("doDisablePickupSystem", &C::doDisablePickupSystem)
        .Field("driverPositionOffset", &C::driverPositionOffset)
        .Method("PlayerOutOfVehicle", &C::PlayerOutOfVehicle);
});

}  // namespace game
