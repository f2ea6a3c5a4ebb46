// The land, the roads, the river and the bridges. Inside the city square every point of the ground is
// covered by exactly one box (a junction, a road segment, a block or a piece of the river), so no two
// surfaces fight for the same height.
#include <algorithm>
#include <string>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/Geometry.h"
#include "tools/citygen/Layout.h"
#include "tools/citygen/Palette.h"

namespace citygen {

using namespace layout;
namespace pal = palette;

void CityGenerator::BuildGround() {
    // Fields around the city, cut around the river; outside the navigation area.
    const double W = kWorldHalf, C = kCityHalf;
    const Rect pieces[] = {
        {-W, -W, W, -C},            // south
        {-W, C, W, W},              // north
        {-W, -C, -C, kRiverSouth},  // west, south of the river
        {-W, kRiverNorth, -C, C},   // west, north of the river
        {C, -C, W, kRiverSouth},    // east, south of the river
        {C, kRiverNorth, W, C},     // east, north of the river
    };
    const char* names[] = {"Fields_S", "Fields_N", "Fields_WS", "Fields_WN", "Fields_ES", "Fields_EN"};
    for (int k = 0; k < 6; ++k)
        AddSolid(names[k], Group::Ground, Surface::Grass, NavArea::Ignored, pieces[k], -1.0, 0.0,
                 pal::kGrass);
}

void CityGenerator::BuildRoads() {
    const double h = kRoadHalf;
    for (int j = 0; j < kLines; ++j)
        for (int i = 0; i < kLines; ++i) {
            const double x = Line(i), z = Line(j);
            const Rect r{x - h, z - h, x + h, z + h};
            AddSolid("Junction_" + std::to_string(i) + "_" + std::to_string(j), Group::Roads, Surface::Road,
                     NavArea::Road, r, -0.5, 0.0, pal::kRoad)
                .hidden = true;
            city_.roadQuads.push_back({r, true, City::RoadQuad::Junction, 0.0});
            // Crosswalks on every approach, just outside the junction square.
            if (HasNorthSouthSegment(i, j - 1))
                city_.roadQuads.push_back(
                    {{x - h, z - h - kCrosswalk, x + h, z - h}, true, City::RoadQuad::Crosswalk, 0.01});
            if (HasNorthSouthSegment(i, j))
                city_.roadQuads.push_back(
                    {{x - h, z + h, x + h, z + h + kCrosswalk}, true, City::RoadQuad::Crosswalk, 0.01});
            if (HasEastWestSegment(i - 1, j))
                city_.roadQuads.push_back(
                    {{x - h - kCrosswalk, z - h, x - h, z + h}, false, City::RoadQuad::Crosswalk, 0.01});
            if (HasEastWestSegment(i, j))
                city_.roadQuads.push_back(
                    {{x + h, z - h, x + h + kCrosswalk, z + h}, false, City::RoadQuad::Crosswalk, 0.01});
        }
    for (int j = 0; j < kLines; ++j)
        for (int i = 0; i < kLines; ++i) {
            if (HasEastWestSegment(i, j)) {
                const Rect r{Line(i) + h, Line(j) - h, Line(i + 1) - h, Line(j) + h};
                AddSolid("Road_Z" + std::to_string(j) + "_" + std::to_string(i), Group::Roads, Surface::Road,
                         NavArea::Road, r, -0.5, 0.0, pal::kRoad)
                    .hidden = true;
                city_.roadQuads.push_back({r, true, City::RoadQuad::Segment, 0.0});
            }
            if (HasNorthSouthSegment(i, j)) {
                const Rect r{Line(i) - h, Line(j) + h, Line(i) + h, Line(j + 1) - h};
                const bool bridge = j == kRiverRow;
                Solid& s = AddSolid(
                    (bridge ? "BridgeDeck_X" : "Road_X") + std::to_string(i) + "_" + std::to_string(j),
                    Group::Roads, Surface::Road, NavArea::Road, r, bridge ? kDeckBottom : -0.5, 0.0,
                    pal::kBridge);
                s.hidden = !bridge;
                s.drawTop = false;  // the road quad is its top
                s.drawBottom = bridge;
                s.drawFrom = kDeckBottom;
                city_.roadQuads.push_back({r, false, City::RoadQuad::Segment, 0.0});
            }
        }
}

void CityGenerator::BuildRiver() {
    // Cut the river's length at the city's edge (navigation stops there) and around each bridge.
    std::vector<double> cuts = {-kWorldHalf, -kCityHalf};
    for (int b : kBridges) {
        cuts.push_back(Line(b) - kBridgeHalf);
        cuts.push_back(Line(b) + kBridgeHalf);
    }
    cuts.push_back(kCityHalf);
    cuts.push_back(kWorldHalf);
    const double s0 = kRiverSouth, s1 = kRiverSouth + kPromenade, n1 = kRiverNorth,
                 n0 = kRiverNorth - kPromenade;
    int piece = 0;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double xa = cuts[k], xb = cuts[k + 1];
        bool underBridge = false;
        for (int b : kBridges)
            underBridge = underBridge || (xa == Line(b) - kBridgeHalf && xb == Line(b) + kBridgeHalf);
        if (underBridge) continue;
        const bool inCity = xa >= -kCityHalf && xb <= kCityHalf;
        const NavArea walk = inCity ? NavArea::Walkable : NavArea::Ignored;
        const NavArea block = inCity ? NavArea::NotWalkable : NavArea::Ignored;
        const std::string id = std::to_string(piece++);
        AddSolid("Promenade_S_" + id, Group::River, Surface::Sidewalk, walk, {xa, s0, xb, s1}, -0.5, kCurb,
                 pal::kSidewalk);
        AddSolid("Promenade_N_" + id, Group::River, Surface::Sidewalk, walk, {xa, n0, xb, n1}, -0.5, kCurb,
                 pal::kSidewalk);
        const double xm = 0.5 * (xa + xb), width = xb - xa;
        for (int side = 0; side < 2; ++side) {
            const Vec3 top{xm, kCurb, side == 0 ? s1 : n0};
            const Vec3 foot{xm, kRiverBed, side == 0 ? s1 + kBankRun : n0 - kBankRun};
            Solid bank = side == 0 ? Slab(top, foot, width, 1.0) : Slab(foot, top, width, 1.0);
            bank.name = std::string(side == 0 ? "Bank_S_" : "Bank_N_") + id;
            bank.group = Group::River;
            bank.surface = Surface::Bank;
            bank.area = block;
            bank.color = pal::kBank;
            bank.drawFrom = 1e9;  // only the sloping top shows
            city_.solids.push_back(bank);
        }
    }
    // The bed runs on under the bridges; split only at the city's edge.
    const double bedZ0 = s1 + kBankRun, bedZ1 = n0 - kBankRun;
    const double xs[] = {-kWorldHalf, -kCityHalf, kCityHalf, kWorldHalf};
    for (int k = 0; k < 3; ++k)
        AddSolid("RiverBed_" + std::to_string(k), Group::River, Surface::RiverBed,
                 k == 1 ? NavArea::NotWalkable : NavArea::Ignored, {xs[k], bedZ0, xs[k + 1], bedZ1},
                 kRiverBed - 1.0, kRiverBed, pal::kRiverBed)
            .drawFrom = 1e9;

