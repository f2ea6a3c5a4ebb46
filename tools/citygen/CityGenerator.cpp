/*
 * Builds a city from a seed in stages and hands it over only after two checks pass. The stages
 * work on the shared city_, to which AddSolid and AddMarker append boxes and named points. The
 * checks then read it for links that trap cars, buildings standing on roads, too few tall roofs
 * and absent key markers.
 */
#include "tools/citygen/CityGenerator.h"

#include <cmath>
#include <deque>

#include "tools/citygen/Geometry.h"
#include "tools/citygen/Layout.h"

namespace citygen {

using namespace layout;

bool CityGenerator::Generate(City& out, std::string& error) {
    // Starting from an empty city and zeroed counters lets Generate run again on the same object
    // without leftovers.
    city_ = City{};
    city_.seed = seed_;
    plazas_.clear();
    keepClear_.clear();
    pedJumpCount_ = propertyCount_ = parkingCount_ = 0;

    BuildGround();
    BuildRoads();
    BuildRiver();
    BuildBridges();
    BuildBlocks();
    BuildTraffic();
    BuildPedestrians();
    BuildPoints();
    BuildRamps();
    BuildLamps();
    BuildTrees();
    BuildBreakables();

    if (!CheckTrafficGraph(error) || !CheckLayout(error)) return false;
    // out is left alone on failure; on success city_ is moved from and should not be read until
    // the next Generate.
    out = std::move(city_);
    return true;
}

const char* CityGenerator::DirName(int dx, int dz) {
    // East or west wins when both parts are nonzero, so (1, 1) gives E; positive z is north, and
    // (0, 0) falls through to S.
    if (dx > 0) return "E";
    if (dx < 0) return "W";
    return dz > 0 ? "N" : "S";
}

Solid& CityGenerator::AddSolid(std::string name, Group group, Surface surface, NavArea area, const Rect& r,
                               double bottom, double top, Rgb color) {
    Solid s;
    s.name = std::move(name);
    s.group = group;
    s.surface = surface;
    s.area = area;
    s.center = {r.cx(), 0.5 * (bottom + top), r.cz()};
    s.size = {r.width(), top - bottom, r.depth()};
    s.drawFrom = std::max(bottom, 0.0);
    s.color = color;
    city_.solids.push_back(std::move(s));
    // Refers to the element inside the list, so finish with it before the next AddSolid, which may
    // move the elements.
    return city_.solids.back();
}

Marker& CityGenerator::AddMarker(std::string name, std::string parent, Vec3 position, double yaw,
                                 Vec3 trigger) {
    Marker m;
    m.name = std::move(name);
    m.parent = std::move(parent);
    m.position = position;
    m.yaw = yaw;
    m.trigger = trigger;
    city_.markers.push_back(std::move(m));
    return city_.markers.back();
}

// Every waypoint must reach every other along nextWaypoint / interConnectionWaypoint, or some car
// would sooner or later drive into a part of town it can never leave.
bool CityGenerator::CheckTrafficGraph(std::string& error) const {
    const auto& w = city_.waypoints;
    const int n = static_cast<int>(w.size());
    if (n == 0) {
        error = "no traffic waypoints were made";
        return false;
    }
    std::vector<std::vector<int>> fwd(n), back(n);
    for (int i = 0; i < n; ++i) {
        for (int to : {w[i].next, w[i].inter}) {
            // -1 stands for no link and passes here; other negative numbers and indices from n up
            // are errors. Only inter may stay -1.
            if (to < -1 || to >= n) {
                error = "waypoint " + w[i].name + " links to a waypoint that does not exist";
                return false;
            }
            if (to < 0) continue;
            fwd[i].push_back(to);
            back[to].push_back(i);
        }
        if (w[i].next < 0) {
            error = "waypoint " + w[i].name + " has no next waypoint (a dead end)";
            return false;
        }
    }
    // Breadth-first search from waypoint 0, which exists because an empty list was turned away
    // above. On failure unreached gets the lowest index not seen.
    auto reachesAll = [n](const std::vector<std::vector<int>>& g, int& unreached) {
        std::vector<char> seen(n, 0);
        std::deque<int> q{0};
        seen[0] = 1;
        while (!q.empty()) {
            const int v = q.front();
            q.pop_front();
            for (int to : g[v])
                if (!seen[to]) {
                    seen[to] = 1;
                    q.push_back(to);
                }
        }
        for (int i = 0; i < n; ++i)
            if (!seen[i]) {
                unreached = i;
                return false;
            }
        return true;
    };
    int bad = -1;
    if (!reachesAll(fwd, bad)) {
        error = "waypoint " + w[bad].name + " cannot be reached from " + w[0].name;
        return false;
    }
    // The reversed links show who can get to waypoint 0. Together with the first search this
    // proves that any a reaches any b by way of 0. Links 0 to 1, 1 to 2 and 2 to 1 pass the first
    // search but fail here with bad = 1.
    if (!reachesAll(back, bad)) {
        error = "waypoint " + w[0].name + " cannot be reached from " + w[bad].name;
        return false;
    }
    return true;
}

bool CityGenerator::CheckLayout(std::string& error) const {
    int tall = 0;
    for (const Building& b : city_.buildings) {
        if (b.height > 60) ++tall;
        for (const Solid& s : city_.solids)
            if (s.group == Group::Roads && b.footprint.Overlaps(s.footprint())) {
                error = b.name + " stands on " + s.name;
                return false;
            }
    }
    if (tall < 10) {
        error =
            "only " + std::to_string(tall) + " buildings are over 60 m; the roofs are too low to glide from";
        return false;
    }
    // Each name may sit on a marker or on one of its direct children; deeper levels are not
    // searched.
    for (const char* need : {"PlayerSpawnPoint", "GunStoreEntrance", "PubEntrance", "GarageEntrance"}) {
        bool found = false;
        for (const Marker& m : city_.markers) {
            found = found || m.name == need;
            for (const Marker& c : m.children) found = found || c.name == need;
        }
        if (!found) {
            error = std::string("no ") + need + " was placed";
            return false;
        }
    }
    return true;
}

}  // namespace citygen
