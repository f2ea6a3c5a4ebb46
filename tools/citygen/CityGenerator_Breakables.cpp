// Street furniture the player can smash: bins and boxes on the lot side of the sidewalks and fire
// hydrants at the curb, in the blocks around the centre; and, near the spawn point, a bin, a box, a
// hydrant, a baseball bat and a health pack to try them on. Each is a copy of a game template
// ("Props/...", "World/...", "Pickups/...") placed under the groups "Breakables" and "Pickups"; the bat's
// is the spot that puts it there when the level starts.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/Layout.h"

namespace citygen {

using namespace layout;

namespace {

constexpr int kTagBreakables = 5;
constexpr double kLotSide = kSidewalk - 0.45;  ///< inset of bins and boxes: against the lot edge
constexpr double kCurbSide = 0.55;             ///< inset of hydrants: at the curb, clear of lamp posts
constexpr double kCornerClear = 14;            ///< kept free at each block corner (crosswalks, lamps)
constexpr int kRing = 3;                       ///< blocks within this many of the centre get props

Rect BlockRect(int i, int j) {
    return {Line(i) + kRoadHalf, Line(j) + kRoadHalf, Line(i + 1) - kRoadHalf, Line(j + 1) - kRoadHalf};
}

}  // namespace

void CityGenerator::BuildBreakables() {
    int count = 0;
    auto clear = [&](double x, double z) {
        for (const Rect& r : keepClear_)
            if (r.Contains(x, z)) return false;
        for (const Marker& m : city_.markers)
            if (std::hypot(m.position.x - x, m.position.z - z) < 5.0) return false;
        return true;
    };
    auto place = [&](const char* kind, const std::string& templ, const std::string& parent, Vec3 at,
                     double yaw) {
        city_.placements.push_back(
            {std::string(kind) + "_" + std::to_string(count++), parent, templ, at, yaw});
    };
    // A point on side `side` (0 south, 1 east, 2 north, 3 west) of block rectangle `b`, `inset` in from its
    // edge, at fraction `t` along it; `yaw` turns the object to face the street.
    auto onSide = [](const Rect& b, int side, double t, double inset, double& yaw) {
        const double x0 = b.x0 + kCornerClear, x1 = b.x1 - kCornerClear;
        const double z0 = b.z0 + kCornerClear, z1 = b.z1 - kCornerClear;
        switch (side) {
            case 0:
                yaw = 180;
                return Vec3{x0 + t * (x1 - x0), kCurb, b.z0 + inset};
            case 1:
                yaw = 90;
                return Vec3{b.x1 - inset, kCurb, z0 + t * (z1 - z0)};
            case 2:
                yaw = 0;
                return Vec3{x0 + t * (x1 - x0), kCurb, b.z1 - inset};
            default:
                yaw = 270;
                return Vec3{b.x0 + inset, kCurb, z0 + t * (z1 - z0)};
        }
    };

    // The blocks around the centre: a bin, maybe a box beside it, and a hydrant on another side.
    const int centre = (kLines - 1) / 2;
    for (int j = centre - kRing; j < centre + kRing; ++j)
        for (int i = centre - kRing; i < centre + kRing; ++i) {
            if (!HasBlock(i, j)) continue;
            Random rng(seed_, Random::Stream(kTagBreakables, i, j));
            const Rect b = BlockRect(i, j);
            const int side = rng.RangeInt(0, 4);
            const double t = rng.Range(0.1, 0.9);
            double yaw = 0;
            const Vec3 bin = onSide(b, side, t, kLotSide, yaw);
            if (clear(bin.x, bin.z)) {
                place("Bin", "Props/Bin", "Breakables", bin, yaw);
                if (rng.Chance(0.5)) {
                    const Vec3 box = onSide(b, side, std::min(1.0, t + 0.02), kLotSide, yaw);
                    if (clear(box.x, box.z))
                        place("Box", "Props/Box", "Breakables", box, yaw + rng.Range(-20, 20));
                }
            }
            const Vec3 hydrant =
                onSide(b, (side + 1 + rng.RangeInt(0, 3)) % 4, rng.Range(0.2, 0.8), kCurbSide, yaw);
            if (clear(hydrant.x, hydrant.z)) place("Hydrant", "Props/Hydrant", "Breakables", hydrant, yaw);
        }

    // Beside the spawn point on the park's west sidewalk (the player starts facing north up it).
    const Rect park = BlockRect(kParkI, kParkJ);
    const double x = park.x0 + kLotSide, curb = park.x0 + kCurbSide, z = park.z0 + 20;
    place("Bin", "Props/Bin", "Breakables", {x, kCurb, z + 9}, 270);
    place("Box", "Props/Box", "Breakables", {x, kCurb, z + 11}, 280);
    place("Hydrant", "Props/Hydrant", "Breakables", {curb, kCurb, z + 15}, 270);
    place("BatPickup", "World/BatPickupSpot", "Pickups", {park.x0 + 1.5, kCurb, z + 6}, 0);
    place("HealthPickup", "Pickups/HealthPickup", "Pickups", {park.x0 + 1.5, kCurb, z + 22}, 0);
}

}  // namespace citygen