    // One water volume for the whole river, from the bed into both banks.
    const double wz0 = s1 + 2.0, wz1 = n0 - 2.0, wy0 = kRiverBed - 0.1;
    city_.water.push_back({"River",
                           {0, 0.5 * (wy0 + kWaterSurface), 0.5 * (wz0 + wz1)},
                           {2 * kWorldHalf, kWaterSurface - wy0, wz1 - wz0}});
    // Past the city's edge the river runs deep and fast: swimming out there drowns the player.
    const double deepFrom = kCityHalf + 40.0, deepRun = kWorldHalf - deepFrom;
    for (int side = -1; side <= 1; side += 2)
        city_.water.push_back(
            {side < 0 ? "RiverDeep_W" : "RiverDeep_E",
             {side * (deepFrom + 0.5 * deepRun), 0.5 * (wy0 + kWaterSurface), 0.5 * (wz0 + wz1)},
             {deepRun, kWaterSurface - wy0, wz1 - wz0},
             true});
}

void CityGenerator::BuildBridges() {
    const double s0 = kRiverSouth, n1 = kRiverNorth;
    for (int b : kBridges) {
        const double x = Line(b);
        const std::string id = "X" + std::to_string(b);
        for (int side = -1; side <= 1; side += 2) {
            const double xa = side < 0 ? x - kBridgeHalf : x + kRoadHalf,
                         xb = side < 0 ? x - kRoadHalf : x + kBridgeHalf;
            Solid& walk =
                AddSolid("BridgeSidewalk_" + id + (side < 0 ? "_W" : "_E"), Group::Bridges, Surface::Sidewalk,
                         NavArea::Walkable, {xa, s0, xb, n1}, kDeckBottom, kCurb, pal::kSidewalk);
            walk.drawFrom = kDeckBottom;
            walk.drawBottom = true;
            const double ra = side < 0 ? x - kBridgeHalf : x + kBridgeHalf - 0.25, rb = ra + 0.25;
            AddSolid("Railing_" + id + (side < 0 ? "_W" : "_E"), Group::Bridges, Surface::Railing,
                     NavArea::NotWalkable, {ra, s0, rb, n1}, kCurb, kCurb + 1.0, pal::kRailing);
        }
        // Abutments close the banks under the deck; two piers stand in the water. They stop short of the
        // deck: a blocking volume touching a walkable one from below would block its top in the bake.
        const double underDeck = kDeckBottom - 0.3;
        const double bankEndS = s0 + kPromenade + kBankRun, bankEndN = n1 - kPromenade - kBankRun;
        AddSolid("Abutment_" + id + "_S", Group::Bridges, Surface::Bridge, NavArea::NotWalkable,
                 {x - kBridgeHalf, s0, x + kBridgeHalf, bankEndS}, kRiverBed, underDeck, pal::kBridge)
            .drawFrom = kRiverBed;
        AddSolid("Abutment_" + id + "_N", Group::Bridges, Surface::Bridge, NavArea::NotWalkable,
                 {x - kBridgeHalf, bankEndN, x + kBridgeHalf, n1}, kRiverBed, underDeck, pal::kBridge)
            .drawFrom = kRiverBed;
        const double third = (bankEndN - bankEndS) / 3.0;
        for (int k = 1; k <= 2; ++k) {
            const double z = bankEndS + third * k;
            AddSolid("Pier_" + id + "_" + std::to_string(k), Group::Bridges, Surface::Bridge,
                     NavArea::NotWalkable, {x - kBridgeHalf + 1.5, z - 1.0, x + kBridgeHalf - 1.5, z + 1.0},
                     kRiverBed, underDeck, pal::kBridge)
                .drawFrom = kRiverBed;
        }
    }
}

}  // namespace citygen
