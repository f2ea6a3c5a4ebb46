// DriveVehicle's two-wheeler routine (bikes, cycles, jet skis) and the early ends of a ride: pulled out
// of a car or off a two-wheeler by an enemy, thrown out of a fast car.
#include "engine/core/Coroutine.h"
#include "game/vehicles/DriveVehicle.h"

namespace game {

// Until the two-wheeler routine is built, a two-wheeler cannot be boarded: the request is dropped.
void DriveVehicle::GetinBike() {
    gettingOnBike = false;
    playerBikeStatus = PlayerBikeStatus::Idle;
}

void DriveVehicle::GetinBike_PlayerInVehicle() {
    gettingOnBike = false;
    playerBikeStatus = PlayerBikeStatus::Idle;
}

// Until the pull-outs are built, each ends the ride at once and puts the player back on foot.
void DriveVehicle::PrePlayerPulledOutOfVehicle() { ForceToFoot(); }
void DriveVehicle::PlayerPulledOutOfVehicle() { ForceToFoot(); }
void DriveVehicle::PrePlayerPulledOutOfBike() { ForceToFoot(); }

// Until the throw-out is built, a fast exit runs as a normal one.
void DriveVehicle::RagdollOutOfCar() {}

Coroutine DriveVehicle::RagdollOutOfCarRoutine() {
    inRagdollCoroutineInProcess = false;
    co_return;
}

}  // namespace game
