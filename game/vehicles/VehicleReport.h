#pragma once
// The "vehicles" field of the program's report: how the traffic is doing.
//   traffic              active traffic cars (under traffic control)
//   trafficCap           the spawner's maximumActiveVehicles in force; null without a spawner
//   trafficMeanSpeedKmh  their mean speed, km/h (0 without traffic)
//   stuck                traffic cars below 1 km/h for more than 10 s that are not stopped for a reason
//   despawnedTraffic     traffic and police cars retired so far for being far behind the player, out of view
#include <nlohmann/json.hpp>

namespace game {

class VehicleReport {
public:
    static constexpr float kStuckSeconds = 10.0f;
    static nlohmann::json Build();
};

}  // namespace game
