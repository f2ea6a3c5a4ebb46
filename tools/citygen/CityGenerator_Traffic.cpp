// Traffic: two lanes on every road segment (driving on the right), waypoints along each lane, and at
// every junction the moves out of each arriving lane. A lane's last waypoint goes straight on by
// `nextWaypoint` and turns by `interConnectionWaypoint` (through a waypoint on the turn's curve); where
// there is no straight on, it turns right by `nextWaypoint` and left by `interConnectionWaypoint`. The
// route graph (`connections`) holds every legal move, so the map's routes may turn where cars do not.
#include <array>
#include <cmath>
#include <string>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/Layout.h"

namespace citygen {

using namespace layout;

namespace {

constexpr int kTagTurns = 3;
constexpr double kWaypointHeight = 0.2;  ///< above the road: a ray down from 0.5 above finds it

// Directions 0 east, 1 north, 2 west, 3 south.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDz[4] = {0, 1, 0, -1};
int RightOf(int d) { return (d + 3) % 4; }  // east -> south, north -> east
int LeftOf(int d) { return (d + 1) % 4; }

}  // namespace

void CityGenerator::BuildTraffic() {
    auto& wps = city_.waypoints;
    // Lanes arriving at / leaving each junction, by direction of travel.
    std::vector<std::array<int, 4>> arriving(kLines * kLines), leaving(kLines * kLines);
    for (auto& a : arriving) a.fill(-1);
    for (auto& a : leaving) a.fill(-1);
    auto junction = [](int i, int j) { return j * kLines + i; };

    std::vector<int> streetOfX(kLines), streetOfZ(kLines);
    for (int k = 0; k < kLines; ++k) {
        streetOfZ[k] = static_cast<int>(city_.streets.size());
        city_.streets.push_back("Street_Z" + std::to_string(k));
    }
    for (int k = 0; k < kLines; ++k) {
        streetOfX[k] = static_cast<int>(city_.streets.size());
        city_.streets.push_back("Street_X" + std::to_string(k));
    }
    const int turnsStreet = static_cast<int>(city_.streets.size());
    city_.streets.push_back("Junctions");

    auto addLane = [&](int ai, int aj, int bi, int bj, int dir, int street) {
        const double ox = kDx[RightOf(dir)] * kLaneOffset, oz = kDz[RightOf(dir)] * kLaneOffset;
        const Vec3 a{Line(ai) + kDx[dir] * kStopBack + ox, kWaypointHeight,
                     Line(aj) + kDz[dir] * kStopBack + oz};
        const Vec3 b{Line(bi) - kDx[dir] * kStopBack + ox, kWaypointHeight,
                     Line(bj) - kDz[dir] * kStopBack + oz};
        const double len = std::hypot(b.x - a.x, b.z - a.z);
        const int steps = static_cast<int>(std::ceil(len / kWaypointSpacing - 1e-9));
        Lane lane;
        lane.name =
            "Lane_" + std::to_string(ai) + "_" + std::to_string(aj) + "_" + DirName(kDx[dir], kDz[dir]);
        for (int k = 0; k <= steps; ++k) {
            Waypoint w;
            w.name = "WP_" + std::to_string(ai) + "_" + std::to_string(aj) + "_" +
                     DirName(kDx[dir], kDz[dir]) + "_" + std::to_string(k);
            w.street = street;
            w.position = a + (b - a) * (static_cast<double>(k) / steps);
            w.radius = 1.0;
            const int id = static_cast<int>(wps.size());
            if (!lane.waypoints.empty()) {
                wps[lane.waypoints.back()].next = id;
                wps[lane.waypoints.back()].connections.push_back(id);
            }
            lane.waypoints.push_back(id);
            wps.push_back(std::move(w));
        }
        const int laneId = static_cast<int>(city_.lanes.size());
        leaving[junction(ai, aj)][dir] = laneId;
        arriving[junction(bi, bj)][dir] = laneId;
        city_.lanes.push_back(std::move(lane));
    };
    for (int j = 0; j < kLines; ++j)
        for (int i = 0; i < kLines; ++i) {
            if (HasEastWestSegment(i, j)) {
                addLane(i, j, i + 1, j, 0, streetOfZ[j]);
                addLane(i + 1, j, i, j, 2, streetOfZ[j]);
            }
            if (HasNorthSouthSegment(i, j)) {
                addLane(i, j, i, j + 1, 1, streetOfX[i]);
                addLane(i, j + 1, i, j, 3, streetOfX[i]);
            }
        }

    for (int j = 0; j < kLines; ++j)
        for (int i = 0; i < kLines; ++i) {
            Random rng(seed_, Random::Stream(kTagTurns, i, j));
            const int J = junction(i, j);
            for (int din = 0; din < 4; ++din) {
                const int in = arriving[J][din];
                if (in < 0) continue;
                const int end = city_.lanes[in].waypoints.back();
                auto startOf = [&](int dout) {
                    const int out = leaving[J][dout];
                    return out < 0 ? -1 : city_.lanes[out].waypoints.front();
                };
                const int straight = startOf(din), right = startOf(RightOf(din)), left = startOf(LeftOf(din));
                // A waypoint on the curve of a turn, between the two lanes' ends.
                auto turnVia = [&](int dout, int target) {
                    const Vec3 e = wps[end].position, s = wps[target].position;
                    // Where the two lane lines cross: the corner the curve bends around.
                    const Vec3 c = kDx[din] != 0 ? Vec3{s.x, e.y, e.z} : Vec3{e.x, e.y, s.z};
                    Waypoint w;
                    w.name = "Turn_" + std::to_string(i) + "_" + std::to_string(j) + "_" +
                             DirName(kDx[din], kDz[din]) + "_" + DirName(kDx[dout], kDz[dout]);
                    w.street = turnsStreet;
                    w.position = e * 0.25 + c * 0.5 + s * 0.25;
                    w.radius = 0.5;
                    w.next = target;
                    w.connections = {target};
                    const int id = static_cast<int>(wps.size());
                    wps.push_back(std::move(w));
                    return id;
                };
                int next = -1, inter = -1;
                if (straight >= 0) {
                    next = straight;
                    int turnDir = -1, target = -1;
                    if (right >= 0 && left >= 0) {
                        const bool goRight = rng.Chance(0.6);
                        turnDir = goRight ? RightOf(din) : LeftOf(din);
                        target = goRight ? right : left;
                    } else if (right >= 0) {
                        turnDir = RightOf(din);
                        target = right;
                    } else if (left >= 0) {
                        turnDir = LeftOf(din);
                        target = left;
                    }
                    if (target >= 0) inter = turnVia(turnDir, target);
                } else if (right >= 0) {
                    next = turnVia(RightOf(din), right);
                    if (left >= 0) inter = turnVia(LeftOf(din), left);
                } else if (left >= 0) {
                    next = turnVia(LeftOf(din), left);
                }
                Waypoint& e = wps[end];
                e.next = next;
                e.inter = inter;
                // Every legal move, for the route finder: through the turn waypoints cars use, directly to
                // the lane otherwise.
                for (int target : {straight, right, left}) {
                    if (target < 0) continue;
                    int via = target;
                    for (int k : {next, inter})
                        if (k >= 0 && (k == target || wps[k].next == target)) via = k;
                    e.connections.push_back(via);
                }
            }
        }
}

}  // namespace citygen
