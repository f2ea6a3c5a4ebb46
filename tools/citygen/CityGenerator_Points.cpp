// Named points (the player's spawn, the play zone's centre, mission start points), the jump ramps out
// in the fields, street lamps and trees.
#include <cmath>
#include <string>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/Geometry.h"
#include "tools/citygen/Layout.h"
#include "tools/citygen/Palette.h"

namespace citygen {

using namespace layout;
namespace pal = palette;

namespace {
constexpr int kTagTrees = 4;

Rect BlockRect(int i, int j) {
    return {Line(i) + kRoadHalf, Line(j) + kRoadHalf, Line(i + 1) - kRoadHalf, Line(j + 1) - kRoadHalf};
}
}  // namespace

void CityGenerator::BuildPoints() {
    AddMarker("PlayZoneCentre", "", {0, 0, 0}, 0);
    // On the park's west sidewalk, looking north up the avenue toward the towers and the river.
    const Rect park = BlockRect(kParkI, kParkJ);
    AddMarker("PlayerSpawnPoint", "", {park.x0 + 1.5, kCurb, park.z0 + 20}, 0);

    // Mission start points on sidewalks across the city (the middle of a block's south side).
    const std::pair<int, int> blocks[] = {{3, 3}, {7, 3}, {5, 8}, {2, 6}, {8, 8}, {1, 1}, {9, 1}, {4, 9}};
    int k = 0;
    for (auto [i, j] : blocks) {
        const Rect b = BlockRect(i, j);
        AddMarker("MissionStartPoint_" + std::to_string(k++), "MissionStartPoints",
                  {b.cx(), kCurb, b.z0 + 1.5}, 180, {4, 3, 3});
    }
}

void CityGenerator::BuildRamps() {
    // Pairs of ramps facing each other in the fields east, west and south of the city, inside the zone.
    struct Spot {
        double x, z, yaw;
    };
    const Spot spots[] = {{654, -90, 0},   {654, 90, 180},  {-654, -90, 0},
                          {-654, 90, 180}, {-90, -654, 90}, {90, -654, 270}};
    const double length = 14, width = 8, rise = 3.6, thickness = 1.0;
    int k = 0;
    for (const Spot& s : spots) {
        const Vec3 dir = RotatePitchYaw({0, 0, 1}, 0, s.yaw);
        const Vec3 foot{s.x - dir.x * length * 0.5, 0.0, s.z - dir.z * length * 0.5};
        const double run = std::sqrt(length * length - rise * rise);
        const Vec3 lip{foot.x + dir.x * run, rise, foot.z + dir.z * run};
        Solid r = Slab(foot, lip, width, thickness);
        r.name = "Ramp_" + std::to_string(k++);
        r.group = Group::Ramps;
        r.surface = Surface::Ramp;
        r.area = NavArea::Ignored;
        r.color = pal::kRamp;
        r.drawFrom = 0;
        city_.solids.push_back(r);
        keepClear_.push_back({s.x - 14, s.z - 14, s.x + 14, s.z + 14});
    }
}

void CityGenerator::BuildLamps() {
    auto lamp = [&](double x, double z, double towardX, double towardZ) {
        for (const Rect& r : keepClear_)
            if (r.Contains(x, z)) return;
        city_.props.push_back({{x, kCurb + 3.0, z}, {0.2, 6.0, 0.2}, pal::kLampPost});
        city_.props.push_back(
            {{x + towardX * 0.6, kCurb + 6.0, z + towardZ * 0.6}, {0.7, 0.25, 0.7}, pal::kLampHead});
    };
    // One at each corner of every block, leaning over the road.
    for (int j = 0; j < kLines - 1; ++j)
        for (int i = 0; i < kLines - 1; ++i) {
            if (!HasBlock(i, j)) continue;
            const Rect r = BlockRect(i, j).Inset(0.6);
            lamp(r.x0, r.z0, -0.7, -0.7);
            lamp(r.x1, r.z0, 0.7, -0.7);
            lamp(r.x1, r.z1, 0.7, 0.7);
            lamp(r.x0, r.z1, -0.7, 0.7);
        }
    // Along the promenades, on the river side.
    for (double x = -kCityHalf + 20; x < kCityHalf - 10; x += 40) {
        bool onBridge = false;
        for (int b : kBridges) onBridge = onBridge || std::fabs(x - Line(b)) < kBridgeHalf + 2;
        if (onBridge) continue;
        lamp(x, kRiverSouth + kPromenade - 0.4, 0, 1);
        lamp(x, kRiverNorth - kPromenade + 0.4, 0, -1);
    }
}

void CityGenerator::BuildTrees() {
    int k = 0;
    auto tree = [&](double x, double z, double base, Random& rng, NavArea area) {
        const double trunk = rng.Range(2.4, 3.4), crown = rng.Range(3.0, 4.6);
        AddSolid("Tree_" + std::to_string(k++), Group::Props, Surface::Trunk, area,
                 {x - 0.25, z - 0.25, x + 0.25, z + 0.25}, base, base + trunk, pal::kTrunk);
        city_.props.push_back({{x, base + trunk + crown * 0.5 - 0.3, z},
                               {crown, crown, crown},
                               rng.Chance(0.5) ? pal::kCanopy : pal::kCanopyDark});
    };
    // The park: a jittered grid on the lawn, clear of the pond, the paths and the sidewalk.
    Random prng(seed_, Random::Stream(kTagTrees, 0, 0));
    const Rect park = BlockRect(kParkI, kParkJ);
    const Rect lawn = park.Inset(kSidewalk + 2.0);
    const Rect ring = park.Inset(kParkPathInset);
    const Rect pond{kPondX0 - 3, kPondZ0 - 3, kPondX1 + 3, kPondZ1 + 3};
    for (double z = lawn.z0 + 4; z < lawn.z1; z += 11)
        for (double x = lawn.x0 + 4; x < lawn.x1; x += 11) {
            const double tx = x + prng.Range(-3, 3), tz = z + prng.Range(-3, 3);
            if (!lawn.Contains(tx, tz) || pond.Contains(tx, tz)) continue;
            const bool nearRing = (std::fabs(tx - ring.x0) < 4 || std::fabs(tx - ring.x1) < 4 ||
                                   std::fabs(tz - ring.z0) < 4 || std::fabs(tz - ring.z1) < 4) &&
                                  tx > ring.x0 - 4 && tx < ring.x1 + 4 && tz > ring.z0 - 4 &&
                                  tz < ring.z1 + 4;
            const bool nearPaths = std::fabs(tx - ring.cx()) < 4 || std::fabs(tz - ring.cz()) < 4;
            if (nearRing || nearPaths || prng.Chance(0.3)) continue;
            tree(tx, tz, kCurb, prng, NavArea::NotWalkable);
        }
    // The fields: scattered trees between the city and the warning line, away from the river and ramps.
    Random frng(seed_, Random::Stream(kTagTrees, 1, 0));
    for (int n = 0; n < 220; ++n) {
        const double a = frng.Range(0, 2 * 3.14159265358979323846), r = frng.Range(kCityHalf + 25, 690);
        const double x = r * std::cos(a), z = r * std::sin(a);
        if (std::fabs(x) < kCityHalf + 12 && std::fabs(z) < kCityHalf + 12) continue;
        if (z > kRiverSouth - 12 && z < kRiverNorth + 12) continue;
        bool clear = true;
        for (const Rect& c : keepClear_) clear = clear && !c.Contains(x, z);
        if (clear) tree(x, z, 0.0, frng, NavArea::Ignored);
    }
}

}  // namespace citygen
