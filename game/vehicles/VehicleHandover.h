#pragma once
// The switch of a city car between traffic control (the traffic package's controller drives it, its
// "AI_PartsContainer" on) and player control (the vehicle package's controller, axles and wheels and its
// "Player_PartsContainer" on), and the handing of a car to the player, shared by the per-vehicle
// controllers.
#include "game/core/helpers/Prelude.h"

namespace game {

class VehicleScriptsContainer;

class VehicleHandover {
public:
    /// true: traffic control; false: player control (every axle's wheel components and the axle
    /// manager on, the player's parts shown, the traffic parts hidden).
    static void OnKelpEnable(VehicleScriptsContainer* hub, bool value);
    /// Out of the traffic spawner's list and from under its container, so it is no longer recycled.
    static void TakeOutOfTraffic(GameObject* vehicle);
    /// Back to traffic: traffic control on (player control off, traffic parts shown) and, when the
    /// traffic spawner does not list it yet, listed, put under the spawner's container and driving on
    /// from the nearest waypoint.
    static void ReturnToTraffic(GameObject* vehicle);
    /// The player's former car goes back to traffic (into the spawner's list, driving on from the
    /// nearest waypoint); this car is taken out of traffic, switched to player control and registered as
    /// the player's car with the engine running.
    static void SetThisVehicleAsPlayerVehicle(VehicleScriptsContainer* hub);
};

}  // namespace game
