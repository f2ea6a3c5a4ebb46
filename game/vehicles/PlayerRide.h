#pragma once
// What the player sits on now, and the rides finished this run.
//
// Every boarding routine (cars, bikes and cycles, jet skis, the helicopter, the horse, the tank) calls
// Begin when the player is seated and End when the player is back on foot, whichever way the ride ends
// (a normal exit, thrown out, pulled out, death). The report's "player.vehicle" and "player.rides" are
// read from here, and so is anything that asks what the player rides.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerRide {
public:
    /// Kinds as the report names them.
    static constexpr std::string_view kKinds[] = {"car",        "bike",  "cycle", "jetski",
                                                  "helicopter", "horse", "tank"};

    /// The player is seated on `vehicle`. `kind` is one of kKinds (anything else is logged and kept as
    /// given). A ride already running is ended first, so a missed End never loses a ride.
    static void Begin(GameObject* vehicle, std::string_view kind);
    /// The player is back on foot: counts the ride and keeps its straight-line distance (metres between
    /// where the vehicle stood at Begin and where it stands now). Does nothing without a ride.
    static void End();

    /// The vehicle ridden now; null on foot (or once the vehicle is destroyed).
    static GameObject* Vehicle();
    static bool Riding() { return Vehicle() != nullptr; }
    /// The kind of the ride now; "" on foot.
    static const std::string& Kind();
    /// Rides finished this run, and the distance of the last one.
    static int Count();
    static float LastDistance();
    /// Forgets everything (a new run, or a test).
    static void Reset();

    /// The report's "player.vehicle": null on foot, else {"name", "kind", "speedKmh", "position"}.
    static nlohmann::json VehicleJson();
    /// The report's "player.rides": {"count", "lastDistance"}.
    static nlohmann::json RidesJson();
};

}  // namespace game
